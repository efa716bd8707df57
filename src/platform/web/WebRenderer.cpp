#include "platform/web/WebRenderer.h"

#include <algorithm>
#include <cmath>

#include "host/Button.h"
#include "host/FadeIn.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/MeshModifier.h"
#include "host/Node.h"
#include "host/Outline.h"
#include "host/Runtime.h"
#include "host/ScrollView.h"
#include "host/Text.h"
#include "platform/core/TreeFingerprint.h"
#include "platform/web/Browser.h"
#include "platform/web/WebSprites.h"
#include "platform/web/WebText.h"

namespace platform::web {

using core::draw::kDisabledTint;
using core::draw::kPressedScale;
using core::draw::kPressedTint;
using core::draw::Modify;
using core::draw::Mul;
using core::draw::Offset;
using core::draw::OutlineOffsets;
using core::draw::PivotOf;
using core::draw::Place;

WebRenderer::WebRenderer(WebSprites& sprites, WebText& text)
    // The page cannot tell whether a picture has see-through pixels, so only flat panels cover.
    : m_sprites(sprites), m_text(text), m_covers([](std::string_view) { return false; }) {}

core::Letterbox WebRenderer::Mapping() {
    fray_gl_size(&m_width, &m_height);
    float w = static_cast<float>(std::max(m_width, 1)), h = static_cast<float>(std::max(m_height, 1));
    // A screen taller than 9:16 gets a taller canvas, up to 9:22; anything wider keeps 1920 and
    // bars at the sides.
    float tall = std::clamp(host::kCanvasWidth * h / w, host::kCanvasHeight, kMaxCanvasHeight);
    return core::Letterbox(w, h, host::kCanvasWidth, tall);
}

void WebRenderer::Begin(const core::Letterbox& box, double time, double wallSeconds) {
    m_time = time;
    ++m_draws;
    m_moving = false;
    m_tints.clear();
    m_carets.clear();
    m_text.Sweep(wallSeconds);
    m_box = box;
    fray_gl_begin(m_width, m_height, kBarColor.r, kBarColor.g, kBarColor.b);
    m_painter.Begin(m_box, m_width, m_height);
}

void WebRenderer::DrawTree(host::Node& root) {
    const host::Rect& area = m_box.CanvasArea();
    m_painter.FillOutputRect(area, {0, 0, 0, 1});
    // Nothing of the tree spills onto the bars.
    m_cover = m_covers.Find(root);
    m_covered = m_cover != nullptr;
    if (m_painter.PushClip({0, 0, area.w / m_box.Scale(), area.h / m_box.Scale()})) {
        DrawNode(root, 0);
        m_painter.PopClip();
    }
}

host::Color WebRenderer::TintFor(const host::Image& image) const {
    host::Color tint{};
    for (auto& [target, t] : m_tints)
        if (target == &image) tint = Mul(tint, t);
    return tint;
}

void WebRenderer::DrawNode(host::Node& node, size_t depth) {
    if (!node.activeSelf()) return;
    if (&node == m_cover) m_covered = false;
    size_t tints = m_tints.size(), carets = m_carets.size();
    Parts& parts = m_parts.At(depth);
    parts.Read(node);
    bool scaled = false, faded = false;
    if (parts.fade) {
        float t = core::draw::FadeAlpha(*parts.fade, m_time, m_draws);
        if (t < 1) {
            m_painter.PushAlpha(t);
            faded = true;
            m_moving = true;
        }
    }
    if (host::Button* button = parts.button) {
        const host::Image* graphic = button->targetGraphic ? button->targetGraphic : parts.image;
        if (!button->interactable) {
            if (graphic) m_tints.push_back({graphic, kDisabledTint});
        } else if (button->pressed) {
            const host::Rect& r = node.worldRect;
            m_painter.PushScaleAbout({r.x + r.w / 2, r.y + r.h / 2}, kPressedScale);
            scaled = true;
            if (graphic) m_tints.push_back({graphic, kPressedTint});
        }
    }
    if (parts.field && parts.field->focused && parts.field->textComponent) m_carets.push_back(parts.field);

    if (parts.image && !m_covered) DrawImage(node, parts);
    if (parts.text && !m_covered) {
        core::PlacedText placed = DrawText(node, parts);
        for (const host::InputField* field : m_carets)
            if (field->textComponent == parts.text) DrawCaret(*field, placed);
    }

    bool clipped = false, visible = true;
    if (parts.scroll) {
        clipped = m_painter.PushClip(node.worldRect);
        visible = clipped;
    }
    if (visible)
        for (auto& child : node.Children()) DrawNode(*child, depth + 1);
    if (clipped) m_painter.PopClip();
    if (scaled) m_painter.PopTransform();
    if (faded) m_painter.PopAlpha();
    m_tints.resize(tints);
    m_carets.resize(carets);
}

void WebRenderer::DrawImage(host::Node& node, const Parts& parts) {
    const host::Image& image = *parts.image;
    host::Color tint = Mul(image.color, TintFor(image));
    if (tint.a <= 0 && parts.modifiers.empty()) return;
    const host::Rect& r = node.worldRect;
    float reach = 0;
    for (auto* o : parts.outlines) reach = std::max(reach, o->distance * node.worldScale);
    if (node.rotation == 0 && !m_painter.Visible({r.x - reach, r.y - reach, r.w + 2 * reach, r.h + 2 * reach})) return;
    if (image.sprite)
        DrawSprite(node, parts, tint);
    else
        DrawPanel(node, parts, tint);
}

void WebRenderer::DrawPanel(host::Node& node, const Parts& parts, host::Color tint) {
    const host::Image& image = *parts.image;
    host::Rect r = node.worldRect;
    float amount = image.filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
    if (!(amount > 0)) return;
    bool radial = image.filled && image.fillMethod == host::FillMethod::Radial360;
    if (image.filled && image.fillMethod == host::FillMethod::Horizontal) r.w *= amount;
    if (image.filled && image.fillMethod == host::FillMethod::Vertical) {
        r.y += r.h * (1 - amount);
        r.h *= amount;
    }
    host::Color colorFactor = TintFor(image);
    host::Color bottom = image.gradient ? Mul(image.gradientBottom, colorFactor) : tint;
    host::Vec2 pivot = PivotOf(node);
    float scale = m_painter.Scale();
    // A soft edge of one output pixel wherever an edge is not straight along the pixel grid.
    float feather = (image.cornerRadius > 0 || node.rotation != 0) ? 1.0f / scale : 0.0f;
    auto panel = [&](const host::Rect& rect, float radius, host::Color top, host::Color low, float border,
                     host::Color borderColor) {
        return core::Mesh::RoundedPanel({rect, radius, top, low, border, borderColor, feather, scale});
    };

    for (auto* outline : parts.outlines) {
        host::Color c = outline->color;
        c.a *= tint.a;
        float d = outline->distance * node.worldScale;
        core::Mesh rim = outline->shadow
                             ? panel(Offset(r, d, d), image.cornerRadius, c, c, 0, {})
                             : panel({r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d}, image.cornerRadius + d, c, c, 0, {});
        rim.Rotate(pivot, node.rotation);
        m_painter.Fill(rim);
    }

    bool plain = !radial && !image.gradient && image.cornerRadius <= 0 && image.borderWidth <= 0 &&
                 node.rotation == 0 && parts.modifiers.empty();
    if (plain) {
        // The common flat rectangle skips the triangles, which the software renderer fills slowly.
        host::Rect o = m_painter.ToOutput(r);
        m_painter.FillOutputRect({o.x, o.y, o.w, o.h}, tint);
        return;
    }
    core::Mesh mesh = radial ? core::Mesh::RadialFill(r, amount, tint)
                             : panel(r, image.cornerRadius * node.worldScale, tint, bottom,
                                     image.borderWidth * node.worldScale, Mul(image.borderColor, colorFactor));
    Modify(mesh, parts.modifiers);
    mesh.Rotate(pivot, node.rotation);
    m_painter.Fill(mesh);
}

void WebRenderer::DrawSprite(host::Node& node, const Parts& parts, host::Color tint) {
    const host::Image& image = *parts.image;
    host::Rect r = node.worldRect;
    host::Rect out = m_painter.ToOutput(r);
    const std::string& name = image.sprite->name;
    int texture = m_sprites.Get(name, static_cast<int>(out.w), static_cast<int>(out.h));
    if (!texture) return;
    if (image.preserveAspect && r.h > 0 && !m_sprites.IsPlaceholder(texture)) {
        float aspect = m_sprites.Aspect(name), boxAspect = r.w / r.h;
        if (aspect > boxAspect) {
            float h = r.w / aspect;
            r = {r.x, r.y + (r.h - h) / 2, r.w, h};
        } else {
            float w = r.h * aspect;
            r = {r.x + (r.w - w) / 2, r.y, w, r.h};
        }
    }
    float amount = image.filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
    if (!(amount > 0)) return;
    bool radial = image.filled && image.fillMethod == host::FillMethod::Radial360;
    host::Rect uv{0, 0, 1, 1};
    if (image.filled && image.fillMethod == host::FillMethod::Horizontal) {
        r.w *= amount;
        uv.w = amount;
    } else if (image.filled && image.fillMethod == host::FillMethod::Vertical) {
        r.y += r.h * (1 - amount);
        r.h *= amount;
        uv.y = 1 - amount;
        uv.h = amount;
    }
    host::Vec2 pivot = PivotOf(node);

    for (auto* outline : parts.outlines) {
        // A picture's rim is the picture itself in the outline's colour, under it.
        host::Color c = outline->color;
        c.a *= tint.a;
        for (auto offset : OutlineOffsets(*outline, outline->distance * node.worldScale))
            m_painter.Copy(texture, uv, Offset(r, offset.x, offset.y), c, node.rotation,
                           {pivot.x + offset.x, pivot.y + offset.y});
    }

    if (radial || !parts.modifiers.empty()) {
        core::Mesh mesh = radial ? core::Mesh::RadialFill(r, amount, tint, uv) : core::Mesh::Quad(r, tint, uv);
        Modify(mesh, parts.modifiers);
        mesh.Rotate(pivot, node.rotation);
        m_painter.Fill(mesh, texture);
        return;
    }
    m_painter.Copy(texture, uv, r, tint, node.rotation, pivot);
}

core::PlacedText WebRenderer::DrawText(host::Node& node, const Parts& parts) {
    const host::Text& text = *parts.text;
    host::Rect box = m_painter.ToOutput(node.worldRect);
    float k = node.worldScale * m_painter.Scale();
    int boxW = static_cast<int>(std::lround(box.w)), boxH = static_cast<int>(std::lround(box.h));
    int size = 1;
    if (text.bestFit) {
        int maxPx = std::max(1, static_cast<int>(std::floor(text.bestFitMax * k)));
        int minPx = std::clamp(static_cast<int>(std::lround(text.bestFitMin * k)), 1, maxPx);
        size = m_text.FitSize(text.text, boxW, boxH, minPx, maxPx, text.wrap);
    } else {
        size = std::max(1, static_cast<int>(std::lround(text.fontSize * k)));
    }
    // A caret in an empty field sits where the first letter would.
    float lineHeight = static_cast<float>(m_text.Height(size));
    core::PlacedText caret{Place(box, 0, lineHeight, text.alignment), nullptr, lineHeight};
    if (text.text.empty() || text.color.a <= 0 || !m_painter.Visible(node.worldRect)) return caret;

    TextStyle style{size, text.color, text.wrap ? boxW : 0, text.alignment, false};
    host::Color alpha{1, 1, 1, text.color.a};
    for (auto* outline : parts.outlines) {
        TextStyle rimStyle = style;
        rimStyle.color = outline->color;
        rimStyle.plain = true;
        const TextBlock* rim = m_text.Block(text.text, rimStyle);
        if (!rim) continue;
        host::Vec2 at = Place(box, static_cast<float>(rim->width), static_cast<float>(rim->height), text.alignment);
        float d = std::max(1.0f, outline->distance * k);
        for (auto offset : OutlineOffsets(*outline, d)) {
            host::Rect dst{at.x + std::round(offset.x), at.y + std::round(offset.y), static_cast<float>(rim->width),
                           static_cast<float>(rim->height)};
            m_painter.CopyOutput(rim->texture, dst, {1, 1, 1, outline->color.a * text.color.a});
        }
    }

    if (!parts.modifiers.empty()) {
        // Modifiers set the final colour of each corner, so the letters are drawn white under them.
        TextStyle white = style;
        white.color = {1, 1, 1, 1};
        white.plain = true;
        const TextBlock* block = m_text.Block(text.text, white);
        if (!block) return caret;
        host::Vec2 at = Place(box, static_cast<float>(block->width), static_cast<float>(block->height), text.alignment);
        host::Rect dst{at.x, at.y, static_cast<float>(block->width), static_cast<float>(block->height)};
        core::Mesh mesh = core::Mesh::Quad(m_painter.ToCanvas(dst), text.color);
        Modify(mesh, parts.modifiers);
        m_painter.Fill(mesh, block->texture);
        return {at, block, lineHeight};
    }

    const TextBlock* block = m_text.Block(text.text, style);
    if (!block) return caret;
    host::Vec2 at = Place(box, static_cast<float>(block->width), static_cast<float>(block->height), text.alignment);
    m_painter.CopyOutput(block->texture,
                         {at.x, at.y, static_cast<float>(block->width), static_cast<float>(block->height)}, alpha);
    return {at, block, lineHeight};
}

bool WebRenderer::CaretOn(double time) { return core::draw::CaretOn(time); }

uint64_t WebRenderer::Fingerprint(host::Node& root, const core::Letterbox& box, double time) {
    uint64_t picture = core::TreeFingerprint(root, box.Scale(), box.CanvasArea(), CaretOn(time), m_covers.Find(root));
    return core::draw::Moving(picture, m_moving, time);
}

void WebRenderer::DrawCaret(const host::InputField& field, const core::PlacedText& placed) {
    if (!CaretOn(m_time)) return;
    const host::Text& text = *field.textComponent;
    m_painter.FillOutputRect(core::CaretBar(placed, text.text, field.CaretByte(), m_text), text.color);
}

void WebRenderer::DrawLabel(const host::Rect& canvas, std::string_view text, float sizePx, host::Color color,
                            host::Align alignment) {
    host::Rect box = m_painter.ToOutput(canvas);
    int size = std::max(1, static_cast<int>(std::lround(sizePx * m_painter.Scale())));
    const TextBlock* block = m_text.Block(text, {size, color, static_cast<int>(std::lround(box.w)), alignment, false});
    if (!block) return;
    host::Vec2 at = Place(box, static_cast<float>(block->width), static_cast<float>(block->height), alignment);
    m_painter.CopyOutput(block->texture,
                         {at.x, at.y, static_cast<float>(block->width), static_cast<float>(block->height)},
                         {1, 1, 1, color.a});
}

}  // namespace platform::web
