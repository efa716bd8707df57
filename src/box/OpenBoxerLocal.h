#pragma once

#include "host/Behaviour.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace game {

class GlobalLocal;
class OpenBox;

// The words of the box opening's panels and cards, in the current language, rewritten in every
// frame step while the instance's panel is shown. Many instances sit in the tree, one a group of
// labels; the flags and IdRars set there choose which labels each writes. A panel shown by the
// box opener in a frame gets its words in the same frame: the opener runs first, on the system node.
class OpenBoxerLocal final : public host::Behaviour {
public:
    HOST_REFLECTED(OpenBoxerLocal)

    OpenBox* opBox = nullptr;
    GlobalLocal* Global = nullptr;
    bool NameActiv = false;
    host::Image* FrayIcon = nullptr;
    host::Text* NameFray = nullptr;
    int IdRars = 0;
    host::Text* NameRars = nullptr;
    host::Text* UNLOC = nullptr;
    host::Image* RewardIcon = nullptr;
    bool RewardPointActiv = false;
    host::Text* Rewards = nullptr;
    host::Text* RewardsTOY = nullptr;
    bool PokRewer = false;
    host::Text* PokazRewars = nullptr;
    bool CapBool = false;
    host::Text* CapText = nullptr;

    void Update() override;

private:
    void Write(bool russian);
};

}  // namespace game
