#pragma once

#include "effects/Motion.h"
#include "host/Behaviour.h"

namespace game {

// Turns its node steadily about its depth axis, counter-clockwise: 30 x Speed degrees a second.
class AnimationSpiral final : public host::Behaviour {
public:
    HOST_TYPE(AnimationSpiral)
    HOST_FIELDS(Speed)

    float Speed = 0.7f;

    void Update() override;
    std::unique_ptr<host::Component> Clone() const override;

private:
    MotionChoice m_choice;
};

}  // namespace game
