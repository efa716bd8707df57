/*
 * Turns meshes and quads into one vertex and index buffer for the page's WebGL. The drawing calls
 * pass through Add, which starts a new batch when the texture changes or the 16-bit indices would
 * run out; Flush sends the batch and empties it. Changing the clip or the layer target flushes
 * first, since gathered triangles belong to the state they were added under. A frame runs from
 * Begin to End, while layer textures stay across frames until released.
 */
#include "platform/web/GlPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/web/Browser.h"
#include "platform/web/WebSprites.h"
#include "platform/web/WebText.h"

namespace platform::web {

namespace {

// Position x and y, texture u and v, then red, green, blue and alpha, in the order Add appends
// them.
constexpr size_t kFloatsPerVertex = 8;
constexpr size_t kMaxVertices = 65535;  // indices are 16 bits

float Channel(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; }  // NaN draws as nothing

}  // namespace

// Triangles left from a frame that was not ended are dropped here, not drawn.
void GlPainter::Begin(const core::Letterbox& letterbox, int outputWidth, int outputHeight) {
    m_width = outputWidth;
    m_height = outputHeight;
    m_texture = 0;
    m_vertices.clear();
    m_indices.clear();
    Start(letterbox);
}

// The flush comes first so that what is gathered is drawn under the old clip. The page takes an
// origin and a size, so edges at 10 and 50 go out as 10 and 40.
void GlPainter::ApplyClip(const Clip* clip) {
    Flush();
    if (!clip) {
        fray_gl_clip(0, 0, 0, 0, 0);
        return;
    }
    fray_gl_clip(1, clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0);
}

void GlPainter::Add(const core::Mesh& mesh, Texture texture, bool toOutput) {
    const std::vector<host::Vertex>& vertices = mesh.vertices;
    if (mesh.indices.empty() || vertices.size() > kMaxVertices) return;
    // A batch of 65533 vertices cannot take a quad's 4 more (65537), so it is sent first. Flush
    // draws with m_texture, which may change only afterwards.
    if (texture != m_texture || m_vertices.size() / kFloatsPerVertex + vertices.size() > kMaxVertices) {
        Flush();
        m_texture = texture;
    }
    // Mesh indices count from the mesh's own first vertex: with 32 floats gathered the base is 4,
    // and index 2 goes out as 6.
    auto base = static_cast<int>(m_vertices.size() / kFloatsPerVertex);
    float alpha = Alpha();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const host::Vertex& v = vertices[i];
        host::Vec2 p = toOutput ? ToOutput(v.position) : v.position;
        host::Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : host::Vec2{};
        m_vertices.insert(m_vertices.end(), {p.x, p.y, uv.x, uv.y, Channel(v.color.r), Channel(v.color.g),
                                             Channel(v.color.b), Channel(v.color.a * alpha)});
    }
    for (int index : mesh.indices) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) continue;
        m_indices.push_back(static_cast<uint16_t>(base + index));
    }
}

void GlPainter::Flush() {
    if (!m_indices.empty())
        fray_gl_draw(static_cast<int>(m_texture), m_vertices.data(),
                     static_cast<int>(m_vertices.size() / kFloatsPerVertex), m_indices.data(),
                     static_cast<int>(m_indices.size()));
    // Cleared even when nothing was drawn: a mesh whose indices were all skipped leaves its
    // vertices behind.
    m_vertices.clear();
    m_indices.clear();
}

void GlPainter::Fill(const core::Mesh& mesh, Texture texture) {
    if (mesh.Empty()) return;
    Add(mesh, texture, true);
}

void GlPainter::Copy(Texture texture, const host::Rect& uv, const host::Rect& canvas, host::Color tint, float rotation,
                     host::Vec2 pivot) {
    // Zero is the texture of plain fills, so without this check a missing picture would be sent as
    // a fill in the tint.
    if (!texture) return;
    m_quad.SetQuad(canvas, tint, uv).Rotate(pivot, rotation);
    Add(m_quad, texture, true);
}

void GlPainter::CopyOutput(Texture texture, const host::Rect& output, host::Color tint) {
    if (!texture) return;
    Add(m_quad.SetQuad(output, tint), texture, false);
}

void GlPainter::FillOutputRect(const host::Rect& output, host::Color color) {
    Add(m_quad.SetQuad(output, color), 0, false);
}

bool GlPainter::BeginLayer(size_t index) {
    if (index >= m_layers.size()) return false;
    Flush();
    m_layers[index] = fray_gl_layer_begin(static_cast<int>(index), m_width, m_height);
    if (!m_layers[index]) return false;
    ReapplyClip();
    return true;
}

void GlPainter::EndLayer() {
    Flush();
    fray_gl_layer_end();
    ReapplyClip();
}

void GlPainter::DrawLayer(size_t index) {
    if (index >= m_layers.size() || !m_layers[index]) return;
    // A framebuffer's rows run from the bottom up.
    const host::Rect output{0, 0, static_cast<float>(m_width), static_cast<float>(m_height)};
    Add(m_quad.SetQuad(output, {1, 1, 1, 1}, {0, 1, 1, -1}), static_cast<Texture>(m_layers[index]), false);
}

void GlPainter::ReleaseLayer(size_t index) {
    if (index >= m_layers.size() || !m_layers[index]) return;
    // Gathered quads may still sample this layer, so they are drawn before it is freed.
    Flush();
    fray_gl_layer_free(static_cast<int>(index));
    m_layers[index] = 0;
}

GlPainter::Texture GlPainter::Picture(std::string_view name, int wantWidth, int wantHeight) {
    return static_cast<Texture>(m_sprites.Get(name, wantWidth, wantHeight));
}

bool GlPainter::IsPlaceholder(Texture texture) const { return m_sprites.IsPlaceholder(static_cast<int>(texture)); }

float GlPainter::Aspect(std::string_view name) { return m_sprites.Aspect(name); }

bool GlPainter::Opaque(std::string_view name) { return fray_sprite_opaque(std::string(name).c_str()) != 0; }

core::TextMeasure& GlPainter::Measure() { return m_text; }

int GlPainter::FitText(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap) {
    return m_text.FitSize(text, boxWidth, boxHeight, minPx, maxPx, wrap);
}

// When there is no block, run is left untouched.
bool GlPainter::Text(std::string_view text, const core::draw::RunStyle& style, core::draw::TextRun& run) {
    const TextBlock* block = m_text.Block(text, style);
    if (!block) return false;
    run = {static_cast<Texture>(block->texture),
           block->width,
           block->height,
           block->lastLineRight,
           block->lastLineTop,
           block->lineHeight,
           block};
    return true;
}

}  // namespace platform::web
