#pragma once

#include "host/Behaviour.h"

namespace host {
class Node;
}

namespace game {

class Navigation;

// A moment's guard over the shell after a box or a reward closes. Opening a box is tapping
// anywhere, and a player tapping through one taps on after its last screen: without the guard that
// tap lands on whatever screen comes back, the middle of the store among them. While `Guard` (a
// full-screen button with nothing bound, over the shell's screens) is shown, such taps stop there.
//
// Sits on a node that stays shown; the guard is its child. It reads the navigation's overlay test
// of this frame: the navigation's frame step comes first, so the guard goes up in the very frame
// the shell comes back, before any tap of the next frame is applied.
class TapGuard final : public host::Behaviour {
public:
    HOST_REFLECTED(TapGuard)

    Navigation* Nav = nullptr;
    host::Node* Guard = nullptr;
    bool Covered = false;  // the shell was under an overlay in the last frame step
    float Left = 0;        // seconds the guard stays up

    static constexpr float kMoment = 0.5f;

    void Update() override;
};

}  // namespace game
