#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "host/Math.h"
#include "host/Text.h"
#include "platform/core/TextLayout.h"

namespace host {
class Log;
}

namespace platform::sdl {

// How a block of text is to be drawn, in output pixels.
struct TextStyle {
    int sizePx = 16;
    host::Color color{};  // alpha is applied when drawing, so fading a label reuses its texture
    int wrapWidth = 0;    // 0 = break only at '\n'
    host::Align alignment = host::Align::Center;
    bool plain = false;  // markup dropped, all in `color` (rims, shadows, gradients)
};

// A rendered block: its lines stacked and aligned among themselves. The renderer places the whole
// block inside the label's rectangle.
struct TextBlock {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int lastLineRight = 0;  // where a caret after the text goes
    int lastLineTop = 0;
    int lineHeight = 0;
};

// Text through SDL_ttf in the game's one font, at any pixel size. Labels are rewritten every frame
// with the same text, so rendered blocks and best-fit answers are cached by everything that
// changes their pixels and dropped once unused for a few seconds. Without a font nothing is drawn
// and the log says so once; the game goes on.
class TextRenderer final : public core::TextMeasure {
public:
    // The font defaults to the one fontconfig finds.
    TextRenderer(SDL_Renderer* renderer, host::Log* log);
    TextRenderer(SDL_Renderer* renderer, host::Log* log, const std::string& fontPath);
    ~TextRenderer() override;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool HasFont() const { return !m_fontData.empty(); }

    // nullptr for text with nothing to draw, or without a font. Valid until the next Sweep.
    const TextBlock* Block(std::string_view text, const TextStyle& style);

    // The best-fit size of a label's text (its markup is not measured) in a box, as
    // core::TextLayout::BestFit, cached.
    int FitSize(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap);

    // Starts a frame at a wall-clock time and drops what went unused for kKeepSeconds.
    void Sweep(double nowSeconds);
    size_t CachedBlocks() const { return m_blocks.size(); }
    size_t OpenFonts() const { return m_fonts.size(); }

    static constexpr double kKeepSeconds = 3.0;

    int Width(std::string_view utf8, int sizePx) override;
    int LineSkip(int sizePx) override;
    int Height(int sizePx) override;

private:
    struct CachedBlock {
        TextBlock block;
        double lastUsed = 0;
    };
    struct CachedFit {
        int size = 0;
        double lastUsed = 0;
    };
    // A face per pixel size; a label that grows in an animation passes through many sizes, so
    // faces go unused too and are closed like the blocks.
    struct CachedFont {
        TTF_Font* font = nullptr;
        double lastUsed = 0;
    };

    TTF_Font* FontAt(int sizePx);
    TextBlock Render(std::string_view text, const TextStyle& style);
    void Note(std::string_view line);

    SDL_Renderer* m_renderer;
    host::Log* m_log;
    bool m_ttfStarted = false;
    std::vector<unsigned char> m_fontData;
    std::map<int, CachedFont> m_fonts;
    std::unordered_map<std::string, CachedBlock> m_blocks;
    std::unordered_map<std::string, CachedFit> m_fits;
    std::string m_scratch;
    double m_now = 0;
};

}  // namespace platform::sdl
