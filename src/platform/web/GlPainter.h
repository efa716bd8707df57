#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/Math.h"
#include "platform/core/Letterbox.h"
#include "platform/core/Mesh.h"
#include "platform/core/Painter.h"
#include "platform/core/TreeDraw.h"

namespace platform::web {

class WebSprites;
class WebText;

// The tree's painter in the page's WebGL canvas: the page's texture numbers are the handles,
// pictures come from WebSprites and text from WebText. Triangles are gathered and handed to the
// page in one call per run of the same texture and clip; End (or any change of either) sends what
// is gathered.
class GlPainter final : public core::draw::Painter {
public:
    using Texture = core::draw::Texture;

    // Both must outlive the painter.
    GlPainter(WebSprites& sprites, WebText& text) : m_sprites(sprites), m_text(text) {}

    void Begin(const core::Letterbox& letterbox, int outputWidth, int outputHeight);
    void End() { Flush(); }

    void Fill(const core::Mesh& mesh, Texture texture = 0) override;
    void Copy(Texture texture, const host::Rect& uv, const host::Rect& canvas, host::Color tint, float rotation = 0,
              host::Vec2 pivot = {}) override;
    void CopyOutput(Texture texture, const host::Rect& output, host::Color tint) override;
    void FillOutputRect(const host::Rect& output, host::Color color) override;

    Texture Picture(std::string_view name, int wantWidth, int wantHeight) override;
    bool IsPlaceholder(Texture texture) const override;
    float Aspect(std::string_view name) override;
    // The page tells, once a picture is decoded: under the logo's backdrop nothing is drawn (nor
    // its pictures drawn from their SVG).
    bool Opaque(std::string_view name) override;

    // Layers are framebuffers as large as the canvas, drawn into with the canvas's premultiplied
    // blending and laid over it pixel for pixel.
    bool BeginLayer(size_t index) override;
    void EndLayer() override;
    void DrawLayer(size_t index) override;
    bool HasLayer(size_t index) const override { return index < m_layers.size() && m_layers[index]; }
    void ReleaseLayer(size_t index) override;

    core::TextMeasure& Measure() override;
    int FitText(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap) override;
    bool Text(std::string_view text, const core::draw::RunStyle& style, core::draw::TextRun& run) override;

private:
    void ApplyClip(const Clip* clip) override;
    // Vertices in canvas pixels, or already in output pixels.
    void Add(const core::Mesh& mesh, Texture texture, bool toOutput);
    void Flush();

    WebSprites& m_sprites;
    WebText& m_text;
    int m_width = 0, m_height = 0;
    Texture m_texture = 0;
    std::vector<float> m_vertices;
    std::vector<uint16_t> m_indices;
    core::Mesh m_quad;                                             // the scratch of a frame's quads
    std::array<int, core::draw::TreeDraw::kMaxLayers> m_layers{};  // the layers' texture numbers, 0: none
};

}  // namespace platform::web
