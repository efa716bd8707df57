#pragma once

#include <optional>

#include "host/Math.h"
#include "host/Services.h"

namespace host {
class Runtime;
}

namespace platform::core {

// One finger for the game, whatever the platform calls it: the first pointer down (a mouse
// button, a touch, a pen) is the finger until it lifts; others are ignored meanwhile. Presses,
// drags and releases reach the runtime's pointer queue in canvas pixels, and the touch phase the
// controllers read is kept in the input state.
//
// Phases last one frame: a press shows Began for the frame it arrives in, then Stationary or
// Moved; a release shows Ended for one frame, then None. A press and release inside one frame are
// spread over two frames, so the game sees the touch begin before it ends. Age() is called once a
// frame, after the tick that saw the phases.
class Touch {
public:
    Touch(host::Runtime& runtime, host::InputState& input) : m_runtime(runtime), m_input(input) {}

    void Down(int pointer, host::Vec2 canvas);
    void Move(int pointer, host::Vec2 canvas);
    void Up(int pointer, host::Vec2 canvas);
    // Wheel and touchpad scrolling over a canvas point, in notches of a mouse wheel (a touchpad
    // sends fractions, smoothly); positive y reads further down, positive x further right.
    void Wheel(host::Vec2 canvas, host::Vec2 notches);
    // A notch is most of a card row.
    static constexpr float kNotchPixels = 160;
    // The window or page lost the pointer or was hidden: whatever was held (keys too) is let go.
    void ReleaseAll();
    void Age();

    // The phases' ageing alone, for a host that sets them itself (the driver's scripted touches).
    static void AgePhases(host::InputState& input);

private:
    void Release(host::Vec2 p);

    host::Runtime& m_runtime;
    host::InputState& m_input;
    std::optional<int> m_pointer;
    std::optional<host::Vec2> m_pendingUp;
};

}  // namespace platform::core
