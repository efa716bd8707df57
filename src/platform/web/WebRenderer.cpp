/*
 * Maps the page's output to a canvas box, clears the frame and sends the tree and extra labels
 * through one painter. Mapping must run before Begin, because it stores the output size that Begin
 * clears and hands to the painter. Begin in turn stores the box and time that DrawTree uses.
 */
#include "platform/web/WebRenderer.h"

#include <algorithm>

#include "host/Runtime.h"
#include "platform/web/Browser.h"
#include "platform/web/WebSprites.h"
#include "platform/web/WebText.h"

namespace platform::web {

WebRenderer::WebRenderer(WebSprites& sprites, WebText& text)
    : m_sprites(sprites), m_text(text), m_painter(sprites, text), m_tree(m_painter) {
    m_tree.SetMotion(true);
}

core::Letterbox WebRenderer::Mapping() {
    fray_gl_size(&m_width, &m_height);
    // Each side counts as at least 1, so an output of zero width never divides by zero below.
    float w = static_cast<float>(std::max(m_width, 1)), h = static_cast<float>(std::max(m_height, 1));
    // A screen taller than 9:16 gets a taller canvas, up to 9:22; anything wider keeps 1920 and
    // bars at the sides.
    float tall = std::clamp(host::kCanvasWidth * h / w, host::kCanvasHeight, kMaxCanvasHeight);
    // On the 1080-wide canvas a 1080x2400 output gives height 2400; a 1000x1000 one gives 1080,
    // raised to 1920.
    return core::Letterbox(w, h, host::kCanvasWidth, tall);
}

void WebRenderer::Begin(const core::Letterbox& box, double time, double wallSeconds) {
    m_time = time;
    m_text.Sweep(wallSeconds);
    m_box = box;
    fray_gl_begin(m_width, m_height, kBarColor.r, kBarColor.g, kBarColor.b);
    m_painter.Begin(m_box, m_width, m_height);
}

void WebRenderer::DrawTree(host::Node& root) { m_tree.Draw(root, m_box, m_time); }

bool WebRenderer::CaretOn(double time) { return core::draw::CaretOn(time); }

uint64_t WebRenderer::Fingerprint(host::Node& root, const core::Letterbox& box, double time) {
    return m_tree.Fingerprint(root, box, time);
}

void WebRenderer::DrawLabel(const host::Rect& canvas, std::string_view text, float sizePx, host::Color color,
                            host::Align alignment) {
    m_tree.Label(canvas, text, sizePx, color, alignment);
}

}  // namespace platform::web
