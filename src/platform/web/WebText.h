#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "host/Math.h"
#include "host/Text.h"
#include "platform/core/TextLayout.h"

namespace platform::web {

// How a block of text is to be drawn, in output pixels (as the window's TextStyle).
struct TextStyle {
    int sizePx = 16;
    host::Color color{};  // alpha is applied when drawing, so fading a label reuses its texture
    int wrapWidth = 0;    // 0 = break only at '\n'
    host::Align alignment = host::Align::Center;
    bool plain = false;  // markup dropped, all in `color` (rims, shadows, gradients)
};

struct TextBlock {
    int texture = 0;
    int width = 0;
    int height = 0;
    int lastLineRight = 0;  // where a caret after the text goes
    int lastLineTop = 0;
    int lineHeight = 0;
};

// Text in the game's one font, drawn by the browser: the same line breaking, best fit and colour
// runs as the window's text (core::TextLayout, the markup parser), with the page measuring and painting
// the glyphs. Labels are rewritten every frame with the same text, so blocks and best-fit answers
// are cached and dropped once unused for a few seconds.
class WebText final : public core::TextMeasure {
public:
    ~WebText() override;

    // nullptr for text with nothing to draw. Valid until the next Sweep.
    const TextBlock* Block(std::string_view text, const TextStyle& style);
    int FitSize(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap);
    void Sweep(double nowSeconds);

    int Width(std::string_view utf8, int sizePx) override;
    int LineSkip(int sizePx) override;
    int Height(int sizePx) override;

    static constexpr double kKeepSeconds = 3.0;

private:
    struct CachedBlock {
        TextBlock block;
        double lastUsed = 0;
    };
    struct CachedFit {
        int size = 0;
        double lastUsed = 0;
    };
    TextBlock Render(std::string_view text, const TextStyle& style);

    std::unordered_map<std::string, CachedBlock> m_blocks;
    std::unordered_map<std::string, CachedFit> m_fits;
    double m_now = 0;
};

}  // namespace platform::web
