/*
 * Turns a laid-out node tree into painter calls, going depth first, with a node's image and text
 * painted before its children. A frame normally asks Fingerprint for a number first and then calls
 * Draw with the same time and mapping, so the child hashes made by the first can be reused by the
 * second. Draw looks up the covering picture and the branch node, and DrawNode carries button
 * tints, focused fields, fades and clips down the tree. At the branch, DrawLayered decides which
 * runs of children are painted directly and which come from a kept layer. CounterRolls supplies
 * the digits of changing numbers, and its notion of time is the draw number.
 */
#include "platform/core/TreeDraw.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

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
#include "platform/core/TextLayout.h"
#include "platform/core/TreeFingerprint.h"

namespace platform::core::draw {

// The lambda keeps this object's address, so the object has to stay where it was built for as long
// as m_covers is used.
TreeDraw::TreeDraw(Painter& painter)
    : m_painter(painter), m_covers([this](std::string_view name) { return m_painter.Opaque(name); }) {}

void TreeDraw::Draw(host::Node& root, const Letterbox& box, double time) {
    m_time = time;
    ++m_draws;
    m_moving = false;
    // Roll entries are keyed by label address and would pile up as screens come and go. On draw
    // 1200 this drops entries last shown before draw 600; a label that returns later simply starts
    // afresh.
    if (m_draws % 600 == 0) m_rolls.Forget(m_draws - 600);  // their labels may be gone
    m_tints.clear();
    m_carets.clear();
    const host::Rect& area = box.CanvasArea();
    m_painter.FillOutputRect(area, {0, 0, 0, 1});
    // Whatever lies under the topmost picture that hides the whole canvas is not drawn (nor are its
    // pictures loaded): the start-up logo covers every screen starting underneath it.
    m_cover = m_covers.Find(root);
    // Stays true until DrawNode reaches the cover, or DrawLayered lays over a layer that holds it.
    // With no cover, everything is drawn from the start.
    m_covered = m_cover != nullptr;
    m_box = &box;
    m_layersDrawn = m_layersKept = m_partsDrawn = 0;
    // A kept layer skips DrawText and DrawSprite, where the audit finds its problems, so layers
    // are off while an audit is set.
    m_branch = m_layersOn && m_motion && !m_audit ? Branch(root) : nullptr;
    // Without a branch the children's history is dropped too, so when layers come back each child
    // has to prove itself still again before it is kept.
    if (!m_branch) {
        m_children.clear();
        ReleaseLayers(0);
    }
    // Nothing of the tree spills onto the bars.
    if (m_painter.PushClip({0, 0, area.w / box.Scale(), area.h / box.Scale()})) {
        // Mesh modifiers run while the tree is drawn; none may change it.
        std::optional<host::Runtime::Walk> walk;
        if (host::Runtime* runtime = root.GetRuntime()) walk.emplace(*runtime);
        DrawNode(root, 0);
        m_painter.PopClip();
    }
}

// Has to see the same state Draw will: the same motion, layer and audit settings, time and
// mapping. m_moving still holds the result of the previous Draw here, which is how a roll or fade
// under way keeps the number changing.
uint64_t TreeDraw::Fingerprint(host::Node& root, const Letterbox& box, double time) {
    // Where layers run, the walk that follows compares the branch's children by the numbers made
    // on the way here, so the tree is hashed once a frame.
    host::Node* branch = m_layersOn && m_motion && !m_audit ? Branch(root) : nullptr;
    // Records what the child hashes belong to. DrawLayered checks every one of these fields and
    // hashes the children itself if one differs, so calling Draw without Fingerprint costs time
    // but gives the same picture.
    m_printed = {branch, time, box.Scale(), box.CanvasArea()};
    uint64_t picture = TreeFingerprint(root, box.Scale(), box.CanvasArea(), CaretOn(time), m_covers.Find(root), branch,
                                       branch ? &m_branchPrints : nullptr);
    return Moving(picture, m_moving, time);
}

// An image can be the graphic of more than one button on the way down, so every matching entry is
// multiplied in rather than just the latest.
host::Color TreeDraw::TintFor(const host::Image& image) const {
    host::Color tint{};
    for (auto& [target, t] : m_tints)
        if (target == &image) tint = Mul(tint, t);
    return tint;
}

// Whatever is pushed here (alpha, scale, clip, tints, carets) is undone before returning, so
// siblings start from the parent's state. A node under the cover is still walked, only not
// painted, because the cover may sit deeper inside it.
void TreeDraw::DrawNode(host::Node& node, size_t depth) {
    if (!node.activeSelf()) return;
    // Cleared before the node's own image is painted, so the cover itself is the first thing to
    // show.
    if (&node == m_cover) m_covered = false;
    size_t tints = m_tints.size(), carets = m_carets.size();
    NodeParts& parts = m_parts.At(depth);
    parts.Read(node);
    bool scaled = false, faded = false;
    if (parts.fade && m_motion) {
        // FadeAlpha is given the draw number as well as the time, and Keep makes the same call for
        // nodes inside a kept layer. Setting m_moving below keeps such a node out of a layer and
        // changes the next fingerprint.
        float t = FadeAlpha(*parts.fade, m_time, m_draws);
        if (t < 1) {
            m_painter.PushAlpha(t);
            faded = true;
            m_moving = true;
        }
    }
    if (host::Button* button = parts.button) {
        // The target graphic may be a node further down, so the tint is stored with the image it
        // is meant for and applied when the walk gets there. A button that is not interactable
        // takes the disabled look even if it is also pressed.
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
    // The field's text usually belongs to a descendant, and the caret's place is known only once
    // that text is laid out. The field waits in m_carets until DrawNode meets its textComponent.
    if (parts.field && parts.field->focused && parts.field->textComponent) m_carets.push_back(parts.field);

    // Counts what the node holds, even if DrawImage or DrawText then finds it transparent or
    // outside the clip. DrawLayered uses the difference to judge whether a run is worth a layer.
    if (!m_covered) m_partsDrawn += (parts.image ? 1 : 0) + (parts.text ? 1 : 0);
    if (parts.image && !m_covered) DrawImage(node, parts);
    if (parts.text && !m_covered) {
        PlacedText placed = DrawText(node, parts);
        for (const host::InputField* field : m_carets)
            if (field->textComponent == parts.text) DrawCaret(*field, placed);
    }

    bool clipped = false, visible = true;
    if (parts.scroll) {
        // A false result means nothing of the area can show: the children are skipped and there is
        // no clip to pop.
        clipped = m_painter.PushClip(node.worldRect);
        visible = clipped;
    }
    if (visible && &node == m_branch)
        DrawLayered(node, depth, *m_box);
    else if (visible)
        for (auto& child : node.Children()) DrawNode(*child, depth + 1);
    // Undone in the reverse order of the pushes: clip, then scale, then alpha.
    if (clipped) m_painter.PopClip();
    if (scaled) m_painter.PopTransform();
    if (faded) m_painter.PopAlpha();
    m_tints.resize(tints);
    m_carets.resize(carets);
}

// Follows the single active child downwards until a node shows several. Root, one child, then
// three active grandchildren gives that child; a chain that ends in a leaf gives null. Slot 0 of
// m_parts is used as scratch, so this must run before DrawNode starts its walk.
host::Node* TreeDraw::Branch(host::Node& root) {
    host::Node* node = &root;
    while (node->activeSelf()) {
        m_parts.At(0).Read(*node);
        const NodeParts& parts = m_parts.At(0);
        // A node that draws or changes how its children look is not passed through.
        if (parts.image || parts.text || parts.button || parts.scroll || parts.fade || !parts.modifiers.empty())
            return nullptr;
        host::Node* only = nullptr;
        size_t shown = 0;
        for (auto& child : node->Children())
            if (child->activeSelf()) {
                only = child.get();
                ++shown;
            }
        if (shown != 1) return shown > 1 ? node : nullptr;
        node = only;
    }
    return nullptr;
}

// Works in two passes. The first compares each child with the last frame and counts how long it
// has been still; the second goes through the children in order, painting unsettled ones directly
// and gathering neighbouring still ones into a run. Only neighbours may share a layer, since
// anything between them has to be painted between them.
void TreeDraw::DrawLayered(host::Node& node, size_t depth, const Letterbox& box) {
    const auto& children = node.Children();
    const size_t n = children.size();
    bool caret = CaretOn(m_time);
    // The child holding the cover, if any: a layer kept with it in it ends what the cover hides.
    const host::Node* holder = m_cover;
    while (holder && holder->Parent() != &node) holder = holder->Parent();
    // Children are compared by position, so adding or removing one restarts the count for all of
    // them.
    bool seen = m_children.size() == n;
    const host::Rect& area = box.CanvasArea();
    bool printed = m_printed.branch == &node && m_printed.time == m_time && m_printed.scale == box.Scale() &&
                   m_printed.area.x == area.x && m_printed.area.y == area.y && m_printed.area.w == area.w &&
                   m_printed.area.h == area.h && m_branchPrints.size() == n;
    m_nextChildren.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const host::Node* child = children[i].get();
        uint64_t print = printed ? m_branchPrints[i] : NodeFingerprint(*child, box.Scale(), caret);
        bool same = seen && m_children[i].node == child && m_children[i].print == print && !m_children[i].moved;
        // A slow drift that moves a pixel every few frames is not worth a layer.
        int still = same ? m_children[i].still + 1 : 0;
        // A still child keeps the part count from when it was last painted, because a child in a
        // kept layer is not counted again.
        m_nextChildren[i] = {child, print, false, still, same ? m_children[i].parts : 0};
    }
    auto layered = [&](size_t k) { return m_nextChildren[k].still >= kStillFrames; };
    // Draws children [begin, end) as they are, noting which moved.
    auto direct = [&](size_t begin, size_t end) {
        for (size_t k = begin; k < end; ++k) {
            // m_moving is cleared around each child so that its own movement can be told apart,
            // then merged back so the frame as a whole still reports any.
            bool before = std::exchange(m_moving, false);
            size_t drawn = m_partsDrawn;
            DrawNode(*children[k], depth + 1);
            m_nextChildren[k].moved = m_moving;
            m_nextChildren[k].parts = m_partsDrawn - drawn;
            m_moving = m_moving || before;
        }
    };
    size_t layer = 0;
    for (size_t i = 0; i < n;) {
        if (!layered(i)) {
            direct(i, i + 1);
            ++i;
            continue;
        }
        // A run of still children, one layer.
        size_t end = i, parts = 0;
        // The key covers the mapping and, for each child in order, its picture and its address.
        // The multiplication makes order count, and a run that gains or loses a child gets another
        // key, so its layer is drawn anew.
        uint64_t key = std::hash<float>{}(box.Scale()) ^ std::hash<float>{}(box.CanvasArea().w) * 31 ^
                       std::hash<float>{}(box.CanvasArea().h) * 131;
        for (; end < n && layered(end); ++end) {
            key = (key ^ m_nextChildren[end].print ^ reinterpret_cast<uintptr_t>(m_nextChildren[end].node)) *
                  0x100000001b3ull;
            parts += m_nextChildren[end].parts;
        }
        // Small runs are painted directly and take no layer slot. Runs of 40, 300 and 150 parts
        // give direct painting, slot 0 and slot 1.
        if (layer >= kMaxLayers || parts < kLayerParts) {
            direct(i, end);
        } else if (m_layers[layer].valid && m_layers[layer].key == key && m_painter.HasLayer(layer)) {
            for (size_t k = i; k < end; ++k) {
                Keep(*children[k]);
                // DrawNode does not run for the children of a kept layer, so the cover is noted
                // here; otherwise the siblings after it would stay hidden.
                if (children[k].get() == holder) m_covered = false;
            }
            m_painter.DrawLayer(layer);
            ++m_layersKept;
        } else if (m_painter.BeginLayer(layer)) {
            size_t from = i;
            direct(i, end);
            m_painter.EndLayer();
            bool moved = false;
            for (size_t k = from; k < end; ++k) moved = moved || m_nextChildren[k].moved;
            // If something in the run moved while it was being painted, the layer serves this
            // frame only and is marked invalid, so the half-way picture is not laid over again.
            m_layers[layer] = {key, !moved, true};
            m_painter.DrawLayer(layer);
            ++m_layersDrawn;
        } else {
            direct(i, end);
        }
        // Runs beyond the last slot still count, which is harmless: ReleaseLayers then has nothing
        // to loop over.
        if (parts >= kLayerParts) ++layer;
        i = end;
    }
    // Slots this frame did not reach are let go, so pictures of runs that have broken up do not
    // stay in the painter.
    ReleaseLayers(layer);
    std::swap(m_children, m_nextChildren);
}

void TreeDraw::ReleaseLayers(size_t from) {
    for (size_t k = from; k < kMaxLayers; ++k) {
        if (m_layers[k].made) m_painter.ReleaseLayer(k);
        m_layers[k] = {};
    }
}

// A roll goes on only if its label was shown in the draw just before. Without this, a label
// showing 50 inside a kept layer would jump to 80 when its text changed; with it, the number rolls
// from 50. The returned values are not needed.
void TreeDraw::Keep(host::Node& node) {
    if (!node.activeSelf()) return;
    for (auto& component : node.Components()) {
        if (!component->enabled) continue;
        if (auto* fade = dynamic_cast<host::FadeIn*>(component.get())) FadeAlpha(*fade, m_time, m_draws);
        if (auto* text = dynamic_cast<host::Text*>(component.get()); text && text->rolls)
            m_rolls.Shown(text, text->text, m_time, m_draws);
    }
    for (auto& child : node.Children()) Keep(*child);
}

void TreeDraw::DrawImage(host::Node& node, const NodeParts& parts) {
    const host::Image& image = *parts.image;
    host::Color tint = Mul(image.color, TintFor(image));
    // Modifiers may set their own colours, so a transparent image that has some is still drawn.
    if (tint.a <= 0 && parts.modifiers.empty()) return;
    const host::Rect& r = node.worldRect;
    float reach = 0;
    for (auto* o : parts.outlines) reach = std::max(reach, o->distance * node.worldScale);
    // The test area grows by the widest outline: a distance of 3 at world scale 2 adds 6 on each
    // side. A rotated node skips the test, because worldRect does not account for its turn.
    if (node.rotation == 0 && !m_painter.Visible({r.x - reach, r.y - reach, r.w + 2 * reach, r.h + 2 * reach})) return;
    if (image.sprite)
        DrawSprite(node, parts, tint);
    else
        DrawPanel(node, parts, tint);
}

void TreeDraw::DrawPanel(host::Node& node, const NodeParts& parts, host::Color tint) {
    const host::Image& image = *parts.image;
    host::Rect r = node.worldRect;
    float amount = image.filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
    if (!(amount > 0)) return;
    bool radial = image.filled && image.fillMethod == host::FillMethod::Radial360;
    if (image.filled && image.fillMethod == host::FillMethod::Horizontal) r.w *= amount;
    if (image.filled && image.fillMethod == host::FillMethod::Vertical) {
        // The filled part stays at the bottom: with a height of 100 and an amount of 0.25, the top
        // moves down by 75 and 25 remain.
        r.y += r.h * (1 - amount);
        r.h *= amount;
    }
    // The button tint is already in `tint`, but the gradient's lower colour and the border come
    // straight from the image and need it applied separately.
    host::Color colorFactor = TintFor(image);
    host::Color bottom = image.gradient ? Mul(image.gradientBottom, colorFactor) : tint;
    host::Vec2 pivot = PivotOf(node);
    float scale = m_painter.Scale();
    // A soft edge of one output pixel wherever an edge is not straight along the pixel grid.
    float feather = (image.cornerRadius > 0 || node.rotation != 0) ? 1.0f / scale : 0.0f;
    auto panel = [&](const host::Rect& rect, float radius, host::Color top, host::Color low, float border,
                     host::Color borderColor) -> Mesh& {
        // Every shape shares the one scratch mesh, so a mesh must be filled before the next one is
        // made.
        return m_mesh.SetRoundedPanel({rect, radius, top, low, border, borderColor, feather, scale});
    };

    bool turned = node.rotation != 0;
    for (auto* outline : parts.outlines) {
        host::Color c = outline->color;
        c.a *= tint.a;
        float d = outline->distance * node.worldScale;
        host::Rect around = outline->shadow ? Offset(r, d, d) : host::Rect{r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d};
        float radius = outline->shadow ? image.cornerRadius : image.cornerRadius + d;
        if (!turned && m_painter.FillPanel({around, radius, c, c, 0, {}, feather > 0})) continue;
        Mesh& rim = panel(around, radius, c, c, 0, {});
        rim.Rotate(pivot, node.rotation);
        m_painter.Fill(rim);
    }

    bool plain = !radial && !image.gradient && image.cornerRadius <= 0 && image.borderWidth <= 0 && !turned &&
                 parts.modifiers.empty();
    // Outlines are already painted by now, so they do not stand in the way of this shortcut.
    if (plain) {
        // The common flat rectangle skips the triangles, which a software renderer fills slowly.
        m_painter.FillOutputRect(m_painter.ToOutput(r), tint);
        return;
    }
    float radius = image.cornerRadius * node.worldScale, border = image.borderWidth * node.worldScale;
    host::Color edge = Mul(image.borderColor, colorFactor);
    if (!radial && !turned && parts.modifiers.empty() &&
        m_painter.FillPanel({r, radius, tint, bottom, border, edge, feather > 0}))
        return;
    Mesh& mesh = radial ? m_mesh.SetRadialFill(r, amount, tint) : panel(r, radius, tint, bottom, border, edge);
    // Modifiers work on the upright shape and the turn comes after, so their result does not
    // depend on the node's rotation.
    Modify(mesh, parts.modifiers);
    mesh.Rotate(pivot, node.rotation);
    m_painter.Fill(mesh);
}

void TreeDraw::DrawSprite(host::Node& node, const NodeParts& parts, host::Color tint) {
    const host::Image& image = *parts.image;
    host::Rect r = node.worldRect;
    host::Rect out = m_painter.ToOutput(r);
    const std::string& name = image.sprite->name;
    Texture texture = m_painter.Picture(name, static_cast<int>(out.w), static_cast<int>(out.h));
    if (!texture) return;
    bool placeholder = m_painter.IsPlaceholder(texture);
    if (m_audit && placeholder) m_audit->problems.push_back({node.Path(), "placeholder for sprite '" + name + "'"});
    // The picture is fitted inside the box and centred. In a 100 by 100 box, one twice as wide as
    // it is high becomes 100 by 50, moved down 25; one half as wide as it is high becomes 50 by
    // 100, moved right 25. A placeholder fills the box instead.
    if (image.preserveAspect && r.h > 0 && !placeholder) {
        float aspect = m_painter.Aspect(name), boxAspect = r.w / r.h;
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
    // The texture area is cut by the same share as the rectangle, so a partly filled picture is
    // cropped and not squeezed. This comes after the aspect fit, so the share is of the picture
    // and not of its box.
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
        // The pivot moves with each copy, so a rotated rim keeps the same offsets around the
        // picture.
        for (auto offset : OutlineOffsets(*outline, outline->distance * node.worldScale))
            m_painter.Copy(texture, uv, Offset(r, offset.x, offset.y), c, node.rotation,
                           {pivot.x + offset.x, pivot.y + offset.y});
    }

    if (radial || !parts.modifiers.empty()) {
        Mesh& mesh = radial ? m_mesh.SetRadialFill(r, amount, tint, uv) : m_mesh.SetQuad(r, tint, uv);
        Modify(mesh, parts.modifiers);
        mesh.Rotate(pivot, node.rotation);
        m_painter.Fill(mesh, texture);
        return;
    }
    m_painter.Copy(texture, uv, r, tint, node.rotation, pivot);
}

PlacedText TreeDraw::DrawText(host::Node& node, const NodeParts& parts) {
    const host::Text& text = *parts.text;
    const std::string& shown = m_motion && text.rolls ? m_rolls.Shown(&text, text.text, m_time, m_draws) : text.text;
    // Shown hands back the label's own string unless a roll is under way, so comparing addresses
    // is enough to tell.
    if (&shown != &text.text) m_moving = true;
    host::Rect box = m_painter.ToOutput(node.worldRect);
    float k = node.worldScale * m_painter.Scale();
    int boxW = static_cast<int>(std::lround(box.w)), boxH = static_cast<int>(std::lround(box.h));
    int size = 1;
    if (text.bestFit) {
        // With limits of 18 to 40 and k at 0.5, sizes from 9 to 20 output pixels are tried. The
        // upper limit rounds down so as not to exceed the label's own, and the lower is held
        // between 1 and the upper.
        int maxPx = std::max(1, static_cast<int>(std::floor(text.bestFitMax * k)));
        int minPx = std::clamp(static_cast<int>(std::lround(text.bestFitMin * k)), 1, maxPx);
        size = m_painter.FitText(shown, boxW, boxH, minPx, maxPx, text.wrap);
    } else {
        size = std::max(1, static_cast<int>(std::lround(text.fontSize * k)));
    }
    // A caret in an empty field sits where the first letter would.
    float lineHeight = static_cast<float>(m_painter.Measure().Height(size));
    PlacedText caret{Place(box, 0, lineHeight, text.alignment), nullptr, lineHeight};
    auto endOf = [&](host::Vec2 at, const TextRun& run) {
        if (run.shape) return PlacedText{at, run.shape, lineHeight};
        // A painter that keeps no lines: the caret after the text.
        return PlacedText{{at.x + static_cast<float>(run.lastLineRight), at.y + static_cast<float>(run.lastLineTop)},
                          nullptr,
                          static_cast<float>(run.lineHeight)};
    };
    auto placed = [&](const TextRun& run) {
        return Place(box, static_cast<float>(run.width), static_cast<float>(run.height), text.alignment);
    };
    // The size is worked out before this point because even an empty field needs a caret of the
    // right height. The audit comes after it, so text that cannot be seen is not reported.
    if (shown.empty() || text.color.a <= 0 || !m_painter.Visible(node.worldRect)) return caret;
    if (m_audit) Audit(node, text, size, k, boxW, boxH);

    RunStyle style{size, text.color, text.wrap ? boxW : 0, text.alignment, false};
    TextRun run;
    for (auto* outline : parts.outlines) {
        RunStyle rimStyle = style;
        rimStyle.color = outline->color;
        rimStyle.plain = true;
        if (!m_painter.Text(shown, rimStyle, run)) continue;
        host::Vec2 at = placed(run);
        // At least one output pixel, and the offsets are rounded, so the rim does not vanish or
        // blur on a small output.
        float d = std::max(1.0f, outline->distance * k);
        for (auto offset : OutlineOffsets(*outline, d)) {
            host::Rect dst{at.x + std::round(offset.x), at.y + std::round(offset.y), static_cast<float>(run.width),
                           static_cast<float>(run.height)};
            m_painter.CopyOutput(run.texture, dst, {1, 1, 1, outline->color.a * text.color.a});
        }
    }

    if (!parts.modifiers.empty()) {
        // Modifiers set the final colour of each corner, so the letters are drawn white under them.
        RunStyle white = style;
        white.color = {1, 1, 1, 1};
        white.plain = true;
        if (!m_painter.Text(shown, white, run)) return caret;
        host::Vec2 at = placed(run);
        host::Rect dst{at.x, at.y, static_cast<float>(run.width), static_cast<float>(run.height)};
        // Modifiers work in canvas units while text is placed in output pixels, so the rectangle
        // is converted back first.
        Mesh& mesh = m_mesh.SetQuad(m_painter.ToCanvas(dst), text.color);
        Modify(mesh, parts.modifiers);
        m_painter.Fill(mesh, run.texture);
        return endOf(at, run);
    }

    if (!m_painter.Text(shown, style, run)) return caret;
    host::Vec2 at = placed(run);
    m_painter.CopyOutput(run.texture, {at.x, at.y, static_cast<float>(run.width), static_cast<float>(run.height)},
                         {1, 1, 1, text.color.a});
    return endOf(at, run);
}

void TreeDraw::Audit(const host::Node& node, const host::Text& text, int sizePx, float k, int boxW, int boxH) {
    std::string plain = host::StripMarkup(text.text);
    if (plain.find_first_not_of(" \n") == std::string::npos) return;
    // Back to canvas pixels, so the limit means the same at any output size. At k 0.5, 11 output
    // pixels are 22 and fall short of 24, while 12 are 24 and pass; the half pixel allows for
    // rounding. A label that overflows is reported for that alone.
    float canvasPx = k > 0 ? static_cast<float>(sizePx) / k : 0;
    auto quoted = [&] { return " \"" + plain + "\""; };
    if (!TextLayout::Fits(plain, sizePx, boxW, boxH, text.wrap, m_painter.Measure()))
        m_audit->problems.push_back(
            {node.Path(), "overflows its box at " + std::to_string(std::lround(canvasPx)) + " px:" + quoted()});
    else if (canvasPx + 0.5f < m_audit->minTextPx)
        m_audit->problems.push_back(
            {node.Path(), "shrunk to " + std::to_string(std::lround(canvasPx)) + " px:" + quoted()});
}

void TreeDraw::DrawCaret(const host::InputField& field, const PlacedText& placed) {
    // Fingerprint passes the same CaretOn answer into its hash, so a blink makes the number
    // change.
    if (!CaretOn(m_time)) return;
    const host::Text& text = *field.textComponent;
    m_painter.FillOutputRect(CaretBar(placed, text.text, field.CaretByte(), m_painter.Measure()), text.color);
}

void TreeDraw::Label(const host::Rect& canvas, std::string_view text, float sizePx, host::Color color,
                     host::Align alignment) {
    host::Rect box = m_painter.ToOutput(canvas);
    int size = std::max(1, static_cast<int>(std::lround(sizePx * m_painter.Scale())));
    TextRun run;
    if (!m_painter.Text(text, {size, color, static_cast<int>(std::lround(box.w)), alignment, false}, run)) return;
    host::Vec2 at = Place(box, static_cast<float>(run.width), static_cast<float>(run.height), alignment);
    m_painter.CopyOutput(run.texture, {at.x, at.y, static_cast<float>(run.width), static_cast<float>(run.height)},
                         {1, 1, 1, color.a});
}

// Returns either `text` itself or the string kept in the entry, so the result is to be used before
// the next call for this label or a Forget. Call it once per draw for a label: a second call in
// the same draw no longer sees the previous one and starts afresh.
const std::string& CounterRolls::Shown(const void* label, const std::string& text, double time, uint64_t draw) {
    // Whole numbers written as digits only (the browser's library parses no floating text).
    long long number = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [stop, ec] = std::from_chars(begin, end, number);
    // The whole string must be consumed, so "1,000", "+5" and an empty label are shown as they
    // are.
    bool whole = ec == std::errc{} && stop == end && number > -10'000'000 && number < 10'000'000;
    double value = whole ? static_cast<double>(number) : 0;
    auto [it, fresh] = m_rolls.try_emplace(label);
    Roll& roll = it->second;
    bool seen = !fresh && roll.lastDraw + 1 == draw;  // drawn last frame: the same showing
    if (!whole || !seen) {
        roll = {value, value, value, time, draw, {}};
        return text;
    }
    roll.lastDraw = draw;
    if (value != roll.to) {
        // A change in mid-roll starts from the number on screen, so the digits do not jump.
        roll.from = roll.shown;
        roll.to = value;
        roll.start = time;
    }
    double t = std::clamp((time - roll.start) / kSeconds, 0.0, 1.0);
    // Fast at first, then slowing: from 100 to 200, half the time gives 0.75 and shows 175.
    double eased = 1 - (1 - t) * (1 - t);
    roll.shown = t >= 1 ? roll.to : std::round(roll.from + (roll.to - roll.from) * eased);
    // Rounding can reach the target a little before the time is up; from then on the label counts
    // as at rest.
    if (roll.shown == value) return text;
    // Written in place: a roll under way allocates nothing.
    char digits[24];
    auto written = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(roll.shown));
    roll.text.assign(digits, written.ptr);
    return roll.text;
}

void CounterRolls::Forget(uint64_t draw) {
    // An entry last shown in draw `draw` itself is kept.
    std::erase_if(m_rolls, [&](const auto& entry) { return entry.second.lastDraw < draw; });
}

}  // namespace platform::core::draw
