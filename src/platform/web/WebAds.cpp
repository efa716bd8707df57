/*
 * Draws the advertising overlay through the game's own painter: Draw wraps the renderer in a
 * canvas that lives for that one call, and AdOverlay::Draw gets its shapes, pictures and labels
 * drawn through it.
 */
#include "platform/web/WebAds.h"

#include "platform/core/Mesh.h"
#include "platform/web/GlPainter.h"
#include "platform/web/WebRenderer.h"
#include "platform/web/WebSprites.h"

namespace platform::web {

namespace {

class RendererCanvas final : public core::OverlayCanvas {
public:
    explicit RendererCanvas(WebRenderer& renderer) : m_renderer(renderer) {}
    float Scale() const override { return m_renderer.Paint().Scale(); }
    void Fill(const core::Mesh& mesh) override { m_renderer.Paint().Fill(mesh); }
    void Picture(std::string_view sprite, const host::Rect& canvas, host::Color tint) override {
        // The picture is asked for in output pixels: 100 canvas pixels at a scale of 0.5 ask for
        // 50. A texture of 0 draws nothing.
        const int w = static_cast<int>(canvas.w * Scale()), h = static_cast<int>(canvas.h * Scale());
        if (int texture = m_renderer.Sprites().Get(sprite, w, h))
            m_renderer.Paint().Copy(texture, {0, 0, 1, 1}, canvas, tint);
    }
    void Label(const host::Rect& canvas, std::string_view text, float sizePx, host::Color color) override {
        m_renderer.DrawLabel(canvas, text, sizePx, color);
    }

private:
    WebRenderer& m_renderer;
};

}  // namespace

void WebAds::Draw(WebRenderer& renderer) const {
    RendererCanvas canvas(renderer);
    AdOverlay::Draw(canvas);
}

}  // namespace platform::web
