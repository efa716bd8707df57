#pragma once

#include <SDL.h>

#include "host/Math.h"
#include "host/Services.h"
#include "platform/core/Touch.h"

namespace host {
class Runtime;
}

namespace platform::core {
class Letterbox;
}

namespace platform::sdl {

enum class DevKeys { Off, On };

// Turns SDL's events into the game's input: the left mouse button is a finger (down, drag, up in
// canvas pixels, and the touch phase the controllers read), typed and pasted text and the editing
// keys go to the focused field, Enter and Escape press its confirm and the back button. The three developer keys
// (Delete, Left Control, keypad 1) reach the game only with DevKeys::On: in the game they erase progress, so a stray
// key press must do nothing.
//
// The finger and its phases are the platform core's (core::Touch); the frame driver ages them.
class InputRouter {
public:
    InputRouter(host::Runtime& runtime, host::InputState& input, DevKeys devKeys);

    // True when the event was input for the game.
    bool Handle(const SDL_Event& event, const core::Letterbox& window);
    // The window lost focus: whatever was held is let go.
    void ReleaseAll() { m_touch.ReleaseAll(); }
    core::Touch& Touch() { return m_touch; }

private:
    void Key(SDL_Scancode code, bool down);
    // The editing keys (caret, Backspace, Enter, Escape, paste); true when the key was one.
    bool Edit(const SDL_KeyboardEvent& key);

    host::Runtime& m_runtime;
    host::InputState& m_input;
    DevKeys m_devKeys;
    core::Touch m_touch;
};

}  // namespace platform::sdl
