#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/Markup.h"
#include "host/Math.h"
#include "host/Text.h"
#include "platform/core/TextLayout.h"

namespace platform::core {

// How a block of text is to be drawn, in output pixels.
struct TextStyle {
    int sizePx = 16;
    host::Color color{};  // alpha is applied when drawing, so fading a label reuses its texture
    int wrapWidth = 0;    // 0 = break only at '\n'
    host::Align alignment = host::Align::Center;
    bool plain = false;  // markup dropped, all in `color` (rims, shadows, gradients)
};

// A stretch of one colour on one line, placed in the block's pixels (top left of the line).
struct GlyphRun {
    std::string_view text;
    int x = 0;
    int y = 0;
    host::Color color{};  // opaque
};

// What a backend turns into a texture: a width x height picture with the runs drawn on it.
struct TextPicture {
    int width = 0;
    int height = 0;
    int sizePx = 0;
    const std::vector<GlyphRun>& runs;
};

// A laid-out block: its lines stacked and aligned among themselves, in block pixels. The renderer
// places the whole block inside the label's rectangle.
struct TextShape {
    struct Line {
        size_t begin = 0, end = 0;  // bytes of `plain`
        int x = 0, y = 0;
    };
    int sizePx = 0;
    int width = 0;
    int height = 0;
    int lineHeight = 0;
    int lastLineRight = 0;  // where a caret after the text goes
    int lastLineTop = 0;
    std::string plain;  // the text without its markup
    std::vector<Line> lines;
};

template <class Texture>
struct TextBlock : TextShape {
    Texture texture{};
};

// The text's pixels are laid out here; a backend only measures and draws glyphs.
template <class Texture>
class GlyphRasteriser : public TextMeasure {
public:
    // Without a font nothing is drawn and best fit answers the largest size.
    virtual bool HasFont() const { return true; }
    // A texture of the picture; a null one when it cannot be made.
    virtual Texture Rasterise(const TextPicture& picture) = 0;
    virtual void Release(Texture texture) = 0;
};

constexpr int kMaxTextPx = 1024;

// Lays the text out as `style` says into `shape` and lists its runs of colour (which point into
// shape.plain). Empty when there is nothing to draw.
void LayOut(std::string_view text, const TextStyle& style, TextMeasure& measure, TextShape& shape,
            std::vector<GlyphRun>& runs);

// Where a label's block was drawn, in output pixels, for its caret: `block` null when nothing
// was drawn, `at` then where the first letter would stand.
struct PlacedText {
    host::Vec2 at{};
    const TextShape* block = nullptr;
    float lineHeight = 0;
};

// Where a caret before byte `at` of the label's text (markup included) stands in a block, in the
// block's pixels: the x of its left edge and the top of its line. Mid-text carets are placed on
// the line that holds them; one at a wrapped line's dropped space stays at that line's end.
host::Vec2 CaretIn(const TextShape& block, std::string_view labelText, size_t at, TextMeasure& measure);

// The caret's bar in output pixels, a little after the caret's place and as tall as its line.
host::Rect CaretBar(const PlacedText& placed, std::string_view labelText, size_t at, TextMeasure& measure);

// The cache keys: everything that changes a block's pixels or a fit's answer, but the alpha,
// written into `key`, keeping its buffer: a lookup that finds its entry allocates nothing.
void BlockKey(std::string& key, std::string_view text, const TextStyle& style);
void FitKey(std::string& key, std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap);

// Rendered blocks and best-fit answers, kept by what they show: labels are rewritten every frame
// with the same text, so each is laid out and rasterised once and dropped once unused for
// kKeepSeconds.
template <class Texture>
class TextCache {
public:
    explicit TextCache(GlyphRasteriser<Texture>& glyphs) : m_glyphs(glyphs) {}
    ~TextCache() { Clear(); }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    static constexpr double kKeepSeconds = 3.0;

    // nullptr for text with nothing to draw, or without a font. Valid until the next Sweep.
    const TextBlock<Texture>* Block(std::string_view text, const TextStyle& style) {
        if (!m_glyphs.HasFont() || text.empty()) return nullptr;
        BlockKey(m_key, text, style);
        auto it = m_blocks.find(m_key);
        bool added = it == m_blocks.end();
        if (added) it = m_blocks.try_emplace(m_key).first;
        Entry& entry = it->second;
        if (added) {
            // Laid out in place: the runs point into the block's own text.
            LayOut(text, style, m_glyphs, entry.block, m_runs);
            if (!m_runs.empty())
                entry.block.texture =
                    m_glyphs.Rasterise({entry.block.width, entry.block.height, entry.block.sizePx, m_runs});
        }
        entry.lastUsed = m_now;
        return entry.block.texture ? &entry.block : nullptr;
    }

    // The best-fit size of a label's text (its markup is not measured) in a box, as
    // TextLayout::BestFit.
    int FitSize(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap) {
        if (!m_glyphs.HasFont()) return std::max(minPx, maxPx);
        FitKey(m_key, text, boxWidth, boxHeight, minPx, maxPx, wrap);
        auto it = m_fits.find(m_key);
        bool added = it == m_fits.end();
        if (added) it = m_fits.try_emplace(m_key).first;
        if (added)
            it->second.size = TextLayout::BestFit(host::StripMarkup(text), boxWidth, boxHeight, minPx,
                                                  std::min(maxPx, kMaxTextPx), wrap, m_glyphs);
        it->second.lastUsed = m_now;
        return it->second.size;
    }

    // Starts a frame at a wall-clock time and drops what went unused for kKeepSeconds.
    void Sweep(double nowSeconds) {
        m_now = nowSeconds;
        std::erase_if(m_blocks, [&](auto& entry) {
            if (nowSeconds - entry.second.lastUsed <= kKeepSeconds) return false;
            if (entry.second.block.texture) m_glyphs.Release(entry.second.block.texture);
            return true;
        });
        std::erase_if(m_fits, [&](auto& entry) { return nowSeconds - entry.second.lastUsed > kKeepSeconds; });
    }

    void Clear() {
        for (auto& [key, entry] : m_blocks)
            if (entry.block.texture) m_glyphs.Release(entry.block.texture);
        m_blocks.clear();
        m_fits.clear();
    }

    size_t CachedBlocks() const { return m_blocks.size(); }
    double Now() const { return m_now; }

private:
    struct Entry {
        TextBlock<Texture> block;
        double lastUsed = 0;
    };
    struct Fit {
        int size = 0;
        double lastUsed = 0;
    };

    GlyphRasteriser<Texture>& m_glyphs;
    std::unordered_map<std::string, Entry> m_blocks;
    std::unordered_map<std::string, Fit> m_fits;
    std::vector<GlyphRun> m_runs;
    std::string m_key;  // the scratch the keys are written into
    double m_now = 0;
};

}  // namespace platform::core
