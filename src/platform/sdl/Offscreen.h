#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>

namespace host {
class Log;
class Runtime;
}  // namespace host
namespace platform {
class Manifest;
}

namespace platform::sdl {

class Renderer;
class SpriteCache;
class TextRenderer;

// Draws frames into memory with SDL's software renderer: no window, no display, no GPU, so shots
// work in CI and from the headless driver. Pictures, fonts and text stay cached between shots;
// keep one of these for as long as shots are taken, and the second shot costs only the drawing.
class Offscreen {
public:
    // The manifest must outlive this object. The log receives missing pictures and font trouble.
    Offscreen(const Manifest& manifest, host::Log* log, int width = 540, int height = 960);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool Ok() const { return m_renderer != nullptr; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // A new size drops the caches, which belong to the old drawing surface.
    void Resize(int width, int height);

    // Lays out the runtime's tree and draws it; the pixels stay readable until the next draw.
    bool Render(host::Runtime& runtime);
    // Lays out the tree and boils what Render would draw down to one number (Renderer::Fingerprint).
    uint64_t Fingerprint(host::Runtime& runtime);
    // Render, then write a PNG; false (and a log line) when either fails.
    bool Shot(host::Runtime& runtime, const std::string& pngPath);

    // The pixel at (x, y) of the last frame; transparent black outside.
    SDL_Color Pixel(int x, int y) const;
    SDL_Surface* Surface() const { return m_surface; }

private:
    void Build();
    void Release();
    void Note(const std::string& line);

    const Manifest& m_manifest;
    host::Log* m_log;
    int m_width;
    int m_height;
    std::string m_fontPath;  // looked up once; asking fontconfig again costs more than a frame
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SpriteCache> m_sprites;
    std::unique_ptr<TextRenderer> m_text;
    std::unique_ptr<Renderer> m_draw;
};

// One shot with caches that live only for it; the driver keeps an Offscreen instead when it
// takes many.
bool RenderShot(host::Runtime& runtime, const Manifest& manifest, const std::string& pngPath, int width = 540,
                int height = 960);

}  // namespace platform::sdl
