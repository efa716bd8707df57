#pragma once

#include "host/Math.h"

namespace platform::core {

// How the portrait canvas sits in an output of any size: scaled uniformly to fit, centred, with
// bars on the two sides that are left over. The same mapping serves drawing (output pixels) and
// input (window coordinates); the two differ only on high-density screens, where each side builds
// its own from its own size.
class Letterbox {
public:
    Letterbox(float outputWidth, float outputHeight, float canvasWidth, float canvasHeight);
    // The game's canvas (1080 x 1920) in an output of that size.
    Letterbox(float outputWidth, float outputHeight);

    float Scale() const { return m_scale; }
    // The canvas's rectangle in output pixels; the rest of the output is bars.
    const host::Rect& CanvasArea() const { return m_area; }

    host::Vec2 ToCanvas(host::Vec2 output) const;
    host::Vec2 ToOutput(host::Vec2 canvas) const;
    // True when an output point lies on the canvas rather than on a bar.
    bool OnCanvas(host::Vec2 output) const;

private:
    float m_scale = 1;
    host::Rect m_area{};
};

}  // namespace platform::core
