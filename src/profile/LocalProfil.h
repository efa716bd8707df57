#pragma once

#include "host/Behaviour.h"

namespace host {
class Text;
}

namespace game {

class GlobalLocal;

// The profile's captions in the current language, written every frame: the name colour button,
// the eight statistic captions (in the order of the statistic slots), the "min" caption and the
// screen title. It sits on the profile screen, so it writes the shared header title only while
// the profile is shown.
class LocalProfil final : public host::Behaviour {
public:
    HOST_REFLECTED(LocalProfil)

    GlobalLocal* Loc = nullptr;
    host::Text* NicRPG = nullptr;
    host::Text* Box = nullptr;
    host::Text* BigBox = nullptr;
    host::Text* MegaBox = nullptr;
    host::Text* Capsul = nullptr;
    host::Text* Mani = nullptr;
    host::Text* Gem = nullptr;
    host::Text* Jeton = nullptr;
    host::Text* StarJeton = nullptr;
    host::Text* Min = nullptr;
    host::Text* NameMenu = nullptr;

    void Update() override;
};

}  // namespace game
