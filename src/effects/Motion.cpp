/*
 * Touches the animations only when the choice changes, so an enabled flag set elsewhere in between
 * is left alone.
 */
#include "effects/Motion.h"

#include "host/Animation.h"

namespace game {

HOST_DEFINE_FIELDS(HoldStill, Animations)
HOST_DEFINE_NO_HANDLERS(HoldStill)

void HoldStill::Update() {
    const bool hold = m_choice.Reduced(Store());
    if (hold == m_holding) return;
    m_holding = hold;
    for (host::Animation* animation : Animations)
        if (animation) animation->enabled = !hold;
}

}  // namespace game
