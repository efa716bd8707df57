#pragma once

#include <cstdint>

#include "host/Math.h"

namespace host {
class Node;
}

namespace platform::core {

// One number for everything drawing a laid-out tree reads, at a mapping of so many output pixels
// per canvas pixel: equal numbers mean equal frames, so a frame like the last need not be drawn.
// Knows nothing of SDL, so the browser's renderer uses it too. Everything drawn before `cover` (a
// picture that hides the whole canvas) is left out: nothing of it can show, however it moves.
uint64_t TreeFingerprint(const host::Node& root, float pixelsPerCanvasPixel, const host::Rect& canvasArea, bool caretOn,
                         const host::Node* cover = nullptr);

}  // namespace platform::core
