#pragma once

#include "host/Behaviour.h"

namespace host {
class Text;
}

namespace game {

class GlobalLocal;

// Three captions of the main screen: the road's collect button, the store and the characters.
class LocalGames final : public host::Behaviour {
public:
    HOST_REFLECTED(LocalGames)

    GlobalLocal* Loc = nullptr;
    host::Text* Rewerds = nullptr;
    host::Text* Stor = nullptr;
    host::Text* Fray = nullptr;

    void Update() override;
};

}  // namespace game
