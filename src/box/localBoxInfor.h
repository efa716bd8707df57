#pragma once

#include <string>

#include "host/Behaviour.h"

namespace host {
class Text;
}

namespace game {

class GlobalLocal;
class Navigation;
class ShansVapodaniy;

// The box information screen's words: the title, the chosen box's description and its chances.
// The chances of the three boxes are read live from the drop chances, which run earlier in the
// same frame on the system node, so the list shows this frame's numbers: the ones the next box
// rolls with. The capsule's are the fixed table it rolls with. Rewritten in every frame step.
class localBoxInfor final : public host::Behaviour {
public:
    HOST_REFLECTED(localBoxInfor)

    Navigation* Navig = nullptr;
    GlobalLocal* Local = nullptr;
    ShansVapodaniy* Proz = nullptr;
    float Lain = 0;
    host::Text* Inform1 = nullptr;
    host::Text* Inform2 = nullptr;
    host::Text* Rrandom = nullptr;

    void Update() override;

    // The chances texts as the screen shows them, for language 1 (Russian) or 2 (English).
    static std::string BoxChancesText(int language, const ShansVapodaniy& chances);
    static std::string CapsuleChancesText(int language);
};

}  // namespace game
