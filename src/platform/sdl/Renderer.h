#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "host/Math.h"
#include "host/Text.h"
#include "platform/core/DrawKit.h"
#include "platform/core/Letterbox.h"
#include "platform/core/TextCache.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/PanelCache.h"

namespace host {
class InputField;
class Node;
class Image;
class Text;
}  // namespace host

namespace platform::sdl {

class SpriteCache;
class TextRenderer;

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

// Draws a laid-out screen tree (Runtime::Layout has filled every worldRect) onto one SDL renderer:
// the canvas letterboxed into the output, parents before children, siblings in order, hidden
// subtrees skipped, scroll views clipping what they hold. Buttons draw their own states: a held
// button shrinks with everything on it and darkens its graphic; one that is not interactable
// shows its graphic at half strength.
class Renderer {
public:
    // The caches must belong to the same SDL renderer and outlive this one.
    Renderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text);

    // One frame: bars, the canvas, the tree. `time` (the runtime's) makes a focused field's caret
    // blink, so a shot at a given game time always looks the same.
    void Draw(host::Node& root, double time);

    // A number that changes whenever anything Draw would show changes: the tree's shown nodes, their
    // places, pictures, texts, colours and states, a blinking caret, the output's size. Equal
    // numbers mean the frame would come out as the last one did, so it need not be drawn.
    uint64_t Fingerprint(host::Node& root, double time);
    static bool CaretOn(double time);

    // The canvas in the renderer's output as it is now.
    core::Letterbox Mapping() const;
    Painter& Paint() { return m_painter; }
    TextRenderer& Texts() { return m_text; }
    SpriteCache& Sprites() { return m_sprites; }
    PanelCache& Panels() { return m_panels; }

    // A single line or block of text in a canvas rectangle, for overlays drawn outside the tree.
    void DrawLabel(const host::Rect& canvas, std::string_view text, float sizePx, host::Color color,
                   host::Align alignment = host::Align::Center);

    // Motion for a player's window: counters roll to new values, screens fade in. Off for shots,
    // which show each frame exactly as the tree says.
    void SetMotion(bool on) { m_motion = on; }

    // Collects the problems of the frames drawn while set; null stops.
    void SetAudit(DrawAudit* audit) { m_audit = audit; }

    static constexpr host::Color kBarColor = core::draw::kBarColor;

private:
    using Parts = core::draw::NodeParts;
    void DrawNode(host::Node& node, size_t depth);
    void DrawImage(host::Node& node, const Parts& parts);
    void DrawPanel(host::Node& node, const Parts& parts, host::Color tint);
    // A panel that is not turned, from the cache; false when it must be drawn as geometry.
    bool CopyPanel(const host::Rect& canvas, float radius, host::Color top, host::Color bottom, float border,
                   host::Color edge, bool feather);
    void DrawSprite(host::Node& node, const Parts& parts, host::Color tint);
    // Returns where the block went, for a caret.
    core::PlacedText DrawText(host::Node& node, const Parts& parts);
    void Audit(const host::Node& node, const host::Text& text, int sizePx, float k, int boxW, int boxH);
    // The caret of a focused field, where its caret is in the text.
    void DrawCaret(const host::InputField& field, const core::PlacedText& placed);
    host::Color TintFor(const host::Image& image) const;

    SDL_Renderer* m_renderer;
    SpriteCache& m_sprites;
    TextRenderer& m_text;
    Painter m_painter;
    PanelCache m_panels;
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
    core::draw::CoverFinder m_covers;
    core::draw::PartsStack m_parts;
};

}  // namespace platform::sdl
