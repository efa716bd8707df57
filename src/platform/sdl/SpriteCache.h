#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL.h>

#include "platform/sdl/PictureShape.h"

namespace host {
class Log;
}
namespace platform {
class Manifest;
}

namespace platform::sdl {

// Pictures by sprite name, loaded from the manifest's files on first use and kept for the
// cache's life (textures belong to one SDL renderer, so the cache does too). An SVG is drawn at
// its own size first and drawn again, larger, when the screen shows it larger, so big pictures stay
// sharp. A name without a file, or a file that does not load, gets a magenta and black checker that
// nobody can miss, and one line in the log.
class SpriteCache {
public:
    // The manifest must outlive the cache.
    SpriteCache(SDL_Renderer* renderer, const Manifest& manifest, host::Log* log);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Pictures rasterised ahead of time (at half and full size, as PNG files mirroring the asset
    // folder) are decoded instead of drawing their SVG, which start-up cannot afford; the SVG is
    // still drawn for sizes beyond them, and for any picture without one.
    void UsePrerendered(std::string assetDir, std::string pictureDir);

    // Whether the manifest names a picture; the sprite bank's catalog.
    bool Has(std::string_view name) const;

    // The picture, rasterised for about wantWidth x wantHeight output pixels when it can be;
    // never nullptr unless the renderer cannot make textures at all.
    SDL_Texture* Get(std::string_view name, int wantWidth = 0, int wantHeight = 0);
    SDL_Texture* Placeholder();
    bool IsPlaceholder(const SDL_Texture* texture) const { return texture && texture == m_placeholder; }

    // The picture's own width / height, for pictures that keep their aspect.
    float Aspect(std::string_view name);
    // Whether every pixel of the picture is fully opaque, so nothing drawn under it can show.
    bool Opaque(std::string_view name);
    // Where a picture's texture shows and hides what is under it; null for a texture not (or no longer) its own.
    const PictureShape* Shape(const SDL_Texture* texture) const;

    // Lets go of the pictures nothing has asked for in the last `seconds` (a screen left behind,
    // the logo); they are loaded again when asked for.
    void DropUnused(double seconds);
    size_t Loaded() const { return m_entries.size(); }
    // How many textures it has let go of so far: one handed out earlier may be gone when this moved.
    uint64_t Released() const { return m_released; }

    static constexpr int kMaxRasterSide = 2048;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;          // the texture's
        int baseWidth = 0, baseHeight = 0;  // the file's own size
        std::string svgPath;                // the source, when it can be drawn again at another size
        std::string svg;                    // its text, read the first time it is drawn from it
        std::string fullPng;                // the prerendered full-size picture not yet in use
        int factor = 1;                     // texture size / own size, when drawn from the SVG
        bool opaque = false;
        uint64_t lastUsedMs = 0;  // SDL's clock, when last asked for
    };

    Entry* Load(std::string_view name, int wantWidth, int wantHeight);
    // Gives the entry a new texture, letting its old one go.
    void Replace(Entry& entry, SDL_Texture* texture, const PictureShape& shape);
    // False with the reason in `why` (unless null) when SDL_image cannot be opened.
    bool Rasterise(Entry& entry, int factor, std::string* why);
    // False with the reason in `why` (unless null) when the file cannot be read.
    bool LoadPng(Entry& entry, const std::string& path, std::string* why);
    std::string PrerenderedPath(const std::string& svgPath, std::string_view variant) const;
    void Complain(std::string_view name, const std::string& why);

    SDL_Renderer* m_renderer;
    uint64_t m_released = 0;
    const Manifest& m_manifest;
    host::Log* m_log;
    std::map<std::string, Entry, std::less<>> m_entries;
    std::set<std::string, std::less<>> m_failed;
    std::unordered_map<const SDL_Texture*, PictureShape> m_shapes;
    SDL_Texture* m_placeholder = nullptr;
    std::string m_assetDir, m_pictureDir;
};

}  // namespace platform::sdl
