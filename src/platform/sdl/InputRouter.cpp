#include "platform/sdl/InputRouter.h"

#include <utility>

#include "host/Runtime.h"
#include "platform/core/Letterbox.h"

namespace platform::sdl {

InputRouter::InputRouter(host::Runtime& runtime, host::InputState& input, DevKeys devKeys)
    : m_runtime(runtime), m_input(input), m_devKeys(devKeys) {}

void InputRouter::BeginFrame() {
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
    if (m_pendingUp) {
        host::Vec2 p = *m_pendingUp;
        m_pendingUp.reset();
        Up(p);
    }
}

void InputRouter::Down(host::Vec2 p) {
    m_runtime.PointerDown(p);
    m_input.pointer = p;
    m_input.pointerHeld = true;
    m_input.touchCount = 1;
    m_input.touchPhase = host::TouchPhase::Began;
}

void InputRouter::Move(host::Vec2 p) {
    m_input.pointer = p;
    if (!m_input.pointerHeld || m_pendingUp) return;
    m_runtime.PointerMove(p);
    if (m_input.touchPhase != host::TouchPhase::Began) m_input.touchPhase = host::TouchPhase::Moved;
}

void InputRouter::Up(host::Vec2 p) {
    if (!m_input.pointerHeld) return;
    if (m_input.touchPhase == host::TouchPhase::Began) {
        m_pendingUp = p;  // let the game see this frame's Began first
        return;
    }
    m_runtime.PointerUp(p);
    m_input.pointer = p;
    m_input.pointerHeld = false;
    m_input.touchPhase = host::TouchPhase::Ended;
}

void InputRouter::Key(SDL_Scancode code, bool down) {
    if (m_devKeys != DevKeys::On) return;
    host::KeyCode key;
    switch (code) {
    case SDL_SCANCODE_DELETE:
        key = host::KeyCode::Delete;
        break;
    case SDL_SCANCODE_LCTRL:
        key = host::KeyCode::LeftControl;
        break;
    case SDL_SCANCODE_KP_1:
        key = host::KeyCode::Keypad1;
        break;
    default:
        return;
    }
    m_input.keys[static_cast<int>(key)] = down;
}

void InputRouter::ReleaseAll() {
    for (bool& key : m_input.keys) key = false;
    if (m_pendingUp) {
        m_input.touchPhase = host::TouchPhase::Moved;  // the Began frame is over by now
        host::Vec2 p = *m_pendingUp;
        m_pendingUp.reset();
        Up(p);
    } else if (m_input.pointerHeld) {
        m_input.touchPhase = host::TouchPhase::Moved;
        Up(m_input.pointer);
    }
}

bool InputRouter::Edit(const SDL_KeyboardEvent& key) {
    using K = host::Runtime::EditKey;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0, shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    // Caret keys and Backspace repeat while held, as in any text box; Enter and Escape do not.
    switch (key.keysym.scancode) {
    case SDL_SCANCODE_BACKSPACE:
        m_runtime.Backspace();
        return true;
    case SDL_SCANCODE_LEFT:
        m_runtime.Key(K::Left);
        return true;
    case SDL_SCANCODE_RIGHT:
        m_runtime.Key(K::Right);
        return true;
    case SDL_SCANCODE_HOME:
        m_runtime.Key(K::Home);
        return true;
    case SDL_SCANCODE_END:
        m_runtime.Key(K::End);
        return true;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        if (!key.repeat) m_runtime.Key(K::Enter);
        return true;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:  // a phone's back key
        if (!key.repeat) m_runtime.Key(K::Escape);
        return true;
    case SDL_SCANCODE_V:
    case SDL_SCANCODE_INSERT:
        if (!((key.keysym.scancode == SDL_SCANCODE_V && ctrl) || (key.keysym.scancode == SDL_SCANCODE_INSERT && shift)))
            return false;
        if (char* clip = SDL_GetClipboardText()) {
            // The field drops line breaks and other control characters itself.
            if (*clip) m_runtime.TextInput(clip);
            SDL_free(clip);
        }
        return true;
    default:
        return false;
    }
}

bool InputRouter::Handle(const SDL_Event& event, const core::Letterbox& window) {
    auto at = [&](int x, int y) { return window.ToCanvas({static_cast<float>(x), static_cast<float>(y)}); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) return false;
        if (m_pendingUp) {  // a second press in the same frame: finish the first touch first
            m_input.touchPhase = host::TouchPhase::Moved;
            host::Vec2 p = *m_pendingUp;
            m_pendingUp.reset();
            Up(p);
        }
        Down(at(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEMOTION:
        Move(at(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return false;
        Up(at(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEWHEEL: {
        // A notch is most of a card row; a touchpad sends fractions of notches, smoothly.
        constexpr float kNotchPixels = 160;
        float dy = event.wheel.preciseY, dx = event.wheel.preciseX;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            dy = -dy;
            dx = -dx;
        }
        m_runtime.Wheel(at(event.wheel.mouseX, event.wheel.mouseY), {dx * kNotchPixels, -dy * kNotchPixels});
        return true;
    }
    case SDL_TEXTINPUT:
        m_runtime.TextInput(event.text.text);
        return true;
    case SDL_KEYDOWN:
        if (Edit(event.key)) return true;
        if (event.key.repeat) return true;
        Key(event.key.keysym.scancode, true);
        return true;
    case SDL_KEYUP:
        Key(event.key.keysym.scancode, false);
        return true;
    default:
        return false;
    }
}

}  // namespace platform::sdl
