#include "effects/Motion.h"

#include "host/Animation.h"

namespace game {

void HoldStill::Update() {
    const bool hold = m_choice.Reduced(Store());
    if (hold == m_holding) return;
    m_holding = hold;
    for (host::Animation* animation : Animations)
        if (animation) animation->enabled = !hold;
}

}  // namespace game
