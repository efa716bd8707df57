/*
 * Supplies tree drawing with per-node values: where a pivot, a text block and rim copies lie,
 * which components matter, how far a fade has come and which node hides the canvas.
 * NodeParts::Read sorts a node's enabled components into slots; Modify takes the modifiers it
 * gathered, and CoverFinder reads each candidate into one NodeParts of its own. State that lasts
 * between calls sits in the FadeIn component, in PartsStack and in CoverFinder.
 */
#include "platform/core/DrawKit.h"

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

namespace platform::core::draw {

namespace {

enum class Horizontal { Left, Centre, Right };
enum class Vertical { Top, Middle, Bottom };

// Splits the nine-way alignment into one axis, so Place can handle x and y apart; values not
// listed, such as Top and Bottom, fall to Centre.
Horizontal HorizontalOf(host::Align a) {
    switch (a) {
    case host::Align::TopLeft:
    case host::Align::Left:
    case host::Align::BottomLeft:
        return Horizontal::Left;
    case host::Align::TopRight:
    case host::Align::Right:
    case host::Align::BottomRight:
        return Horizontal::Right;
    default:
        return Horizontal::Centre;
    }
}

Vertical VerticalOf(host::Align a) {
    switch (a) {
    case host::Align::TopLeft:
    case host::Align::Top:
    case host::Align::TopRight:
        return Vertical::Top;
    case host::Align::BottomLeft:
    case host::Align::Bottom:
    case host::Align::BottomRight:
        return Vertical::Bottom;
    default:
        return Vertical::Middle;
    }
}

}  // namespace

// On for the first half of each period: with a period of 1 s, time 3.2 leaves 0.2 and shows the
// caret, 3.7 leaves 0.7 and hides it.
bool CaretOn(double time) { return std::fmod(time, kCaretPeriod) < kCaretPeriod / 2; }

// The pivot's y counts up from the bottom edge while the rectangle's y grows downwards, hence the
// 1 - y: with r.y 100, r.h 200 and pivot.y 0.25 the result is 100 + 0.75 * 200 = 250.
host::Vec2 PivotOf(const host::Node& node) {
    const host::Rect& r = node.worldRect;
    return {r.x + node.rect().pivot.x * r.w, r.y + (1 - node.rect().pivot.y) * r.h};
}

Offsets OutlineOffsets(const host::Outline& outline, float distance) {
    if (outline.shadow) return {{{{distance, distance}}}, 1};
    // 0.7071 is 1/√2, so the diagonal copies lie as far from the text as the straight ones and the
    // rim is evenly thick.
    float d = distance, e = distance * 0.7071f;
    return {{{{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-e, -e}, {e, -e}, {-e, e}, {e, e}}}, 8};
}

void Modify(Mesh& mesh, const std::vector<host::MeshModifier*>& modifiers) {
    if (modifiers.empty()) return;
    host::VertexStream stream(mesh.vertices);
    // Modifiers run in component order on one shared stream, so each works on what the one before
    // it left.
    for (auto* m : modifiers) m->ModifyMesh(stream);
}

// A block larger than its box gets a negative margin: centred it sticks out on both sides,
// right-aligned on the left.
host::Vec2 Place(const host::Rect& box, float w, float h, host::Align align) {
    float x = box.x, y = box.y;
    switch (HorizontalOf(align)) {
    case Horizontal::Left:
        break;
    case Horizontal::Centre:
        x += (box.w - w) / 2;
        break;
    case Horizontal::Right:
        x += box.w - w;
        break;
    }
    switch (VerticalOf(align)) {
    case Vertical::Top:
        break;
    case Vertical::Middle:
        y += (box.h - h) / 2;
        break;
    case Vertical::Bottom:
        y += box.h - h;
        break;
    }
    // Rounding comes last, after both margins: box.x 10 and box.w 100 with w 31 centred gives
    // 44.5, which becomes 45.
    return {std::round(x), std::round(y)};
}

void NodeParts::Read(const host::Node& node) {
    image = nullptr;
    text = nullptr;
    button = nullptr;
    field = nullptr;
    scroll = nullptr;
    fade = nullptr;
    outlines.clear();
    modifiers.clear();
    for (auto& component : node.Components()) {
        host::Component* c = component.get();
        if (!c->enabled) continue;
        // The first enabled component of a type wins the slot and later ones are ignored, while
        // outlines and modifiers collect them all.
        if (!image) image = dynamic_cast<host::Image*>(c);
        if (!text) text = dynamic_cast<host::Text*>(c);
        if (!button) button = dynamic_cast<host::Button*>(c);
        if (!field) field = dynamic_cast<host::InputField*>(c);
        if (!scroll) scroll = dynamic_cast<host::ScrollView*>(c);
        if (!fade) fade = dynamic_cast<host::FadeIn*>(c);
        if (auto* o = dynamic_cast<const host::Outline*>(c)) outlines.push_back(o);
        if (auto* m = dynamic_cast<host::MeshModifier*>(c)) modifiers.push_back(m);
    }
    // Shadows before rims, each kind in its own order; by hand, since std::stable_sort takes a buffer.
    for (size_t i = 1; i < outlines.size(); ++i)
        for (size_t j = i; j > 0 && outlines[j]->shadow && !outlines[j - 1]->shadow; --j)
            std::swap(outlines[j], outlines[j - 1]);
}

NodeParts& PartsStack::At(size_t depth) {
    while (m_parts.size() <= depth) m_parts.emplace_back();
    return m_parts[depth];
}

float FadeAlpha(host::FadeIn& fade, double time, uint64_t draw) {
    // Not drawn in the last draw (or never): shown anew.
    if (fade.lastDraw == 0 || fade.lastDraw + 1 != draw) fade.shownAt = time;
    // Call this once per draw for each fade: a second call with the same number fails the lastDraw
    // + 1 test and restarts the fade. Draw numbers start at 1, since 0 means never drawn.
    fade.lastDraw = draw;
    // With seconds 0.5 and shownAt 10.0, time 10.2 gives 0.4; a duration of zero or less is fully
    // shown at once.
    float t = fade.seconds > 0 ? static_cast<float>((time - fade.shownAt) / fade.seconds) : 1.0f;
    return std::min(t, 1.0f);
}

bool CoverFinder::Covers(host::Node& node) {
    const host::Rect& r = node.worldRect;
    if (node.rotation != 0 || r.x > 0 || r.y > 0 || r.x + r.w < host::kCanvasWidth || r.y + r.h < host::kCanvasHeight)
        return false;
    // Overwrites the shared m_parts; Find can recurse all the same, because nothing from it is
    // used after Covers returns.
    m_parts.Read(node);
    const host::Image* image = m_parts.image;
    if (!image || m_parts.button || !m_parts.modifiers.empty() || image->color.a < 1) return false;
    // A radial fill is refused even at full amount; other fills pass only when complete.
    if (image->filled && (image->fillMethod == host::FillMethod::Radial360 || image->fillAmount < 1)) return false;
    // Without a sprite the colour alone decides: rounded corners would leave gaps, and a gradient
    // needs its bottom colour opaque too, as only image->color was tested above.
    if (!image->sprite) return image->cornerRadius <= 0 && (!image->gradient || image->gradientBottom.a >= 1);
    if (image->preserveAspect) return false;
    // An empty m_opaque counts as "cannot tell"; calling it would throw.
    return m_opaque && m_opaque(image->sprite->name);
}

host::Node* CoverFinder::Find(host::Node& node) {
    if (!node.activeSelf()) return nullptr;
    // Under a button or a scroll view a picture may be shrunk or clipped; it hides nothing for sure.
    for (auto& component : node.Components())
        if (component->enabled &&
            (dynamic_cast<host::Button*>(component.get()) || dynamic_cast<host::ScrollView*>(component.get())))
            return Covers(node) ? &node : nullptr;
    // The walk goes node first, then children in order, and the last match wins, so a covering
    // child replaces its parent and a later sibling an earlier one.
    host::Node* cover = Covers(node) ? &node : nullptr;
    for (auto& child : node.Children())
        if (host::Node* found = Find(*child)) cover = found;
    return cover;
}

uint64_t Moving(uint64_t picture, bool moving, double time) {
    // The odd multiplier maps different time hashes to different products, so with an unchanged
    // picture the result still differs from frame to frame.
    return moving ? picture ^ std::hash<double>{}(time)*0x9e3779b97f4a7c15ull : picture;
}

}  // namespace platform::core::draw
