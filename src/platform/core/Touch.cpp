/*
 * Turns pointer events into the single touch the game reads from m_input and into pointer calls on
 * the runtime. One pointer is followed at a time. A release that comes while the phase is still
 * Began waits in m_pendingUp for the next Age, so a quick tap shows Began in one frame and Ended
 * in the next. Age therefore belongs before a frame's new events.
 */
#include "platform/core/Touch.h"

#include <utility>

#include "host/Runtime.h"

namespace platform::core {

void Touch::AgePhases(host::InputState& input) {
    switch (input.touchPhase) {
    case host::TouchPhase::Began:
    case host::TouchPhase::Moved:
        input.touchPhase = host::TouchPhase::Stationary;
        break;
    case host::TouchPhase::Ended:
        input.touchPhase = host::TouchPhase::None;
        input.touchCount = 0;
        input.pointerHeld = false;
        break;
    default:
        break;
    }
}

void Touch::Age() {
    AgePhases(m_input);
    // Comes after the ageing, which would otherwise turn this fresh Ended into None at once.
    if (m_pendingUp) Release(*std::exchange(m_pendingUp, std::nullopt));
}

void Touch::Down(int pointer, host::Vec2 p) {
    if (m_pointer) return;
    if (m_pendingUp) {  // a second tap in the same frame: the first one ends first
        m_input.touchPhase = host::TouchPhase::Moved;
        Release(*std::exchange(m_pendingUp, std::nullopt));
    }
    m_pointer = pointer;
    m_runtime.PointerDown(p);
    m_input.pointer = p;
    m_input.pointerHeld = true;
    m_input.touchCount = 1;
    m_input.touchPhase = host::TouchPhase::Began;
}

void Touch::Move(int pointer, host::Vec2 p) {
    if (m_pointer && *m_pointer != pointer) return;
    m_input.pointer = p;  // a mouse hovering with no button held still points
    // While a release is pending the finger is already up, so hovering must not drag.
    if (!m_pointer || !m_input.pointerHeld || m_pendingUp) return;
    m_runtime.PointerMove(p);
    // Began survives moves in its own frame; Up also relies on it to delay the release.
    if (m_input.touchPhase != host::TouchPhase::Began) m_input.touchPhase = host::TouchPhase::Moved;
}

void Touch::Up(int pointer, host::Vec2 p) {
    // An empty m_pointer equals no id, so an Up without its Down is ignored.
    if (m_pointer != pointer) return;
    m_pointer.reset();
    if (m_input.touchPhase == host::TouchPhase::Began) {
        m_pendingUp = p;  // let the game see this frame's Began first
        return;
    }
    Release(p);
}

void Touch::Wheel(host::Vec2 p, host::Vec2 notches) {
    m_runtime.Wheel(p, {notches.x * kNotchPixels, notches.y * kNotchPixels});
}

void Touch::Release(host::Vec2 p) {
    if (!m_input.pointerHeld) return;
    m_runtime.PointerUp(p);
    m_input.pointer = p;
    m_input.pointerHeld = false;
    // touchCount stays 1 until AgePhases has seen Ended.
    m_input.touchPhase = host::TouchPhase::Ended;
}

void Touch::ReleaseAll() {
    for (bool& key : m_input.keys) key = false;
    m_pointer.reset();
    // The pending place wins, as hovering may have moved m_input.pointer since.
    host::Vec2 p = m_pendingUp ? *m_pendingUp : m_input.pointer;
    m_pendingUp.reset();
    if (!m_input.pointerHeld) return;
    m_input.touchPhase = host::TouchPhase::Moved;  // the Began frame is over by now
    Release(p);
}

}  // namespace platform::core
