#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/Math.h"
#include "host/Text.h"
#include "platform/core/DrawKit.h"
#include "platform/core/Letterbox.h"
#include "platform/core/TreeDraw.h"
#include "platform/web/GlPainter.h"

namespace host {
class Node;
}

namespace platform::web {

class WebSprites;
class WebText;

// Draws a laid-out screen tree onto the page's canvas as the window does: the bars, the canvas
// letterboxed into the output, and the tree as core::draw::TreeDraw walks it (with motion: fades
// and rolling counters), through this renderer's WebGL painter.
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

    // Changes whenever the frame would come out differently, and every frame while a fade or a
    // roll is under way.
    uint64_t Fingerprint(host::Node& root, const core::Letterbox& box, double time);

    // The still parts kept as layers (TreeDraw's rules); on unless told.
    void SetLayers(bool on) { m_tree.SetLayers(on); }
    // How many layers the last frame laid over as they were, and drew anew.
    size_t LayersKept() const { return m_tree.LayersKept(); }
    size_t LayersDrawn() const { return m_tree.LayersDrawn(); }

    static constexpr host::Color kBarColor = core::draw::kBarColor;
    // Whether a focused field's caret shows at a runtime time.
    static bool CaretOn(double time);

private:
    WebSprites& m_sprites;
    WebText& m_text;
    GlPainter m_painter;
    core::draw::TreeDraw m_tree;
    core::Letterbox m_box{1, 1};
    int m_width = 1, m_height = 1;
    double m_time = 0;
};

}  // namespace platform::web
