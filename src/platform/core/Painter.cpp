/*
 * Keeps the canvas-to-output mapping, the clip and the alpha as a current value plus a stack of
 * saved ones, while a backend does the drawing. Start has to run first in a frame: it drops
 * whatever the last one left pushed. Clips are stored in output pixels, already cut to the clip
 * around them, so the innermost one alone decides what shows.
 */
#include "platform/core/Painter.h"

#include <algorithm>
#include <cmath>

namespace platform::core::draw {

void Painter::Start(const Letterbox& letterbox) {
    m_transform = {letterbox.Scale(), {letterbox.CanvasArea().x, letterbox.CanvasArea().y}};
    m_transforms.clear();
    m_clips.clear();
    m_alphas.clear();
    m_alpha = 1;
    ApplyClip(nullptr);
}

host::Vec2 Painter::ToOutput(host::Vec2 p) const {
    return {m_transform.offset.x + p.x * m_transform.scale, m_transform.offset.y + p.y * m_transform.scale};
}

host::Rect Painter::ToOutput(const host::Rect& r) const {
    host::Vec2 p = ToOutput(host::Vec2{r.x, r.y});
    return {p.x, p.y, r.w * m_transform.scale, r.h * m_transform.scale};
}

host::Rect Painter::ToCanvas(const host::Rect& o) const {
    float k = m_transform.scale;
    return {(o.x - m_transform.offset.x) / k, (o.y - m_transform.offset.y) / k, o.w / k, o.h / k};
}

void Painter::PushScaleAbout(host::Vec2 centre, float factor) {
    m_transforms.push_back(m_transform);
    // p -> base(centre + (p - centre) * factor)
    Transform t = m_transform;
    // Moves the offset so the centre stays put. With scale 2, offset 0, centre 100 and factor 0.9,
    // the offset becomes 20 and the scale 1.8, so 100 still lands on 200.
    t.offset = {m_transform.offset.x + centre.x * (1 - factor) * m_transform.scale,
                m_transform.offset.y + centre.y * (1 - factor) * m_transform.scale};
    t.scale = m_transform.scale * factor;
    m_transform = t;
}

void Painter::PopTransform() {
    if (m_transforms.empty()) return;
    m_transform = m_transforms.back();
    m_transforms.pop_back();
}

void Painter::PushAlpha(float alpha) {
    m_alphas.push_back(m_alpha);
    // Nested alphas multiply, 0.5 inside 0.5 giving 0.25. The old value is saved rather than
    // divided back out, so even an alpha of 0 can be undone.
    m_alpha *= std::clamp(alpha, 0.0f, 1.0f);
}

void Painter::PopAlpha() {
    if (m_alphas.empty()) return;
    m_alpha = m_alphas.back();
    m_alphas.pop_back();
}

bool Painter::PushClip(const host::Rect& canvas) {
    host::Rect o = ToOutput(canvas);
    // Rounded outward, so partly covered pixels stay in: 10.3 to 20.2 becomes 10 to 21.
    Clip clip{static_cast<int>(std::floor(o.x)), static_cast<int>(std::floor(o.y)),
              static_cast<int>(std::ceil(o.x + o.w)), static_cast<int>(std::ceil(o.y + o.h))};
    if (!m_clips.empty()) {
        const Clip& outer = m_clips.back();
        clip = {std::max(clip.x0, outer.x0), std::max(clip.y0, outer.y0), std::min(clip.x1, outer.x1),
                std::min(clip.y1, outer.y1)};
    }
    // After false the caller must not call PopClip, which would remove the outer clip.
    if (clip.x1 <= clip.x0 || clip.y1 <= clip.y0) return false;
    m_clips.push_back(clip);
    ApplyClip(&m_clips.back());
    return true;
}

void Painter::PopClip() {
    if (m_clips.empty()) return;
    m_clips.pop_back();
    ApplyClip(m_clips.empty() ? nullptr : &m_clips.back());
}

bool Painter::Visible(const host::Rect& canvas) const {
    if (m_clips.empty()) return true;
    host::Rect o = ToOutput(canvas);
    const Clip& c = m_clips.back();
    return o.x < static_cast<float>(c.x1) && o.x + o.w > static_cast<float>(c.x0) && o.y < static_cast<float>(c.y1) &&
           o.y + o.h > static_cast<float>(c.y0);
}

bool Painter::FillPanel(const PanelLook&) { return false; }

bool Painter::Opaque(std::string_view) { return false; }

bool Painter::BeginLayer(size_t) { return false; }

void Painter::DrawLayer(size_t) {}

}  // namespace platform::core::draw
