#pragma once

#include <string_view>

#include "platform/core/TextCache.h"

namespace platform::web {

using TextStyle = core::TextStyle;
using TextBlock = core::TextBlock<int>;

// Text in the game's one font, drawn by the browser: the page measures and paints the glyphs of
// the blocks the core's TextCache lays out and keeps, as the window's text does through SDL_ttf.
class WebText final : public core::GlyphRasteriser<int> {
public:
    ~WebText() override { m_cache.Clear(); }

    // nullptr for text with nothing to draw. Valid until the next Sweep.
    const TextBlock* Block(std::string_view text, const TextStyle& style) { return m_cache.Block(text, style); }
    int FitSize(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap) {
        return m_cache.FitSize(text, boxWidth, boxHeight, minPx, maxPx, wrap);
    }
    void Sweep(double nowSeconds) { m_cache.Sweep(nowSeconds); }

    int Width(std::string_view utf8, int sizePx) override;
    int LineSkip(int sizePx) override;
    int Height(int sizePx) override;
    int Rasterise(const core::TextPicture& picture) override;
    void Release(int texture) override;

    static constexpr double kKeepSeconds = core::TextCache<int>::kKeepSeconds;

private:
    core::TextCache<int> m_cache{*this};
};

}  // namespace platform::web
