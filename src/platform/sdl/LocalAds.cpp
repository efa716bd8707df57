/*
 * Feeds SDL's events to the advertising overlay and draws it with the SDL renderer. While the
 * overlay shows, HandleEvent takes the listed input events, though only a left press or the Escape
 * or back key acts on it. Draw wraps the renderer in a canvas adapter that lives for that one
 * call.
 */
#include "platform/sdl/LocalAds.h"

#include "platform/core/Letterbox.h"
#include "platform/core/Mesh.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SpriteCache.h"

namespace platform::sdl {

namespace {

class RendererCanvas final : public core::OverlayCanvas {
public:
    explicit RendererCanvas(Renderer& renderer) : m_renderer(renderer) {}
    float Scale() const override { return m_renderer.Paint().Scale(); }
    void Fill(const core::Mesh& mesh) override { m_renderer.Paint().Fill(mesh); }
    void Picture(std::string_view sprite, const host::Rect& canvas, host::Color tint) override {
        // The sprite is requested at its size in output pixels, cut to whole numbers: 33 canvas
        // units at scale 1.5 give 49. With no texture, nothing is drawn.
        const int w = static_cast<int>(canvas.w * Scale()), h = static_cast<int>(canvas.h * Scale());
        if (SDL_Texture* texture = m_renderer.Sprites().Get(sprite, w, h))
            m_renderer.Paint().Copy(texture, nullptr, canvas, tint);
    }
    void Label(const host::Rect& canvas, std::string_view text, float sizePx, host::Color color) override {
        m_renderer.DrawLabel(canvas, text, sizePx, color);
    }

private:
    Renderer& m_renderer;
};

}  // namespace

bool LocalAds::HandleEvent(const SDL_Event& event, const core::Letterbox& window) {
    if (!Showing()) return false;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            TapAt(window.ToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
        return true;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) Close();
        return true;
    // These do nothing to the overlay but still count as taken, so the caller can keep them from
    // the game.
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
        return true;
    default:
        return false;
    }
}

void LocalAds::Draw(Renderer& renderer) const {
    RendererCanvas canvas(renderer);
    AdOverlay::Draw(canvas);
}

}  // namespace platform::sdl
