#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "host/Math.h"
#include "host/Text.h"
#include "platform/web/GlPainter.h"

namespace host {
class Node;
class Image;
class Text;
}  // namespace host

namespace platform::web {

class WebSprites;
class WebText;

// Draws a laid-out screen tree onto the page's canvas exactly as the window's Renderer does: the
// canvas letterboxed into the output, parents before children, hidden subtrees skipped, scroll
// views clipping, pressed buttons shrunk and darkened, buttons that are not interactable at half
// strength, outlines and shadows, fills and mesh modifiers.
class WebRenderer {
public:
    WebRenderer(WebSprites& sprites, WebText& text) : m_sprites(sprites), m_text(text) {}

    // The canvas in the output as the page is now (sizing the output to the page): 1080 wide,
    // and as tall as the screen's shape asks, from 1920 up to kMaxCanvasHeight.
    core::Letterbox Mapping();
    static constexpr float kMaxCanvasHeight = 1080.0f * 22 / 9;
    // Starts a frame at that mapping, cleared.
    void Begin(const core::Letterbox& box, double time, double wallSeconds);
    void DrawTree(host::Node& root);
    void End() { m_painter.End(); }

    GlPainter& Paint() { return m_painter; }
    WebSprites& Sprites() { return m_sprites; }
    void DrawLabel(const host::Rect& canvas, std::string_view text, float sizePx, host::Color color,
                   host::Align alignment = host::Align::Center);

    static constexpr host::Color kBarColor{0.02f, 0.03f, 0.11f, 1};
    // Whether a focused field's caret shows at a runtime time.
    static bool CaretOn(double time);

private:
    struct Parts;
    void DrawNode(host::Node& node);
    void DrawImage(host::Node& node, const Parts& parts);
    void DrawPanel(host::Node& node, const Parts& parts, host::Color tint);
    void DrawSprite(host::Node& node, const Parts& parts, host::Color tint);
    // Where a caret after the text goes, in output pixels (x, y of the last line's top, height).
    host::Rect DrawText(host::Node& node, const Parts& parts);
    void DrawCaret(const host::Text& text, host::Rect end);
    host::Color TintFor(const host::Image& image) const;

    WebSprites& m_sprites;
    WebText& m_text;
    GlPainter m_painter;
    core::Letterbox m_box{1, 1};
    int m_width = 1, m_height = 1;
    double m_time = 0;
    std::vector<std::pair<const host::Image*, host::Color>> m_tints;
    std::vector<const host::Text*> m_carets;
};

}  // namespace platform::web
