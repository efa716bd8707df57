#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "host/Math.h"
#include "host/Text.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Painter.h"

namespace host {
class Node;
class Image;
class Text;
}  // namespace host

namespace platform::sdl {

class SpriteCache;
class TextRenderer;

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
    uint64_t Fingerprint(const host::Node& root, double time) const;
    static bool CaretOn(double time);

    // The canvas in the renderer's output as it is now.
    Letterbox Mapping() const;
    Painter& Paint() { return m_painter; }
    TextRenderer& Texts() { return m_text; }
    SpriteCache& Sprites() { return m_sprites; }

    // A single line or block of text in a canvas rectangle, for overlays drawn outside the tree.
    void DrawLabel(const host::Rect& canvas, std::string_view text, float sizePx, host::Color color,
                   host::Align alignment = host::Align::Center);

    static constexpr host::Color kBarColor{0.02f, 0.03f, 0.11f, 1};

private:
    struct Parts;
    bool CoversCanvas(host::Node& node);
    host::Node* FindCover(host::Node& node);
    void DrawNode(host::Node& node);
    void DrawImage(host::Node& node, const Parts& parts);
    void DrawPanel(host::Node& node, const Parts& parts, host::Color tint);
    void DrawSprite(host::Node& node, const Parts& parts, host::Color tint);
    // Returns where a caret after the text goes, in output pixels: x, y of the last line's top,
    // and its height.
    SDL_FRect DrawText(host::Node& node, const Parts& parts);
    void DrawCaret(const host::Text& text, SDL_FRect end);
    host::Color TintFor(const host::Image& image) const;

    SDL_Renderer* m_renderer;
    SpriteCache& m_sprites;
    TextRenderer& m_text;
    Painter m_painter;
    double m_time = 0;
    host::Node* m_cover = nullptr;  // this frame's topmost picture hiding the whole canvas
    bool m_covered = false;         // drawing what lies under it
    // Images whose look a button on the way down changes, with the colour to multiply by.
    std::vector<std::pair<const host::Image*, host::Color>> m_tints;
    std::vector<const host::Text*> m_carets;
};

}  // namespace platform::sdl
