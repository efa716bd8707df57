#include "effects/AnimationSpiral.h"

#include <cmath>

#include "host/Node.h"

namespace game {

void AnimationSpiral::Update() {
    host::Node* self = node();
    if (!self || m_choice.Reduced(Store())) return;
    // Kept within one turn so a node that turns for hours keeps its float precision.
    self->rotation = std::fmod(self->rotation + DeltaTime() * 30.0f * Speed, 360.0f);
}

std::unique_ptr<host::Component> AnimationSpiral::Clone() const {
    auto copy = std::make_unique<AnimationSpiral>();
    copy->Speed = Speed;
    copy->enabled = enabled;
    return copy;
}

}  // namespace game
