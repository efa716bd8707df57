#pragma once

#include "host/Behaviour.h"

namespace game {

class Navigation;

// Picks which box the box information screen shows; the store's info buttons call it.
class IdBoxes final : public host::Behaviour {
public:
    HOST_REFLECTED(IdBoxes)

    Navigation* Nav = nullptr;

    void IdBoxe(int Id);
};

}  // namespace game
