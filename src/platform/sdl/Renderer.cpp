#include "platform/sdl/Renderer.h"

#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"

namespace platform::sdl {

Renderer::Renderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text)
    : m_renderer(renderer), m_sprites(sprites), m_text(text), m_painter(renderer, sprites, text), m_tree(m_painter) {}

core::Letterbox Renderer::Mapping() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return core::Letterbox(static_cast<float>(w), static_cast<float>(h));
}

void Renderer::Draw(host::Node& root, double time) {
    m_text.Sweep(static_cast<double>(SDL_GetTicks64()) / 1000.0);
    core::Letterbox box = Mapping();
    // A composed frame draws only what changed; the walk's layers would only add to that.
    bool composing = m_painter.StartComposing();
    m_tree.SetLayers(m_layers && !composing);
    auto walk = [&] {
        m_painter.Begin(box);
        SDL_Color bar = Painter::ToSdl(kBarColor);
        m_painter.Clear({bar.r, bar.g, bar.b, 255});
        m_tree.Draw(root, box, time);
    };
    walk();
    // A picture it noted was let go on the way (loaded again larger, or pushed out of a cache):
    // drawn again directly, once.
    if (composing && !m_painter.FinishComposing()) walk();
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

uint64_t Renderer::Fingerprint(host::Node& root, double time) { return m_tree.Fingerprint(root, Mapping(), time); }

bool Renderer::CaretOn(double time) { return core::draw::CaretOn(time); }

void Renderer::DrawLabel(const host::Rect& canvas, std::string_view text, float sizePx, host::Color color,
                         host::Align alignment) {
    m_tree.Label(canvas, text, sizePx, color, alignment);
}

}  // namespace platform::sdl
