#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "host/Math.h"
#include "platform/core/Changes.h"
#include "platform/core/Letterbox.h"
#include "platform/core/Mesh.h"
#include "platform/core/Painter.h"
#include "platform/sdl/PanelCache.h"
#include "platform/sdl/PictureShape.h"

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
    // The whole output in one colour (the bars).
    void Clear(SDL_Color color);

    // Composing, on a renderer that can draw into textures and is not SDL's software one (whose
    // shots stay as they are): the frame is drawn into one kept picture of the output. Between
    // StartComposing and FinishComposing the walk's drawing is only noted; the notes are compared
    // with the last frame's, the rectangles where anything differs are drawn again from them
    // (clipped to those rectangles, so the rest is not touched) and the picture is copied out, so
    // a frame in which a few small things move costs little more than that copy. A pixel outside
    // the rectangles had the same drawing over it, in the same order, in both frames.
    // StartComposing is false when this frame draws directly; FinishComposing is false when a
    // picture the notes hold was let go meanwhile, and the frame must be drawn again directly.
    void SetComposing(bool on) { m_composeOn = on; }
    // Composing in place where the window system allows it (on unless told, before the first frame).
    void SetPartialPresent(bool on) { m_partialOn = on; }
    bool Composes();
    bool StartComposing();
    bool FinishComposing();
    // The output pixels the last composed frame drew again (all of them for a full redraw).
    size_t ComposedPixels() const { return m_composedPixels; }
    // Shows the frame: where the window system can show part of a frame and keeps what was drawn
    // (GLX's copy of a part of the back buffer), the composed frame is drawn in place and only
    // its changed rectangles are shown; anywhere else the output is presented as usual.
    void Present();
    // After a resize the first frames are presented whole, so they must be drawn even on a still
    // screen.
    bool WantsFrame() const { return m_swaps > 0; }
    // The window lost what it showed (exposed, resized, restored): the next frame is drawn and
    // shown whole.
    void LostPicture();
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
    bool HasLayer(size_t index) const override { return index < m_layers.size() && m_layers[index].texture; }
    void ReleaseLayer(size_t index) override;
    // Forgets the layers' and the composed picture, for when the renderer lost its target textures.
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
    // One drawing call as the walk made it, in output pixels with everything applied.
    struct Op {
        enum class Kind : uint8_t { Geometry, Copy, Fill, Clear } kind = Kind::Fill;
        SDL_Texture* texture = nullptr;
        SDL_Color color{};  // the texture's colour and alpha, or the fill's
        bool whole = true;  // no source rectangle
        SDL_Rect source{};
        SDL_FRect dest{};
        double angle = 0;
        SDL_FPoint centre{};
        uint32_t firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;
        bool clipped = false;
        SDL_Rect clip{};
        SDL_Rect bounds{};  // every output pixel it may touch
        uint64_t print = 0;
        bool shaped = false;  // where its texture shows and hides is known:
        PictureShape shape;
    };
    void Note(Op& op);
    void Issue(const Op& op);
    void ApplySdlClip(const SDL_Rect* clip);
    // A number for a texture that no later texture shares, even one made at the same address;
    // `opaque` is noted with it the first time it is seen.
    uint64_t Identity(SDL_Texture* texture, bool opaque = false);
    // The output pixels the call paints over, hiding what was drawn before (may be empty).
    SDL_Rect Hides(const Op& op);
    // Where a copy's texture shows, in output pixels before turning.
    SDL_FRect Shows(const Op& op) const;
    uint64_t Released() const;

    void ApplyClip(const Clip* clip) override;
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const host::Rect& canvas, host::Color tint, float rotation,
              host::Vec2 pivot);

    SDL_Renderer* m_renderer;
    SpriteCache& m_sprites;
    TextRenderer& m_text;
    PanelCache m_panels;
    struct Layer {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    std::vector<Layer> m_layers;
    bool m_layersWork = true;  // until the renderer says it cannot make or blend them

    // Shows parts of the back buffer without touching it (X11 with GLX's copy of a sub-buffer).
    class PartialPresent {
    public:
        PartialPresent() = default;
        static std::unique_ptr<PartialPresent> Find(SDL_Renderer* renderer);
        // A rectangle of the back buffer, in its own rows (counted from the bottom).
        void Show(int x, int y, int w, int h) const;

    private:
        using Copy = void (*)(void*, unsigned long, int, int, int, int);
        void* m_display = nullptr;
        unsigned long m_drawable = 0;
        Copy m_copy = nullptr;
    };
    std::unique_ptr<PartialPresent> m_partial;
    bool m_presentAll = true;
    bool m_composeOn = true;
    bool m_partialOn = true;
    int m_composes = -1;  // whether the renderer can: unknown, no, yes
    bool m_noting = false;
    bool m_replaying = false;
    SDL_Texture* m_frame = nullptr;  // the composed output
    int m_frameW = 0, m_frameH = 0;
    static constexpr int kSwapsAfterResize = 3;
    int m_bufferW = 0, m_bufferH = 0;  // the window's size at the last swap
    int m_swaps = 0;                   // frames still to be swapped whole
    bool m_frameValid = false;         // it shows the frame m_last describes
    std::vector<Op> m_ops;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<core::draw::DrawnPart> m_last, m_now;  // the composed frame's drawing, this frame's
    core::draw::Changes m_changes;
    std::vector<SDL_Rect> m_dirty;
    std::vector<core::draw::Piece> m_pieces;  // how the rectangles are drawn again
    bool m_clipped = false;
    SDL_Rect m_clip{};
    uint64_t m_releasedAtStart = 0;
    uint64_t m_nextIdentity = 1;
    size_t m_composedPixels = 0;
};

}  // namespace platform::sdl
