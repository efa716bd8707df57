/*
 * Moves a node one step each frame along its own turned axes, then checks the result in world
 * units to decide when the runtime should remove it.
 */
#include "effects/AnimationBg.h"

#include <cmath>

#include "effects/World.h"
#include "host/Node.h"
#include "host/Runtime.h"

namespace game {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}

void AnimationBg::Update() {
    host::Node* self = node();
    // m_leaving keeps a node already queued for removal from moving or being queued twice.
    if (!self || m_leaving || m_choice.Reduced(Store())) return;
    // In the node's own space: along its turned axes, in world units converted to canvas pixels.
    const float dx = DeltaTime() * 0.5f * speed * host::kPixelsPerUnit;
    const float dy = DeltaTime() * 0.9f * speed * host::kPixelsPerUnit;
    const float a = self->rotation * kDegreesToRadians;
    // Turns the step by the node's angle: at 90 degrees dx moves it up and dy moves it left.
    self->EditLocalPosition().x += dx * std::cos(a) - dy * std::sin(a);
    self->EditLocalPosition().y += dx * std::sin(a) + dy * std::cos(a);

    const host::Vec2 world = effects::WorldPosition(*self);
    if (world.x >= 4 || world.y >= 6) {
        m_leaving = true;
        if (host::Runtime* rt = runtime()) rt->Remove(*self);
    }
}

std::unique_ptr<host::Component> AnimationBg::Clone() const {
    auto copy = std::make_unique<AnimationBg>();
    copy->speed = speed;
    copy->enabled = enabled;
    return copy;
}

}  // namespace game
