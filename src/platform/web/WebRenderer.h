#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "host/Math.h"
#include "host/Text.h"
#include "platform/core/DrawKit.h"
#include "platform/core/TextCache.h"
#include "platform/web/GlPainter.h"

namespace host {
class Node;
class Image;
class InputField;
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
    WebRenderer(WebSprites& sprites, WebText& text);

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

    // Changes whenever the frame would come out differently, and every frame while a fade is under way.
    uint64_t Fingerprint(host::Node& root, const core::Letterbox& box, double time);

    static constexpr host::Color kBarColor = core::draw::kBarColor;
    // Whether a focused field's caret shows at a runtime time.
    static bool CaretOn(double time);

private:
    using Parts = core::draw::NodeParts;
    void DrawNode(host::Node& node, size_t depth);
    void DrawImage(host::Node& node, const Parts& parts);
    void DrawPanel(host::Node& node, const Parts& parts, host::Color tint);
    void DrawSprite(host::Node& node, const Parts& parts, host::Color tint);
    // Where a caret after the text goes, in output pixels (x, y of the last line's top, height).
    // Returns where the block went, for a caret.
    core::PlacedText DrawText(host::Node& node, const Parts& parts);
    // The caret of a focused field, where its caret is in the text.
    void DrawCaret(const host::InputField& field, const core::PlacedText& placed);
    host::Color TintFor(const host::Image& image) const;

    WebSprites& m_sprites;
    WebText& m_text;
    GlPainter m_painter;
    core::Letterbox m_box{1, 1};
    int m_width = 1, m_height = 1;
    double m_time = 0;
    std::vector<std::pair<const host::Image*, host::Color>> m_tints;
    std::vector<const host::InputField*> m_carets;
    core::draw::CoverFinder m_covers;
    core::draw::PartsStack m_parts;
    host::Node* m_cover = nullptr;  // this frame's topmost picture hiding the whole canvas
    bool m_covered = false;         // drawing what lies under it
    bool m_moving = false;          // the last frame drawn had a fade under way
    uint64_t m_draws = 0;
};

}  // namespace platform::web
