/*
 * Recolours a mesh in two passes: the first finds the range the vertices cover along the
 * gradient's axis, the second turns each vertex's place in that range into t and writes the colour
 * At gives. At clamps t, so vertices that Offset pushes past either end take the plain end colour.
 */
#include "effects/Gradient1.h"

#include <algorithm>
#include <cmath>

#include "host/Node.h"

namespace game {

namespace {

// The cast drops the fraction: from end 0 to start 255, t = 0.5 gives 127.5, stored as 127.
std::uint8_t Channel(std::uint8_t end, std::uint8_t start, float t) {
    const float e = end, s = start;
    return static_cast<std::uint8_t>(std::clamp(e + (s - e) * t, 0.0f, 255.0f));
}

}  // namespace

Gradient1::Color32 Gradient1::At(float t) const {
    if (!(t > 0)) t = 0;  // NaN (an offset that is not a number) reads as the start of the gradient
    t = std::min(t, 1.0f);
    return {Channel(EndColor.r, StartColor.r, t), Channel(EndColor.g, StartColor.g, t),
            Channel(EndColor.b, StartColor.b, t), Channel(EndColor.a, StartColor.a, t)};
}

void Gradient1::ModifyMesh(host::VertexStream& stream) {
    if (!enabled || (node() && !node()->activeInHierarchy())) return;
    const int n = stream.Count();
    if (n == 0) return;
    if (GradientType != Vertical && GradientType != Horizontal) return;
    // Vertex positions are canvas pixels with y down; the gradient's "up" is the world's.
    const bool vertical = GradientType == Vertical;
    auto along = [vertical](const host::Vertex& v) { return vertical ? -v.position.y : v.position.x; };

    float lo = along(stream.Get(0));
    float hi = lo;
    for (int i = n - 1; i >= 1; --i) {
        const float c = along(stream.Get(i));
        if (c > hi)
            hi = c;
        else if (c < lo)
            lo = c;
    }
    const float extent = hi - lo;
    const float s = extent > 0 ? 1 / extent : 0;
    for (int j = 0; j < n; ++j) {
        host::Vertex v = stream.Get(j);
        // With vertical y from 10 to 50, lo is -50 and extent 40, so y = 20 gives t = 0.75, or 0.5
        // with Offset 0.25.
        const float t = extent > 0 ? (along(v) - lo) * s - Offset : 0.5f - Offset;
        const Color32 c = At(t);
        v.color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
        stream.Set(j, v);
    }
}

}  // namespace game
