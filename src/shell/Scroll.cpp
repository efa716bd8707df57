/*
 * Raises a node at a steady 12 units a second while a flag is set, with the scroll view's
 * deceleration rate at 0 meanwhile.
 */
#include "shell/Scroll.h"

#include "host/Node.h"
#include "host/ScrollView.h"

namespace game {

HOST_DEFINE_FIELDS(Scroll, Activ, Red, panel)
HOST_DEFINE_NO_HANDLERS(Scroll)

void Scroll::Update() {
    if (panel) panel->decelerationRate = Activ ? 0.0f : 0.5f;
    if (Activ && Red && Red->localPosition().y < kTop) Red->EditLocalPosition().y += kSpeed * DeltaTime();
    const host::InputState& input = Input();
    if (input.KeyHeld(host::KeyCode::Keypad1)) Activ = true;
    const bool held = input.pointerHeld || input.touchCount > 0;
    // Tested after the key, so a held pointer wins over keypad 1 in the same frame.
    if ((held && Activ) || (Red && Red->localPosition().y >= kTop)) Activ = false;
}

}  // namespace game
