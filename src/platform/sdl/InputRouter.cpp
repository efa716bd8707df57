/*
 * Sends each SDL event to one of three places: pointer and wheel events to the touch model, text
 * and editing keys to the runtime, and developer keys to the key array of the input state. Handle
 * is the entry point and turns window positions into canvas positions before the touch model sees
 * them. A key press is offered to Edit first, and reaches Key only if Edit refuses it and it is
 * not a repeat, while a release goes straight to Key.
 */
#include "platform/sdl/InputRouter.h"

#include <utility>

#include "host/Runtime.h"
#include "platform/core/Letterbox.h"

namespace platform::sdl {

InputRouter::InputRouter(host::Runtime& runtime, host::InputState& input, DevKeys devKeys)
    : m_runtime(runtime), m_input(input), m_devKeys(devKeys), m_touch(runtime, input) {}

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
    // Unlisted keys have returned by now, so `key` is set before it is used as an index. The entry
    // stays true until the key's release writes false.
    m_input.keys[static_cast<int>(key)] = down;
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
        // Two keys share this case, so each is tied to its own modifier: Ctrl+V or Shift+Insert. A
        // plain V is refused here and its letter arrives separately as SDL_TEXTINPUT.
        if (!((key.keysym.scancode == SDL_SCANCODE_V && ctrl) || (key.keysym.scancode == SDL_SCANCODE_INSERT && shift)))
            return false;
        if (char* clip = SDL_GetClipboardText()) {
            // The field drops line breaks and other control characters itself.
            if (*clip) m_runtime.TextInput(clip);
            // SDL hands over an allocated copy, which the caller must free even when it is empty.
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
        m_touch.Down(0, at(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEMOTION:
        m_touch.Move(0, at(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return false;
        m_touch.Up(0, at(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEWHEEL: {
        float dy = event.wheel.preciseY, dx = event.wheel.preciseX;
        // A flipped wheel reports both axes with opposite signs, so they are turned back first: a
        // flipped y of 1 becomes -1 here and is passed on as 1.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            dy = -dy;
            dx = -dx;
        }
        m_touch.Wheel(at(event.wheel.mouseX, event.wheel.mouseY), {dx, -dy});  // SDL's y is up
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
