#pragma once

#include <optional>

#include "host/Math.h"
#include "host/Services.h"

namespace host {
class Runtime;
}

namespace platform::web {

// Turns the page's pointer events into the game's input, as the window's InputRouter does with
// SDL's: one finger (the first pointer down; others are ignored until it lifts) queued through the
// runtime's pointer queue in canvas pixels, and the touch phase the controllers read. Phases last
// one frame; a press and release inside one frame are spread over two frames, so the game sees the
// touch begin before it ends. The browser game has no developer keys.
class WebInput {
public:
    WebInput(host::Runtime& runtime, host::InputState& input) : m_runtime(runtime), m_input(input) {}

    void BeginFrame();
    void Down(int pointer, host::Vec2 canvas);
    void Move(int pointer, host::Vec2 canvas);
    void Up(int pointer, host::Vec2 canvas);
    // The page lost the pointer or was hidden: whatever was held is let go.
    void ReleaseAll();
    // Whether a press or release reached the game since the last call (the focus may have moved).
    bool TakePointerActivity();

private:
    void Release(host::Vec2 p);

    host::Runtime& m_runtime;
    host::InputState& m_input;
    std::optional<int> m_pointer;
    std::optional<host::Vec2> m_pendingUp;
    bool m_activity = false;
};

}  // namespace platform::web
