#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/Math.h"
#include "host/Text.h"
#include "platform/core/DrawKit.h"
#include "platform/core/Letterbox.h"
#include "platform/core/Painter.h"

namespace host {
class Image;
class InputField;
class Node;
class Text;
}  // namespace host

namespace platform::core::draw {

// Counters that roll: a label's whole number, when it changes while the label stays on screen,
// moves from what was shown to the new value over kSeconds, easing out. Anything that is not a
// whole number below ten million shows as it is, and so does a label just shown.
class CounterRolls {
public:
    static constexpr double kSeconds = 0.3;
    // What to draw for `label` (any stable key) holding `text`, in draw number `draw` at `time`.
    const std::string& Shown(const void* label, const std::string& text, double time, uint64_t draw);
    // Forgets labels not drawn since `draw`.
    void Forget(uint64_t draw);
    size_t Size() const { return m_rolls.size(); }

private:
    struct Roll {
        double from = 0, to = 0, shown = 0;
        double start = 0;
        uint64_t lastDraw = 0;
        std::string text;
    };
    std::unordered_map<const void*, Roll> m_rolls;
};

// What a frame drew that a player could not read: labels that do not fit their box even at their
// smallest size or are drawn smaller than `minTextPx` (canvas pixels), and pictures drawn as the
// placeholder. Only what is on screen counts: hidden, transparent or clipped things are skipped.
struct DrawAudit {
    float minTextPx = 24;  // 12 px in the 540 x 960 window
    struct Problem {
        std::string path;
        std::string what;
    };
    std::vector<Problem> problems;
};

// Draws a laid-out screen tree (Runtime::Layout has filled every worldRect) through a painter, the
// same for every backend: parents before children, siblings in order, hidden subtrees skipped,
// scroll views clipping what they hold, and nothing under the topmost picture that hides the whole
// canvas. Buttons draw their own states: a held button shrinks with everything on it and darkens
// its graphic; one that is not interactable shows its graphic at half strength.
class TreeDraw {
public:
    // The painter must outlive the walk.
    explicit TreeDraw(Painter& painter);

    // One frame's tree, onto a painter started at `box` and cleared: the canvas black, then the
    // tree. `time` (the runtime's) makes a focused field's caret blink and motion move, so a shot
    // at a given game time always looks the same.
    void Draw(host::Node& root, const Letterbox& box, double time);

    // A number that changes whenever anything Draw would show changes, and every frame while a
    // roll or a fade is under way: equal numbers mean the frame would come out as the last one did.
    uint64_t Fingerprint(host::Node& root, const Letterbox& box, double time);

    // A single line or block of text in a canvas rectangle, for overlays drawn outside the tree.
    void Label(const host::Rect& canvas, std::string_view text, float sizePx, host::Color color,
               host::Align alignment = host::Align::Center);

    // Motion for a player: counters roll to new values, screens fade in. Off for shots, which show
    // each frame exactly as the tree says.
    void SetMotion(bool on) { m_motion = on; }
    // Collects the problems of the frames drawn while set; null stops.
    void SetAudit(DrawAudit* audit) { m_audit = audit; }
    const CounterRolls& Rolls() const { return m_rolls; }

private:
    void DrawNode(host::Node& node, size_t depth);
    void DrawImage(host::Node& node, const NodeParts& parts);
    void DrawPanel(host::Node& node, const NodeParts& parts, host::Color tint);
    void DrawSprite(host::Node& node, const NodeParts& parts, host::Color tint);
    // Where the text's block went, for a caret.
    PlacedText DrawText(host::Node& node, const NodeParts& parts);
    void Audit(const host::Node& node, const host::Text& text, int sizePx, float k, int boxW, int boxH);
    // The caret of a focused field, where its caret is in the text (TextCache's CaretBar).
    void DrawCaret(const host::InputField& field, const PlacedText& placed);
    host::Color TintFor(const host::Image& image) const;

    Painter& m_painter;
    double m_time = 0;
    host::Node* m_cover = nullptr;  // this frame's topmost picture hiding the whole canvas
    bool m_covered = false;         // drawing what lies under it
    // Images whose look a button on the way down changes, with the colour to multiply by.
    std::vector<std::pair<const host::Image*, host::Color>> m_tints;
    std::vector<const host::InputField*> m_carets;
    DrawAudit* m_audit = nullptr;
    bool m_motion = false;
    bool m_moving = false;  // the last frame drawn had a roll or a fade under way
    uint64_t m_draws = 0;
    CounterRolls m_rolls;
    CoverFinder m_covers;
    PartsStack m_parts;
    Mesh m_mesh;  // the scratch every shape of a frame is made in
};

}  // namespace platform::core::draw
