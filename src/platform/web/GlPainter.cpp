#include "platform/web/GlPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/web/Browser.h"

namespace platform::web {

namespace {

constexpr size_t kFloatsPerVertex = 8;
constexpr size_t kMaxVertices = 65535;  // indices are 16 bits

float Channel(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; }  // NaN draws as nothing

}  // namespace

void GlPainter::Begin(const core::Letterbox& letterbox, int outputWidth, int outputHeight) {
    m_transform = {letterbox.Scale(), {letterbox.CanvasArea().x, letterbox.CanvasArea().y}};
    m_transforms.clear();
    m_clips.clear();
    m_width = outputWidth;
    m_height = outputHeight;
    m_texture = 0;
    m_vertices.clear();
    m_indices.clear();
    fray_gl_clip(0, 0, 0, 0, 0);
}

host::Vec2 GlPainter::ToOutput(host::Vec2 p) const {
    return {m_transform.offset.x + p.x * m_transform.scale, m_transform.offset.y + p.y * m_transform.scale};
}

host::Rect GlPainter::ToOutput(const host::Rect& r) const {
    host::Vec2 p = ToOutput(host::Vec2{r.x, r.y});
    return {p.x, p.y, r.w * m_transform.scale, r.h * m_transform.scale};
}

host::Rect GlPainter::ToCanvas(const host::Rect& o) const {
    float k = m_transform.scale;
    return {(o.x - m_transform.offset.x) / k, (o.y - m_transform.offset.y) / k, o.w / k, o.h / k};
}

void GlPainter::PushScaleAbout(host::Vec2 centre, float factor) {
    m_transforms.push_back(m_transform);
    Transform t = m_transform;
    t.offset = {m_transform.offset.x + centre.x * (1 - factor) * m_transform.scale,
                m_transform.offset.y + centre.y * (1 - factor) * m_transform.scale};
    t.scale = m_transform.scale * factor;
    m_transform = t;
}

void GlPainter::PopTransform() {
    if (m_transforms.empty()) return;
    m_transform = m_transforms.back();
    m_transforms.pop_back();
}

bool GlPainter::PushClip(const host::Rect& canvas) {
    host::Rect o = ToOutput(canvas);
    Clip clip{static_cast<int>(std::floor(o.x)), static_cast<int>(std::floor(o.y)),
              static_cast<int>(std::ceil(o.x + o.w)), static_cast<int>(std::ceil(o.y + o.h))};
    if (!m_clips.empty()) {
        const Clip& outer = m_clips.back();
        clip = {std::max(clip.x0, outer.x0), std::max(clip.y0, outer.y0), std::min(clip.x1, outer.x1),
                std::min(clip.y1, outer.y1)};
    }
    if (clip.x1 <= clip.x0 || clip.y1 <= clip.y0) return false;
    Flush();
    m_clips.push_back(clip);
    ApplyClip();
    return true;
}

void GlPainter::PopClip() {
    if (m_clips.empty()) return;
    Flush();
    m_clips.pop_back();
    ApplyClip();
}

void GlPainter::ApplyClip() {
    if (m_clips.empty()) {
        fray_gl_clip(0, 0, 0, 0, 0);
        return;
    }
    const Clip& c = m_clips.back();
    fray_gl_clip(1, c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0);
}

bool GlPainter::Visible(const host::Rect& canvas) const {
    if (m_clips.empty()) return true;
    host::Rect o = ToOutput(canvas);
    const Clip& c = m_clips.back();
    return o.x < static_cast<float>(c.x1) && o.x + o.w > static_cast<float>(c.x0) && o.y < static_cast<float>(c.y1) &&
           o.y + o.h > static_cast<float>(c.y0);
}

void GlPainter::Add(const std::vector<host::Vertex>& vertices, const std::vector<host::Vec2>& uvs,
                    const std::vector<int>& indices, int texture, bool toOutput) {
    if (indices.empty() || vertices.size() > kMaxVertices) return;
    if (texture != m_texture || m_vertices.size() / kFloatsPerVertex + vertices.size() > kMaxVertices) {
        Flush();
        m_texture = texture;
    }
    auto base = static_cast<int>(m_vertices.size() / kFloatsPerVertex);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const host::Vertex& v = vertices[i];
        host::Vec2 p = toOutput ? ToOutput(v.position) : v.position;
        host::Vec2 uv = i < uvs.size() ? uvs[i] : host::Vec2{};
        m_vertices.insert(m_vertices.end(), {p.x, p.y, uv.x, uv.y, Channel(v.color.r), Channel(v.color.g),
                                             Channel(v.color.b), Channel(v.color.a)});
    }
    for (int index : indices) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) continue;
        m_indices.push_back(static_cast<uint16_t>(base + index));
    }
}

void GlPainter::Flush() {
    if (!m_indices.empty())
        fray_gl_draw(m_texture, m_vertices.data(), static_cast<int>(m_vertices.size() / kFloatsPerVertex),
                     m_indices.data(), static_cast<int>(m_indices.size()));
    m_vertices.clear();
    m_indices.clear();
}

void GlPainter::Fill(const core::Mesh& mesh, int texture) {
    if (mesh.Empty()) return;
    Add(mesh.vertices, mesh.uvs, mesh.indices, texture, true);
}

void GlPainter::Copy(int texture, const host::Rect& uv, const host::Rect& canvas, host::Color tint, float rotation,
                     host::Vec2 pivot) {
    if (!texture) return;
    core::Mesh quad = core::Mesh::Quad(canvas, tint, uv);
    if (rotation != 0) quad.Rotate(pivot, rotation);
    Fill(quad, texture);
}

void GlPainter::CopyOutput(int texture, const host::Rect& output, host::Color tint) {
    if (!texture) return;
    core::Mesh quad = core::Mesh::Quad(output, tint);
    Add(quad.vertices, quad.uvs, quad.indices, texture, false);
}

void GlPainter::FillOutputRect(const host::Rect& output, host::Color color) {
    core::Mesh quad = core::Mesh::Quad(output, color);
    Add(quad.vertices, quad.uvs, quad.indices, 0, false);
}

}  // namespace platform::web
