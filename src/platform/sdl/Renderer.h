#pragma once

#include <cstdint>
#include <string_view>

#include <SDL.h>

#include "host/Math.h"
#include "host/Text.h"
#include "platform/core/DrawKit.h"
#include "platform/core/Letterbox.h"
#include "platform/core/TreeDraw.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/PanelCache.h"

namespace host {
class Node;
}

namespace platform::sdl {

class SpriteCache;
class TextRenderer;

using core::draw::CounterRolls;
using core::draw::DrawAudit;

// Draws a laid-out screen tree onto one SDL renderer: the bars, the canvas letterboxed into the
// output, and the tree as core::draw::TreeDraw walks it, through this renderer's painter.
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
    PanelCache& Panels() { return m_painter.Panels(); }

    // A single line or block of text in a canvas rectangle, for overlays drawn outside the tree.
    void DrawLabel(const host::Rect& canvas, std::string_view text, float sizePx, host::Color color,
                   host::Align alignment = host::Align::Center);

    // Motion for a player's window: counters roll to new values, screens fade in. Off for shots,
    // which show each frame exactly as the tree says.
    void SetMotion(bool on) { m_tree.SetMotion(on); }

    // Still parts of the screen kept as layers where the renderer can and does not compose (on
    // unless told).
    void SetLayers(bool on) { m_layers = on; }
    // Frames composed where the renderer can (Painter::StartComposing; on unless told).
    void SetComposing(bool on) { m_painter.SetComposing(on); }
    const core::draw::TreeDraw& Tree() const { return m_tree; }

    // Collects the problems of the frames drawn while set; null stops.
    void SetAudit(DrawAudit* audit) { m_tree.SetAudit(audit); }

    static constexpr host::Color kBarColor = core::draw::kBarColor;

private:
    SDL_Renderer* m_renderer;
    SpriteCache& m_sprites;
    TextRenderer& m_text;
    Painter m_painter;
    core::draw::TreeDraw m_tree;
    bool m_layers = true;
};

}  // namespace platform::sdl
