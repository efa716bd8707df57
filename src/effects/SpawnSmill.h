#pragma once

#include <vector>

#include "effects/Motion.h"
#include "host/Behaviour.h"
#include "host/Math.h"

namespace game {

// Releases a wave of background pictures every 11 seconds: twelve copies of the template `Smill`
// under `SmillRoditell`, one at each release point (world units). The copies drift away and remove
// themselves (AnimationBg on the template); nothing here keeps them. The routine is started once,
// in the start step; it pauses with its node, so the node stays shown on every screen.
class SpawnSmill final : public host::Behaviour {
public:
    HOST_REFLECTED(SpawnSmill)

    host::Node* Smill = nullptr;
    host::Node* SmillRoditell = nullptr;
    std::vector<host::Vec2> PositionSmil;

    void Start() override;
    // One wave, at once; the routine calls it every 11 seconds.
    void Release();

private:
    host::Routine SpawnSmills();

    MotionChoice m_choice;
};

}  // namespace game
