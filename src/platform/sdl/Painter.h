#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "host/Math.h"
#include "platform/core/Letterbox.h"
#include "platform/core/Mesh.h"
#include "platform/core/Painter.h"
#include "platform/sdl/PanelCache.h"

namespace platform::sdl {

class SpriteCache;
class TextRenderer;

// The tree's painter on an SDL renderer: SDL's textures are the handles, pictures come from the
// sprite cache, text from the text renderer, and rounded panels from the panel cache when they
// are not turned, so a still screen costs a copy per panel instead of triangles that the software
// renderer fills slowly.
class Painter final : public core::draw::Painter {
public:
    using Texture = core::draw::Texture;

    // The caches must belong to the same SDL renderer and outlive the painter.
    Painter(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text);
    ~Painter() override;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Starts a frame at a mapping.
    void Begin(const core::Letterbox& letterbox);
    SDL_Renderer* Sdl() const { return m_renderer; }
    PanelCache& Panels() { return m_panels; }

    void Fill(const core::Mesh& mesh, Texture texture = 0) override;
    void Copy(Texture texture, const host::Rect& uv, const host::Rect& canvas, host::Color tint, float rotation = 0,
              host::Vec2 pivot = {}) override;
    void CopyOutput(Texture texture, const host::Rect& output, host::Color tint) override;
    void FillOutputRect(const host::Rect& output, host::Color color) override;
    bool FillPanel(const core::draw::PanelLook& look) override;
    // Layers are target textures laid over with premultiplied alpha; a renderer that cannot blend
    // so (SDL's software one) keeps none.
    bool BeginLayer(size_t index) override;
    void EndLayer() override;
    void DrawLayer(size_t index) override;
    void ReleaseLayer(size_t index) override;
    // Forgets the layers' pictures, for when the renderer lost its target textures.
    void DropLayers();

    Texture Picture(std::string_view name, int wantWidth, int wantHeight) override;
    bool IsPlaceholder(Texture texture) const override;
    float Aspect(std::string_view name) override;
    bool Opaque(std::string_view name) override;

    core::TextMeasure& Measure() override;
    int FitText(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap) override;
    bool Text(std::string_view text, const core::draw::RunStyle& style, core::draw::TextRun& run) override;

    // The whole of an SDL texture (or the part `source`) over a canvas rectangle, for overlays.
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const host::Rect& canvas, host::Color tint);

    static SDL_Color ToSdl(host::Color c);
    static Texture Handle(SDL_Texture* texture) { return reinterpret_cast<Texture>(texture); }
    static SDL_Texture* Sdl(Texture texture) { return reinterpret_cast<SDL_Texture*>(texture); }

private:
    void ApplyClip(const Clip* clip) override;
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const host::Rect& canvas, host::Color tint, float rotation,
              host::Vec2 pivot);

    SDL_Renderer* m_renderer;
    SpriteCache& m_sprites;
    TextRenderer& m_text;
    PanelCache m_panels;
    std::vector<SDL_Vertex> m_scratch;
    struct Layer {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    std::vector<Layer> m_layers;
    bool m_layersWork = true;  // until the renderer says it cannot make or blend them
};

}  // namespace platform::sdl
