#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "host/Math.h"
#include "host/Text.h"
#include "platform/core/Mesh.h"

namespace host {
class Button;
class FadeIn;
class Image;
class InputField;
class MeshModifier;
class Node;
class Outline;
class ScrollView;
}  // namespace host

// What the window's and the browser's tree drawing share, so both draw a node the same way: what
// a node carries, where text and rims go, how a button looks held or off, how a screen fades in
// and which full-screen picture hides what lies under it.
namespace platform::core::draw {

constexpr float kPressedScale = 0.94f;
constexpr host::Color kPressedTint{0.88f, 0.88f, 0.88f, 1};
constexpr host::Color kDisabledTint{1, 1, 1, 0.5f};
constexpr host::Color kBarColor{0.02f, 0.03f, 0.11f, 1};
constexpr double kCaretPeriod = 1.0;

// Whether a focused field's caret shows at a runtime time.
bool CaretOn(double time);

inline host::Color Mul(host::Color a, host::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
inline host::Rect Offset(const host::Rect& r, float dx, float dy) { return {r.x + dx, r.y + dy, r.w, r.h}; }
host::Vec2 PivotOf(const host::Node& node);

// Where rims and shadows go: eight directions around the text for a rim, down-right for a shadow.
struct Offsets {
    std::array<host::Vec2, 8> at{};
    size_t count = 0;
    const host::Vec2* begin() const { return at.data(); }
    const host::Vec2* end() const { return at.data() + count; }
};
Offsets OutlineOffsets(const host::Outline& outline, float distance);

void Modify(Mesh& mesh, const std::vector<host::MeshModifier*>& modifiers);

// A block's top-left corner in the box, on whole output pixels so glyphs stay sharp.
host::Vec2 Place(const host::Rect& box, float w, float h, host::Align align);

// What a node carries that drawing cares about, found in one pass over its enabled components.
struct NodeParts {
    host::Image* image = nullptr;
    host::Text* text = nullptr;
    host::Button* button = nullptr;
    host::InputField* field = nullptr;
    host::ScrollView* scroll = nullptr;
    host::FadeIn* fade = nullptr;
    std::vector<const host::Outline*> outlines;  // shadows first: they lie under rims
    std::vector<host::MeshModifier*> modifiers;

    // Refills these from `node`, keeping the buffers.
    void Read(const host::Node& node);
};

// One NodeParts for each depth of the tree, kept from frame to frame: drawing a tree whose shape
// did not change allocates none. A deque, so a parent's parts stay put while children are added.
class PartsStack {
public:
    NodeParts& At(size_t depth);

private:
    std::deque<NodeParts> m_parts;
};

// A screen fading in: the alpha to draw `fade`'s node with in draw number `draw` at `time`; 1 once
// the fade is over. A node not drawn in the last draw starts its showing anew.
float FadeAlpha(host::FadeIn& fade, double time, uint64_t draw);

// The topmost picture that hides the whole canvas, if any: what lies under it need not be drawn
// (nor its pictures loaded); the start-up logo covers every screen starting underneath it.
class CoverFinder {
public:
    // Whether a named picture has no see-through pixel; a backend that cannot tell says false.
    explicit CoverFinder(std::function<bool(std::string_view)> opaque) : m_opaque(std::move(opaque)) {}
    host::Node* Find(host::Node& root);
    bool Covers(host::Node& node);

private:
    std::function<bool(std::string_view)> m_opaque;
    NodeParts m_parts;
};

// A frame's fingerprint while a roll or a fade is under way: it changes every frame until done.
uint64_t Moving(uint64_t picture, bool moving, double time);

}  // namespace platform::core::draw
