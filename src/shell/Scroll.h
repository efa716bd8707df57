#pragma once

#include "host/Behaviour.h"

namespace host {
class Node;
class ScrollView;
}  // namespace host

namespace game {

// An automatic upward scroll of one panel: numeric keypad 1 starts it (a desktop shortcut, only
// with the shortcuts switched on), a tap or reaching the top stops it.
class Scroll final : public host::Behaviour {
public:
    HOST_REFLECTED(Scroll)

    bool Activ = false;
    host::Node* Red = nullptr;  // the content that moves
    host::ScrollView* panel = nullptr;

    void Update() override;

    static constexpr float kTop = 700;
    static constexpr float kSpeed = 12;
};

}  // namespace game
