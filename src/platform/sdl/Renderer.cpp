#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "host/Button.h"
#include "host/FadeIn.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/Markup.h"
#include "host/MeshModifier.h"
#include "host/Node.h"
#include "host/Outline.h"
#include "host/Runtime.h"
#include "host/ScrollView.h"
#include "host/Text.h"
#include "platform/core/TreeFingerprint.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"

namespace platform::sdl {

using core::draw::kDisabledTint;
using core::draw::kPressedScale;
using core::draw::kPressedTint;
using core::draw::Modify;
using core::draw::Mul;
using core::draw::Offset;
using core::draw::OutlineOffsets;
using core::draw::PivotOf;
using core::draw::Place;

Renderer::Renderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text)
    : m_renderer(renderer),
      m_sprites(sprites),
      m_text(text),
      m_painter(renderer),
      m_panels(renderer),
      m_covers([this](std::string_view name) { return m_sprites.Opaque(name); }) {}

core::Letterbox Renderer::Mapping() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return core::Letterbox(static_cast<float>(w), static_cast<float>(h));
}

void Renderer::Draw(host::Node& root, double time) {
    m_time = time;
    ++m_draws;
    m_moving = false;
    if (m_draws % 600 == 0) m_rolls.Forget(m_draws - 600);  // their labels may be gone
    m_tints.clear();
    m_carets.clear();
    m_text.Sweep(static_cast<double>(SDL_GetTicks64()) / 1000.0);
    core::Letterbox box = Mapping();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_Color bar = Painter::ToSdl(kBarColor);
    SDL_SetRenderDrawColor(m_renderer, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(m_renderer);
    const host::Rect& area = box.CanvasArea();
    SDL_FRect canvas{area.x, area.y, area.w, area.h};
    m_painter.Begin(box);
    m_painter.FillOutputRect(canvas, {0, 0, 0, 1});
    // Whatever lies under the topmost picture that hides the whole canvas is not drawn (nor are its
    // pictures loaded): the start-up logo covers every screen starting underneath it.
    m_cover = m_covers.Find(root);
    m_covered = m_cover != nullptr;
    // Nothing of the tree spills onto the bars.
    if (m_painter.PushClip({0, 0, area.w / box.Scale(), area.h / box.Scale()})) {
        // Mesh modifiers run while the tree is drawn; none may change it.
        std::optional<host::Runtime::Walk> walk;
        if (host::Runtime* runtime = root.GetRuntime()) walk.emplace(*runtime);
        DrawNode(root, 0);
        m_painter.PopClip();
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

host::Color Renderer::TintFor(const host::Image& image) const {
    host::Color tint{};
    for (auto& [target, t] : m_tints)
        if (target == &image) tint = Mul(tint, t);
    return tint;
}

void Renderer::DrawNode(host::Node& node, size_t depth) {
    if (!node.activeSelf()) return;
    if (&node == m_cover) m_covered = false;
    size_t tints = m_tints.size(), carets = m_carets.size();
    Parts& parts = m_parts.At(depth);
    parts.Read(node);
    bool scaled = false, faded = false;
    if (parts.fade && m_motion) {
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

void Renderer::DrawImage(host::Node& node, const Parts& parts) {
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

void Renderer::DrawPanel(host::Node& node, const Parts& parts, host::Color tint) {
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

    bool turned = node.rotation != 0;
    for (auto* outline : parts.outlines) {
        host::Color c = outline->color;
        c.a *= tint.a;
        float d = outline->distance * node.worldScale;
        host::Rect around = outline->shadow ? Offset(r, d, d) : host::Rect{r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d};
        float radius = outline->shadow ? image.cornerRadius : image.cornerRadius + d;
        if (!turned && CopyPanel(around, radius, c, c, 0, {}, feather > 0)) continue;
        core::Mesh rim = panel(around, radius, c, c, 0, {});
        rim.Rotate(pivot, node.rotation);
        m_painter.Fill(rim);
    }

    bool plain = !radial && !image.gradient && image.cornerRadius <= 0 && image.borderWidth <= 0 && !turned &&
                 parts.modifiers.empty();
    if (plain) {
        // The common flat rectangle skips the triangles, which the software renderer fills slowly.
        host::Rect o = m_painter.ToOutput(r);
        m_painter.FillOutputRect({o.x, o.y, o.w, o.h}, tint);
        return;
    }
    float radius = image.cornerRadius * node.worldScale, border = image.borderWidth * node.worldScale;
    host::Color edge = Mul(image.borderColor, colorFactor);
    if (!radial && !turned && parts.modifiers.empty() && CopyPanel(r, radius, tint, bottom, border, edge, feather > 0))
        return;
    core::Mesh mesh = radial ? core::Mesh::RadialFill(r, amount, tint) : panel(r, radius, tint, bottom, border, edge);
    Modify(mesh, parts.modifiers);
    mesh.Rotate(pivot, node.rotation);
    m_painter.Fill(mesh);
}

bool Renderer::CopyPanel(const host::Rect& canvas, float radius, host::Color top, host::Color bottom, float border,
                         host::Color edge, bool feather) {
    // On whole output pixels, so one texture serves the panel wherever it is; the edges move by
    // less than half a pixel.
    host::Rect o = m_painter.ToOutput(canvas);
    float x0 = std::round(o.x), y0 = std::round(o.y);
    float x1 = std::round(o.x + o.w), y1 = std::round(o.y + o.h);
    if (!(x1 > x0) || !(y1 > y0)) return false;
    // The strongest alpha is applied as the texture is drawn, not baked into it.
    float alpha = std::max({top.a, bottom.a, border > 0 ? edge.a : 0.0f});
    if (!(alpha > 0)) return true;
    auto solid = [&](host::Color c) { return Painter::ToSdl({c.r, c.g, c.b, c.a / alpha}); };
    float scale = m_painter.Scale();
    PanelCache::Look look{static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0),
                          std::max(0.0f, radius * scale),
                          std::max(0.0f, border * scale),
                          feather,
                          solid(top),
                          solid(bottom),
                          border > 0 ? solid(edge) : SDL_Color{}};
    SDL_Texture* texture = m_panels.Get(look);
    if (!texture) return false;
    float pad = static_cast<float>(PanelCache::Pad(look));
    m_painter.CopyOutput(texture, {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad}, {1, 1, 1, alpha});
    return true;
}

void Renderer::DrawSprite(host::Node& node, const Parts& parts, host::Color tint) {
    const host::Image& image = *parts.image;
    host::Rect r = node.worldRect;
    host::Rect out = m_painter.ToOutput(r);
    const std::string& name = image.sprite->name;
    SDL_Texture* texture = m_sprites.Get(name, static_cast<int>(out.w), static_cast<int>(out.h));
    if (!texture) return;
    if (m_audit && m_sprites.IsPlaceholder(texture))
        m_audit->problems.push_back({node.Path(), "placeholder for sprite '" + name + "'"});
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

    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect source{static_cast<int>(std::lround(uv.x * static_cast<float>(tw))),
                    static_cast<int>(std::lround(uv.y * static_cast<float>(th))),
                    std::max(1, static_cast<int>(std::lround(uv.w * static_cast<float>(tw)))),
                    std::max(1, static_cast<int>(std::lround(uv.h * static_cast<float>(th))))};

    for (auto* outline : parts.outlines) {
        // A picture's rim is the picture itself in the outline's colour, under it.
        host::Color c = outline->color;
        c.a *= tint.a;
        for (auto offset : OutlineOffsets(*outline, outline->distance * node.worldScale))
            m_painter.Copy(texture, &source, Offset(r, offset.x, offset.y), c, node.rotation,
                           {pivot.x + offset.x, pivot.y + offset.y});
    }

    if (radial || !parts.modifiers.empty()) {
        core::Mesh mesh = radial ? core::Mesh::RadialFill(r, amount, tint, uv) : core::Mesh::Quad(r, tint, uv);
        Modify(mesh, parts.modifiers);
        mesh.Rotate(pivot, node.rotation);
        m_painter.Fill(mesh, texture);
        return;
    }
    m_painter.Copy(texture, &source, r, tint, node.rotation, pivot);
}

core::PlacedText Renderer::DrawText(host::Node& node, const Parts& parts) {
    const host::Text& text = *parts.text;
    const std::string& shown = m_motion && text.rolls ? m_rolls.Shown(&text, text.text, m_time, m_draws) : text.text;
    if (&shown != &text.text) m_moving = true;
    host::Rect box = m_painter.ToOutput(node.worldRect);
    float k = node.worldScale * m_painter.Scale();
    int boxW = static_cast<int>(std::lround(box.w)), boxH = static_cast<int>(std::lround(box.h));
    int size = 1;
    if (text.bestFit) {
        int maxPx = std::max(1, static_cast<int>(std::floor(text.bestFitMax * k)));
        int minPx = std::clamp(static_cast<int>(std::lround(text.bestFitMin * k)), 1, maxPx);
        size = m_text.FitSize(shown, boxW, boxH, minPx, maxPx, text.wrap);
    } else {
        size = std::max(1, static_cast<int>(std::lround(text.fontSize * k)));
    }
    // A caret in an empty field sits where the first letter would.
    float lineHeight = static_cast<float>(m_text.Height(size));
    core::PlacedText caret{Place(box, 0, lineHeight, text.alignment), nullptr, lineHeight};
    if (shown.empty() || text.color.a <= 0 || !m_painter.Visible(node.worldRect)) return caret;
    if (m_audit) Audit(node, text, size, k, boxW, boxH);

    TextStyle style{size, text.color, text.wrap ? boxW : 0, text.alignment, false};
    host::Color alpha{1, 1, 1, text.color.a};
    for (auto* outline : parts.outlines) {
        TextStyle rimStyle = style;
        rimStyle.color = outline->color;
        rimStyle.plain = true;
        const TextBlock* rim = m_text.Block(shown, rimStyle);
        if (!rim) continue;
        host::Vec2 at = Place(box, static_cast<float>(rim->width), static_cast<float>(rim->height), text.alignment);
        float d = std::max(1.0f, outline->distance * k);
        for (auto offset : OutlineOffsets(*outline, d)) {
            SDL_FRect dst{at.x + std::round(offset.x), at.y + std::round(offset.y), static_cast<float>(rim->width),
                          static_cast<float>(rim->height)};
            m_painter.CopyOutput(rim->texture, dst, {1, 1, 1, outline->color.a * text.color.a});
        }
    }

    if (!parts.modifiers.empty()) {
        // Modifiers set the final colour of each corner, so the letters are drawn white under them.
        TextStyle white = style;
        white.color = {1, 1, 1, 1};
        white.plain = true;
        const TextBlock* block = m_text.Block(shown, white);
        if (!block) return caret;
        host::Vec2 at = Place(box, static_cast<float>(block->width), static_cast<float>(block->height), text.alignment);
        SDL_FRect dst{at.x, at.y, static_cast<float>(block->width), static_cast<float>(block->height)};
        core::Mesh mesh = core::Mesh::Quad(m_painter.ToCanvas(dst), text.color);
        Modify(mesh, parts.modifiers);
        m_painter.Fill(mesh, block->texture);
        return {at, block, lineHeight};
    }

    const TextBlock* block = m_text.Block(shown, style);
    if (!block) return caret;
    host::Vec2 at = Place(box, static_cast<float>(block->width), static_cast<float>(block->height), text.alignment);
    m_painter.CopyOutput(block->texture,
                         {at.x, at.y, static_cast<float>(block->width), static_cast<float>(block->height)}, alpha);
    return {at, block, lineHeight};
}

const std::string& CounterRolls::Shown(const void* label, const std::string& text, double time, uint64_t draw) {
    double value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [stop, ec] = std::from_chars(begin, end, value);
    bool whole = ec == std::errc{} && stop == end && value == std::floor(value) && std::fabs(value) < 1e7;
    auto [it, fresh] = m_rolls.try_emplace(label);
    Roll& roll = it->second;
    bool seen = !fresh && roll.lastDraw + 1 == draw;  // drawn last frame: the same showing
    if (!whole || !seen) {
        roll = {value, value, value, time, draw, {}};
        return text;
    }
    roll.lastDraw = draw;
    if (value != roll.to) {
        roll.from = roll.shown;
        roll.to = value;
        roll.start = time;
    }
    double t = std::clamp((time - roll.start) / kSeconds, 0.0, 1.0);
    double eased = 1 - (1 - t) * (1 - t);
    roll.shown = t >= 1 ? roll.to : std::round(roll.from + (roll.to - roll.from) * eased);
    if (roll.shown == value) return text;
    roll.text = std::to_string(static_cast<long long>(roll.shown));
    return roll.text;
}

void CounterRolls::Forget(uint64_t draw) {
    std::erase_if(m_rolls, [&](const auto& entry) { return entry.second.lastDraw < draw; });
}

void Renderer::Audit(const host::Node& node, const host::Text& text, int sizePx, float k, int boxW, int boxH) {
    std::string plain = host::StripMarkup(text.text);
    if (plain.find_first_not_of(" \n") == std::string::npos) return;
    float canvasPx = k > 0 ? static_cast<float>(sizePx) / k : 0;
    auto quoted = [&] { return " \"" + plain + "\""; };
    if (!core::TextLayout::Fits(plain, sizePx, boxW, boxH, text.wrap, m_text))
        m_audit->problems.push_back(
            {node.Path(), "overflows its box at " + std::to_string(std::lround(canvasPx)) + " px:" + quoted()});
    else if (canvasPx + 0.5f < m_audit->minTextPx)
        m_audit->problems.push_back(
            {node.Path(), "shrunk to " + std::to_string(std::lround(canvasPx)) + " px:" + quoted()});
}

uint64_t Renderer::Fingerprint(host::Node& root, double time) {
    core::Letterbox box = Mapping();
    uint64_t picture = core::TreeFingerprint(root, box.Scale(), box.CanvasArea(), CaretOn(time), m_covers.Find(root));
    return core::draw::Moving(picture, m_moving, time);
}

bool Renderer::CaretOn(double time) { return core::draw::CaretOn(time); }

void Renderer::DrawCaret(const host::InputField& field, const core::PlacedText& placed) {
    if (!CaretOn(m_time)) return;
    const host::Text& text = *field.textComponent;
    host::Rect bar = core::CaretBar(placed, text.text, field.CaretByte(), m_text);
    m_painter.FillOutputRect({bar.x, bar.y, bar.w, bar.h}, text.color);
}

void Renderer::DrawLabel(const host::Rect& canvas, std::string_view text, float sizePx, host::Color color,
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

}  // namespace platform::sdl
