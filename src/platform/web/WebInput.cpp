/*
 * Keeps the shared input state and the runtime's pointer queue in step as pointer events arrive.
 * BeginFrame ages the touch phase and has to run once a frame, before the game reads it. A release
 * that follows its press too soon waits in m_pendingUp, so a quick tap reads Began, then Ended,
 * then None.
 */
#include "platform/web/WebInput.h"

#include <utility>

#include "host/Runtime.h"

namespace platform::web {

void WebInput::BeginFrame() {
    switch (m_input.touchPhase) {
    case host::TouchPhase::Began:
    case host::TouchPhase::Moved:
        m_input.touchPhase = host::TouchPhase::Stationary;
        break;
    case host::TouchPhase::Ended:
        m_input.touchPhase = host::TouchPhase::None;
        m_input.touchCount = 0;
        break;
    default:
        break;
    }
    // Comes after the ageing above, otherwise the fresh Ended would become None before the game
    // could read it.
    if (m_pendingUp) {
        host::Vec2 p = *m_pendingUp;
        m_pendingUp.reset();
        Release(p);
    }
}

bool WebInput::TakePointerActivity() { return std::exchange(m_activity, false); }

void WebInput::Down(int pointer, host::Vec2 p) {
    if (m_pointer) return;
    if (m_pendingUp) {  // a second tap in the same frame: the first one ends first
        m_input.touchPhase = host::TouchPhase::Moved;
        host::Vec2 up = *m_pendingUp;
        m_pendingUp.reset();
        Release(up);
    }
    m_pointer = pointer;
    // After a second tap in one frame the queue holds down, up, down, while the phase shows just
    // the new Began.
    m_runtime.PointerDown(p);
    m_input.pointer = p;
    m_input.pointerHeld = true;
    m_input.touchCount = 1;
    m_input.touchPhase = host::TouchPhase::Began;
    m_activity = true;
}

void WebInput::Move(int pointer, host::Vec2 p) {
    if (m_pointer != pointer) return;
    m_input.pointer = p;
    if (!m_input.pointerHeld || m_pendingUp) return;
    m_runtime.PointerMove(p);
    // A move in the same frame as the press must not hide Began.
    if (m_input.touchPhase != host::TouchPhase::Began) m_input.touchPhase = host::TouchPhase::Moved;
}

void WebInput::Up(int pointer, host::Vec2 p) {
    if (m_pointer != pointer) return;
    m_pointer.reset();
    if (m_input.touchPhase == host::TouchPhase::Began) {
        m_pendingUp = p;  // let the game see this frame's Began first
        return;
    }
    Release(p);
}

void WebInput::Release(host::Vec2 p) {
    // With no press open there is nothing to end, so a press gets at most one PointerUp.
    if (!m_input.pointerHeld) return;
    m_runtime.PointerUp(p);
    m_input.pointer = p;
    m_input.pointerHeld = false;
    m_input.touchPhase = host::TouchPhase::Ended;
    m_activity = true;
}

void WebInput::ReleaseAll() {
    m_pointer.reset();
    // A waiting release has its own position; otherwise the last known one serves. With m_pointer
    // empty, a late Up from the page is ignored.
    host::Vec2 p = m_pendingUp ? *m_pendingUp : m_input.pointer;
    m_pendingUp.reset();
    if (!m_input.pointerHeld) return;
    m_input.touchPhase = host::TouchPhase::Moved;  // the Began frame is over by now
    Release(p);
}

}  // namespace platform::web
