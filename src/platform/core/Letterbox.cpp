/*
 * Fits a canvas into an output with one scale and one centred area, both set at construction;
 * ToCanvas and ToOutput undo each other using these two values.
 */
#include "platform/core/Letterbox.h"

#include <algorithm>

#include "host/Runtime.h"

namespace platform::core {

Letterbox::Letterbox(float outputWidth, float outputHeight, float canvasWidth, float canvasHeight) {
    // A minimised window reports a zero size; a zero scale would turn every input point into NaN.
    float w = std::max(outputWidth, 1.0f), h = std::max(outputHeight, 1.0f);
    // The tighter side decides: 1080 x 1920 in a 1920 x 1080 output gives 0.5625, so the area is
    // 607.5 wide and starts at x 656.25.
    m_scale = std::min(w / canvasWidth, h / canvasHeight);
    float areaW = canvasWidth * m_scale, areaH = canvasHeight * m_scale;
    m_area = {(w - areaW) / 2, (h - areaH) / 2, areaW, areaH};
}

Letterbox::Letterbox(float outputWidth, float outputHeight)
    : Letterbox(outputWidth, outputHeight, host::kCanvasWidth, host::kCanvasHeight) {}

host::Vec2 Letterbox::ToCanvas(host::Vec2 output) const {
    return {(output.x - m_area.x) / m_scale, (output.y - m_area.y) / m_scale};
}

host::Vec2 Letterbox::ToOutput(host::Vec2 canvas) const {
    return {m_area.x + canvas.x * m_scale, m_area.y + canvas.y * m_scale};
}

bool Letterbox::OnCanvas(host::Vec2 output) const { return m_area.Contains(output.x, output.y); }

}  // namespace platform::core
