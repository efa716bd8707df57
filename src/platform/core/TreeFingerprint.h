#pragma once

#include <cstdint>
#include <vector>

#include "host/Math.h"

namespace host {
class Node;
}

namespace platform::core {

// One number for everything drawing a laid-out tree reads, at a mapping of so many output pixels
// per canvas pixel: equal numbers mean equal frames, so a frame like the last need not be drawn.
// Knows nothing of SDL, so the browser's renderer uses it too. Everything drawn before `cover` (a
// picture that hides the whole canvas) is left out: nothing of it can show, however it moves.
// With `branch`, each of its children is also boiled down to a number of its own, put in
// `branchPrints` in order (as NodeFingerprint would make it, when no cover hides it).
uint64_t TreeFingerprint(const host::Node& root, float pixelsPerCanvasPixel, const host::Rect& canvasArea, bool caretOn,
                         const host::Node* cover = nullptr, const host::Node* branch = nullptr,
                         std::vector<uint64_t>* branchPrints = nullptr);
// The same for one node and all it holds, wherever it is placed in the canvas.
uint64_t NodeFingerprint(const host::Node& node, float pixelsPerCanvasPixel, bool caretOn);

}  // namespace platform::core
