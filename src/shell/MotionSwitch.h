#pragma once

#include "effects/Motion.h"
#include "host/Behaviour.h"

namespace host {
class Node;
class Text;
}  // namespace host

namespace game {

class GlobalLocal;

// The settings' "reduced motion" switch: shows the saved choice (off unless the player turned it
// on), flips it when pressed, and writes its words in the language the game is shown in.
class MotionSwitch final : public host::Behaviour {
public:
    HOST_REFLECTED(MotionSwitch)

    host::Node* On = nullptr;  // the switch's looks: reduced motion on, and off
    host::Node* Off = nullptr;
    host::Text* Caption = nullptr;
    host::Text* OnCaption = nullptr;
    host::Text* OffCaption = nullptr;
    GlobalLocal* Loc = nullptr;

    void Update() override;
    void Flip();

private:
    MotionChoice m_choice;
};

}  // namespace game
