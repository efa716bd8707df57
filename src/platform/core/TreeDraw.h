#pragma once

#include <array>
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

    // With motion on and a painter that keeps layers, the screen's still parts are kept as
    // layers: where the tree first branches, a run of children whose pictures did not change since
    // the last kStillFrames frames (and in which nothing faded or rolled) is drawn once into a layer and laid
    // over the output from then on, so a frame in which only the background moves redraws only
    // that. On unless told; off for an audit.
    void SetLayers(bool on) { m_layersOn = on; }
    static constexpr size_t kMaxLayers = 3;
    // Frames a part must stay the same before it is kept, and how many pictures and labels a run
    // must hold to be worth a layer: laying a whole output's layer over costs about as much as
    // drawing a screen of a hundred parts (the main menu has 90, the store 156, the character list
    // 475, the season pass 700, measured under Mesa's software GL).
    static constexpr int kStillFrames = 6;
    static constexpr size_t kLayerParts = 120;
    // How many layers the last frame drew anew, and how many it laid over as they were.
    size_t LayersDrawn() const { return m_layersDrawn; }
    size_t LayersKept() const { return m_layersKept; }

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
    // Where the tree first branches: the node whose children are kept in layers.
    host::Node* Branch(host::Node& root);
    void DrawLayered(host::Node& node, size_t depth, const Letterbox& box);
    // A node of a layer laid over as it was: its fades and rolls go on as though it were drawn.
    void Keep(host::Node& node);
    // Forgets layers `from` on, letting their pictures go.
    void ReleaseLayers(size_t from);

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

    // The branch's children as the last frame saw them.
    struct Child {
        const host::Node* node = nullptr;
        uint64_t print = 0;
        bool moved = true;  // something in it faded or rolled when it was last drawn
        int still = 0;      // frames its picture has stayed the same
        size_t parts = 0;   // pictures and labels it drew when last drawn as it is
    };
    std::vector<Child> m_children, m_nextChildren;
    struct Layer {
        uint64_t key = 0;  // what it shows: its children and their pictures, the mapping
        bool valid = false;
        bool made = false;  // the painter holds a picture for it
    };
    std::array<Layer, kMaxLayers> m_layers{};
    host::Node* m_branch = nullptr;
    const Letterbox* m_box = nullptr;
    bool m_layersOn = true;
    size_t m_layersDrawn = 0, m_layersKept = 0;
    size_t m_partsDrawn = 0;  // pictures and labels drawn so far this frame
    // The branch's children's numbers from the last fingerprint, and what it was taken of.
    std::vector<uint64_t> m_branchPrints;
    struct Printed {
        const host::Node* branch = nullptr;
        double time = -1;
        float scale = 0;
        host::Rect area{};
    } m_printed;
};

}  // namespace platform::core::draw
