#pragma once

#include "effects/Motion.h"
#include "host/Behaviour.h"

namespace game {

// Drifts its node up and to the right and removes it once it has left the visible area (world x of
// 4 or more, or y of 6 or more). It sits on the wave's template, so every copy carries its own.
// The removal is queued with the runtime and happens at the end of the frame.
class AnimationBg final : public host::Behaviour {
public:
    HOST_TYPE(AnimationBg)
    HOST_FIELDS(speed)

    float speed = 0.3f;

    void Update() override;
    // A copy made from a template drifts too: the speed is all it carries.
    std::unique_ptr<host::Component> Clone() const override;

private:
    bool m_leaving = false;
    MotionChoice m_choice;
};

}  // namespace game
