#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

Uint8 Channel(float v) {
    if (!(v > 0)) return 0;  // NaN draws as nothing rather than as garbage
    return static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255));
}

void SetTint(SDL_Texture* texture, host::Color tint, float alpha) {
    tint.a *= alpha;
    SDL_Color c = Painter::ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace

SDL_Color Painter::ToSdl(host::Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void Painter::Begin(const core::Letterbox& letterbox) {
    m_transform = {letterbox.Scale(), {letterbox.CanvasArea().x, letterbox.CanvasArea().y}};
    m_transforms.clear();
    m_clips.clear();
    m_alphas.clear();
    m_alpha = 1;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

host::Vec2 Painter::ToOutput(host::Vec2 p) const {
    return {m_transform.offset.x + p.x * m_transform.scale, m_transform.offset.y + p.y * m_transform.scale};
}

host::Rect Painter::ToOutput(const host::Rect& r) const {
    host::Vec2 p = ToOutput(host::Vec2{r.x, r.y});
    return {p.x, p.y, r.w * m_transform.scale, r.h * m_transform.scale};
}

host::Rect Painter::ToCanvas(const SDL_FRect& o) const {
    float k = m_transform.scale;
    return {(o.x - m_transform.offset.x) / k, (o.y - m_transform.offset.y) / k, o.w / k, o.h / k};
}

void Painter::PushScaleAbout(host::Vec2 centre, float factor) {
    m_transforms.push_back(m_transform);
    // p -> base(centre + (p - centre) * factor)
    Transform t = m_transform;
    t.offset = {m_transform.offset.x + centre.x * (1 - factor) * m_transform.scale,
                m_transform.offset.y + centre.y * (1 - factor) * m_transform.scale};
    t.scale = m_transform.scale * factor;
    m_transform = t;
}

void Painter::PushAlpha(float alpha) {
    m_alphas.push_back(m_alpha);
    m_alpha *= std::clamp(alpha, 0.0f, 1.0f);
}

void Painter::PopAlpha() {
    if (m_alphas.empty()) return;
    m_alpha = m_alphas.back();
    m_alphas.pop_back();
}

void Painter::PopTransform() {
    if (m_transforms.empty()) return;
    m_transform = m_transforms.back();
    m_transforms.pop_back();
}

bool Painter::PushClip(const host::Rect& canvas) {
    host::Rect o = ToOutput(canvas);
    int x0 = static_cast<int>(std::floor(o.x)), y0 = static_cast<int>(std::floor(o.y));
    int x1 = static_cast<int>(std::ceil(o.x + o.w)), y1 = static_cast<int>(std::ceil(o.y + o.h));
    SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    if (!m_clips.empty()) {
        SDL_Rect both;
        if (!SDL_IntersectRect(&clip, &m_clips.back(), &both)) return false;
        clip = both;
    }
    if (clip.w <= 0 || clip.h <= 0) return false;
    m_clips.push_back(clip);
    ApplyClip();
    return true;
}

void Painter::PopClip() {
    if (m_clips.empty()) return;
    m_clips.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() { SDL_RenderSetClipRect(m_renderer, m_clips.empty() ? nullptr : &m_clips.back()); }

bool Painter::Visible(const host::Rect& canvas) const {
    if (m_clips.empty()) return true;
    host::Rect o = ToOutput(canvas);
    const SDL_Rect& c = m_clips.back();
    return o.x < static_cast<float>(c.x + c.w) && o.x + o.w > static_cast<float>(c.x) &&
           o.y < static_cast<float>(c.y + c.h) && o.y + o.h > static_cast<float>(c.y);
}

void Painter::Fill(const core::Mesh& mesh, SDL_Texture* texture) {
    if (mesh.Empty()) return;
    m_scratch.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const host::Vertex& v = mesh.vertices[i];
        host::Vec2 p = ToOutput(v.position);
        host::Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : host::Vec2{};
        host::Color c = v.color;
        c.a *= m_alpha;
        m_scratch[i] = {{p.x, p.y}, ToSdl(c), {uv.x, uv.y}};
    }
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(m_renderer, texture, m_scratch.data(), static_cast<int>(m_scratch.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect* source, const host::Rect& canvas, host::Color tint,
                   float rotation, host::Vec2 pivot) {
    if (!texture) return;
    host::Rect o = ToOutput(canvas);
    SDL_FRect dst{o.x, o.y, o.w, o.h};
    SetTint(texture, tint, m_alpha);
    if (rotation == 0) {
        SDL_RenderCopyF(m_renderer, texture, source, &dst);
        return;
    }
    host::Vec2 p = ToOutput(pivot);
    SDL_FPoint centre{p.x - o.x, p.y - o.y};
    // SDL turns clockwise; the tree's rotation is counter-clockwise.
    SDL_RenderCopyExF(m_renderer, texture, source, &dst, -rotation, &centre, SDL_FLIP_NONE);
}

void Painter::CopyOutput(SDL_Texture* texture, const SDL_FRect& output, host::Color tint) {
    if (!texture) return;
    SetTint(texture, tint, m_alpha);
    SDL_RenderCopyF(m_renderer, texture, nullptr, &output);
}

void Painter::FillOutputRect(const SDL_FRect& output, host::Color color) {
    color.a *= m_alpha;
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(m_renderer, &output);
}

}  // namespace platform::sdl
