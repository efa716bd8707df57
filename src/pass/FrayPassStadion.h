#pragma once

#include "host/Behaviour.h"

namespace host {
class Node;
}

namespace game {

// The season pass screen. So far the fields the shell uses; the pass comes with its own work.
class FrayPassStadion final : public host::Behaviour {
public:
    HOST_REFLECTED(FrayPassStadion)

    host::Node* PanelNextLvlObj = nullptr;
    host::Node* PanelBuyFpObj = nullptr;
    host::Node* WarbingObj = nullptr;
    int PanelBlocInt = 0;            // frames left for the input blocker
    bool ScrollBollDefault = false;  // one-frame request: scroll to the current level
};

}  // namespace game
