#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform::core {

// One line of laid-out text: a byte range of the (markup-free) text and its width in pixels.
// `cutWord` marks a line that ends inside a word too wide for a line of its own.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    int width = 0;
    bool cutWord = false;
};

enum class WordCuts { Allow, Avoid };

// What line breaking and best fit need to know of a font, in output pixels. The font-backed one
// lives in TextRenderer; tests use a fixed-advance stand-in.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int Width(std::string_view utf8, int sizePx) = 0;
    // Distance from one baseline to the next.
    virtual int LineSkip(int sizePx) = 0;
    // Height of a single line, ascent plus descent.
    virtual int Height(int sizePx) = 0;
};

// Line breaking and best fit, kept apart from SDL so both can be checked with exact numbers.
class TextLayout {
public:
    // Breaks at every '\n'; with maxWidth > 0 also at spaces so no line is wider than maxWidth,
    // and inside a word that is wider on its own (between code points, at least one per line).
    // Spaces at a break are dropped.
    static std::vector<TextLine> Wrap(std::string_view text, int sizePx, int maxWidth, TextMeasure& measure);

    static int BlockHeight(size_t lineCount, int sizePx, TextMeasure& measure);

    // Whether the text, wrapped to the box's width when `wrap`, fits inside the box; with
    // WordCuts::Avoid a layout that has to cut a word does not count as fitting.
    static bool Fits(std::string_view text, int sizePx, int boxWidth, int boxHeight, bool wrap, TextMeasure& measure,
                     WordCuts cuts = WordCuts::Allow);

    // The largest size in [minPx, maxPx] at which the text fits, preferring sizes at which no word
    // is cut; minPx when none fits at all. A minimum above the maximum gives way to the maximum.
    static int BestFit(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap,
                       TextMeasure& measure);
};

}  // namespace platform::core
