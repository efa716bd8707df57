#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"

namespace platform::sdl {

namespace {

Uint8 Channel(float v) {
    if (!(v > 0)) return 0;  // NaN draws as nothing rather than as garbage
    return static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255));
}

void SetTint(SDL_Texture* texture, host::Color tint, float alpha) {
    tint.a *= alpha;
    SDL_Color c = Painter::ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace

SDL_Color Painter::ToSdl(host::Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Painter::Painter(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text)
    : m_renderer(renderer), m_sprites(sprites), m_text(text), m_panels(renderer) {}

Painter::~Painter() { DropLayers(); }

void Painter::DropLayers() {
    for (Layer& layer : m_layers)
        if (layer.texture) SDL_DestroyTexture(layer.texture);
    m_layers.clear();
}

bool Painter::BeginLayer(size_t index) {
    if (!m_layersWork) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (m_layers.size() <= index) m_layers.resize(index + 1);
    Layer& layer = m_layers[index];
    if (!layer.texture || layer.width != w || layer.height != h) {
        if (layer.texture) SDL_DestroyTexture(layer.texture);
        layer = {SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h), w, h};
        // Drawn into a transparent target with the usual blending, colours come out multiplied
        // by their alpha: laid over, they are added as they are.
        SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        if (!layer.texture || SDL_SetTextureBlendMode(layer.texture, premultiplied) != 0) {
            m_layersWork = false;
            DropLayers();
            return false;
        }
    }
    if (SDL_SetRenderTarget(m_renderer, layer.texture) != 0) {
        m_layersWork = false;
        DropLayers();
        return false;
    }
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    ReapplyClip();
    return true;
}

void Painter::EndLayer() {
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    ReapplyClip();
}

void Painter::DrawLayer(size_t index) {
    if (index >= m_layers.size() || !m_layers[index].texture) return;
    SDL_RenderCopy(m_renderer, m_layers[index].texture, nullptr, nullptr);
}

void Painter::ReleaseLayer(size_t index) {
    if (index >= m_layers.size() || !m_layers[index].texture) return;
    SDL_DestroyTexture(m_layers[index].texture);
    m_layers[index] = {};
}

void Painter::Begin(const core::Letterbox& letterbox) {
    Start(letterbox);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void Painter::ApplyClip(const Clip* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    SDL_Rect r{clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0};
    SDL_RenderSetClipRect(m_renderer, &r);
}

void Painter::Fill(const core::Mesh& mesh, Texture handle) {
    if (mesh.Empty()) return;
    m_scratch.resize(mesh.vertices.size());
    float alpha = Alpha();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const host::Vertex& v = mesh.vertices[i];
        host::Vec2 p = ToOutput(v.position);
        host::Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : host::Vec2{};
        host::Color c = v.color;
        c.a *= alpha;
        m_scratch[i] = {{p.x, p.y}, ToSdl(c), {uv.x, uv.y}};
    }
    SDL_Texture* texture = Sdl(handle);
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(m_renderer, texture, m_scratch.data(), static_cast<int>(m_scratch.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

void Painter::Copy(Texture handle, const host::Rect& uv, const host::Rect& canvas, host::Color tint, float rotation,
                   host::Vec2 pivot) {
    SDL_Texture* texture = Sdl(handle);
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect source{static_cast<int>(std::lround(uv.x * static_cast<float>(tw))),
                    static_cast<int>(std::lround(uv.y * static_cast<float>(th))),
                    std::max(1, static_cast<int>(std::lround(uv.w * static_cast<float>(tw)))),
                    std::max(1, static_cast<int>(std::lround(uv.h * static_cast<float>(th))))};
    Copy(texture, &source, canvas, tint, rotation, pivot);
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect* source, const host::Rect& canvas, host::Color tint) {
    Copy(texture, source, canvas, tint, 0, {});
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect* source, const host::Rect& canvas, host::Color tint,
                   float rotation, host::Vec2 pivot) {
    if (!texture) return;
    host::Rect o = ToOutput(canvas);
    SDL_FRect dst{o.x, o.y, o.w, o.h};
    SetTint(texture, tint, Alpha());
    if (rotation == 0) {
        SDL_RenderCopyF(m_renderer, texture, source, &dst);
        return;
    }
    host::Vec2 p = ToOutput(pivot);
    SDL_FPoint centre{p.x - o.x, p.y - o.y};
    // SDL turns clockwise; the tree's rotation is counter-clockwise.
    SDL_RenderCopyExF(m_renderer, texture, source, &dst, -rotation, &centre, SDL_FLIP_NONE);
}

void Painter::CopyOutput(Texture handle, const host::Rect& output, host::Color tint) {
    SDL_Texture* texture = Sdl(handle);
    if (!texture) return;
    SetTint(texture, tint, Alpha());
    SDL_FRect dst{output.x, output.y, output.w, output.h};
    SDL_RenderCopyF(m_renderer, texture, nullptr, &dst);
}

void Painter::FillOutputRect(const host::Rect& output, host::Color color) {
    color.a *= Alpha();
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_FRect dst{output.x, output.y, output.w, output.h};
    SDL_RenderFillRectF(m_renderer, &dst);
}

bool Painter::FillPanel(const core::draw::PanelLook& panel) {
    // On whole output pixels, so one texture serves the panel wherever it is; the edges move by
    // less than half a pixel.
    host::Rect o = ToOutput(panel.rect);
    float x0 = std::round(o.x), y0 = std::round(o.y);
    float x1 = std::round(o.x + o.w), y1 = std::round(o.y + o.h);
    if (!(x1 > x0) || !(y1 > y0)) return false;
    // The strongest alpha is applied as the texture is drawn, not baked into it.
    bool bordered = panel.border > 0;
    float alpha = std::max({panel.top.a, panel.bottom.a, bordered ? panel.edge.a : 0.0f});
    if (!(alpha > 0)) return true;
    auto solid = [&](host::Color c) { return ToSdl({c.r, c.g, c.b, c.a / alpha}); };
    float scale = Scale();
    PanelCache::Look look{static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0),
                          std::max(0.0f, panel.radius * scale),
                          std::max(0.0f, panel.border * scale),
                          panel.feather,
                          solid(panel.top),
                          solid(panel.bottom),
                          bordered ? solid(panel.edge) : SDL_Color{}};
    PanelCache::Panel texture = m_panels.Get(look);
    if (!texture.texture) return false;
    float pad = static_cast<float>(PanelCache::Pad(look));
    SetTint(texture.texture, {1, 1, 1, alpha}, Alpha());
    PanelCache::Draw(m_renderer, texture, {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad});
    return true;
}

Painter::Texture Painter::Picture(std::string_view name, int wantWidth, int wantHeight) {
    return Handle(m_sprites.Get(name, wantWidth, wantHeight));
}

bool Painter::IsPlaceholder(Texture texture) const { return m_sprites.IsPlaceholder(Sdl(texture)); }

float Painter::Aspect(std::string_view name) { return m_sprites.Aspect(name); }

bool Painter::Opaque(std::string_view name) { return m_sprites.Opaque(name); }

core::TextMeasure& Painter::Measure() { return m_text; }

int Painter::FitText(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap) {
    return m_text.FitSize(text, boxWidth, boxHeight, minPx, maxPx, wrap);
}

bool Painter::Text(std::string_view text, const core::draw::RunStyle& style, core::draw::TextRun& run) {
    const TextBlock* block = m_text.Block(text, style);
    if (!block) return false;
    run = {Handle(block->texture), block->width,      block->height, block->lastLineRight,
           block->lastLineTop,     block->lineHeight, block};
    return true;
}

}  // namespace platform::sdl
