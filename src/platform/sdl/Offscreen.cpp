/*
 * Draws the game into a surface in memory, with no window, to save it as a PNG, read single pixels
 * or get a fingerprint of the frame. Build makes the chain of surface, software renderer, sprite
 * and text caches and drawing object, and Release takes it down in reverse. Render lays out the
 * tree, draws it and presents it, and Shot then writes the surface out.
 */
#include "platform/sdl/Offscreen.h"

#include <algorithm>

#include "host/Log.h"
#include "host/Runtime.h"
#include "platform/sdl/FontFinder.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"

namespace platform::sdl {

Offscreen::Offscreen(const Manifest& manifest, host::Log* log, int width, int height)
    : m_manifest(manifest),
      m_log(log),
      m_width(std::max(1, width)),
      m_height(std::max(1, height)),
      m_fontPath(FontFinder::BoldCyrillic()) {
    Build();
}

Offscreen::~Offscreen() { Release(); }

void Offscreen::Note(const std::string& line) {
    if (m_log)
        m_log->Write(line);
    else
        SDL_Log("%s", line.c_str());
}

// Each failure returns early and leaves m_draw null, which is what Render and Fingerprint test
// before working.
void Offscreen::Build() {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m_surface) {
        Note(std::string("offscreen: no surface (") + SDL_GetError() + ")");
        return;
    }
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_renderer) {
        Note(std::string("offscreen: no software renderer (") + SDL_GetError() + ")");
        return;
    }
    m_sprites = std::make_unique<SpriteCache>(m_renderer, m_manifest, m_log);
    m_text = std::make_unique<TextRenderer>(m_renderer, m_log, m_fontPath);
    m_draw = std::make_unique<Renderer>(m_renderer, *m_sprites, *m_text);
}

void Offscreen::Release() {
    // Textures go before the renderer that made them, the renderer before its surface.
    m_draw.reset();
    m_text.reset();
    m_sprites.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    // Cleared so that Release can run again, as it does in the destructor after a Resize whose
    // Build failed.
    m_renderer = nullptr;
    if (m_surface) SDL_FreeSurface(m_surface);
    m_surface = nullptr;
}

void Offscreen::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // The same size is skipped only if a renderer exists, so a failed Build is tried again.
    if (width == m_width && height == m_height && m_renderer) return;
    Release();
    m_width = width;
    m_height = height;
    Build();
}

bool Offscreen::Render(host::Runtime& runtime) {
    if (!m_draw) return false;
    runtime.Layout();
    m_draw->Draw(runtime.Root(), runtime.Time());
    // SDL may queue drawing commands, so presenting makes sure they have reached the surface
    // before Shot or Pixel reads it.
    SDL_RenderPresent(m_renderer);
    return true;
}

uint64_t Offscreen::Fingerprint(host::Runtime& runtime) {
    if (!m_draw) return 0;
    runtime.Layout();
    return m_draw->Fingerprint(runtime.Root(), runtime.Time());
}

bool Offscreen::Shot(host::Runtime& runtime, const std::string& pngPath) {
    if (!Render(runtime)) return false;
    if (std::string why; !WritePng(m_surface, pngPath, &why)) {
        Note("shot: cannot write " + pngPath + " (" + why + ")");
        return false;
    }
    return true;
}

SDL_Color Offscreen::Pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return {0, 0, 0, 0};
    // The pitch counts bytes, so the row is found on a byte pointer before the cast to 32-bit
    // pixels: with a pitch of 2160, row 2 starts at byte 4320.
    const auto* row = static_cast<const Uint8*>(m_surface->pixels) + y * m_surface->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(value, m_surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool RenderShot(host::Runtime& runtime, const Manifest& manifest, const std::string& pngPath, int width, int height) {
    host::Log* log = runtime.GetServices().log;
    Offscreen offscreen(manifest, log, width, height);
    return offscreen.Shot(runtime, pngPath);
}

}  // namespace platform::sdl
