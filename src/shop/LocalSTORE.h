#pragma once

#include "host/Behaviour.h"

namespace game {

class GlobalLocal;
class Store;

// Writes one shop tile's titles in the current language, by the tile's offer kind.
class LocalSTORE final : public host::Behaviour {
public:
    HOST_REFLECTED(LocalSTORE)

    GlobalLocal* Glob = nullptr;
    ::game::Store* Stor = nullptr;

    void Update() override;
};

}  // namespace game
