#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/TextCache.h"

namespace host {
class Log;
}

namespace platform::sdl {

using TextStyle = core::TextStyle;
using TextBlock = core::TextBlock<SDL_Texture*>;

// Text through SDL_ttf in the game's one font, at any pixel size: the glyphs of the blocks the
// core's TextCache lays out and keeps. Without a font nothing is drawn and the log says so once;
// the game goes on.
class TextRenderer final : public core::GlyphRasteriser<SDL_Texture*> {
public:
    // The font defaults to the one fontconfig finds.
    TextRenderer(SDL_Renderer* renderer, host::Log* log);
    TextRenderer(SDL_Renderer* renderer, host::Log* log, const std::string& fontPath);
    ~TextRenderer() override;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool HasFont() const override { return m_fontSize > 0; }

    // nullptr for text with nothing to draw, or without a font. Valid until the next Sweep.
    const TextBlock* Block(std::string_view text, const TextStyle& style) { return m_cache.Block(text, style); }
    int FitSize(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap) {
        return m_cache.FitSize(text, boxWidth, boxHeight, minPx, maxPx, wrap);
    }

    // Starts a frame at a wall-clock time and drops what went unused for kKeepSeconds.
    void Sweep(double nowSeconds);
    size_t CachedBlocks() const { return m_cache.CachedBlocks(); }

    static constexpr double kKeepSeconds = core::TextCache<SDL_Texture*>::kKeepSeconds;

    int Width(std::string_view utf8, int sizePx) override;
    int LineSkip(int sizePx) override;
    int Height(int sizePx) override;
    SDL_Texture* Rasterise(const core::TextPicture& picture) override;
    void Release(SDL_Texture* texture) override { SDL_DestroyTexture(texture); }

private:
    TTF_Font* FontAt(int sizePx);
    void Unmap();
    void Note(std::string_view line);

    SDL_Renderer* m_renderer;
    host::Log* m_log;
    bool m_ttfStarted = false;
    // The font file's bytes: mapped where the system can, so only the pages the faces read are resident, else a
    // copy.
    const unsigned char* m_font = nullptr;
    size_t m_fontSize = 0;
    void* m_mapped = nullptr;
    std::vector<unsigned char> m_fontCopy;
    TTF_Font* m_face = nullptr;  // at m_faceSize pixels
    int m_faceSize = 0;
    bool m_faceFailed = false;
    std::string m_scratch;
    core::TextCache<SDL_Texture*> m_cache{*this};
};

}  // namespace platform::sdl
