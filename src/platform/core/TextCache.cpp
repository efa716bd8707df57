/*
 * Turns a label's text and style into lines and coloured runs placed in block pixels, finds where
 * a caret stands in such a block, and writes the strings under which TextCache files its entries.
 * LayOut drops the markup while noting which bytes have which colour, has TextLayout::Wrap break
 * the plain text, then cuts the colour spans at the line ends. CaretIn works from the lines LayOut
 * stored, so it needs the same font measure to land between the drawn letters.
 */
#include "platform/core/TextCache.h"

#include <cmath>
#include <cstdio>

#include "host/Markup.h"

namespace platform::core {

namespace {

// The clamp keeps the result in 0..255, so it fills exactly two hex digits in BlockKey; 0.5 gives
// 128.
int Channel(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

host::Color Opaque(host::Color c) { return {c.r, c.g, c.b, 1}; }

// Where a line starts within the block's width, by the label's alignment.
int LineX(host::Align alignment, int blockWidth, int lineWidth) {
    switch (alignment) {
    case host::Align::Top:
    case host::Align::Center:
    case host::Align::Bottom:
        return (blockWidth - lineWidth) / 2;
    case host::Align::TopRight:
    case host::Align::Right:
    case host::Align::BottomRight:
        return blockWidth - lineWidth;
    default:
        return 0;
    }
}

}  // namespace

void LayOut(std::string_view text, const TextStyle& style, TextMeasure& measure, TextShape& shape,
            std::vector<GlyphRun>& runs) {
    runs.clear();
    shape = TextShape{};
    const int size = std::clamp(style.sizePx, 1, kMaxTextPx);
    shape.sizePx = size;

    // A byte range of shape.plain in one colour; the spans follow each other without gaps.
    struct Span {
        size_t begin, end;
        host::Color color;
    };
    std::vector<Span> spans;
    if (style.plain) {
        shape.plain = host::StripMarkup(text);
        spans.push_back({0, shape.plain.size(), Opaque(style.color)});
    } else {
        for (host::TextRun& run : host::ParseMarkup(text, style.color)) {
            // The offsets come from the length of `plain` before this run is appended, so this
            // must stay ahead of the append.
            spans.push_back({shape.plain.size(), shape.plain.size() + run.text.size(), Opaque(run.color)});
            shape.plain += run.text;
        }
    }

    // Taken only once `plain` is complete: the runs keep views into it, and a later append could
    // move its buffer.
    const std::string_view plain = shape.plain;
    std::vector<TextLine> lines = TextLayout::Wrap(plain, size, style.wrapWidth, measure);
    int width = 0;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    const int skip = measure.LineSkip(size);
    shape.lineHeight = measure.Height(size);
    shape.height = TextLayout::BlockHeight(lines.size(), size, measure);
    shape.lastLineTop = static_cast<int>(lines.size() - 1) * skip;
    // Text of blank lines alone ends here with no lines and no runs, though its height and line
    // height are already set.
    if (width <= 0 || shape.height <= 0) return;
    shape.width = width;

    shape.lines.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        const int x0 = LineX(style.alignment, width, line.width);
        const int y = static_cast<int>(i) * skip;
        shape.lines.push_back({line.begin, line.end, x0, y});
        if (i + 1 == lines.size()) shape.lastLineRight = x0 + line.width;
        for (const Span& span : spans) {
            const size_t b = std::max(span.begin, line.begin), e = std::min(span.end, line.end);
            if (b >= e) continue;
            // Measured from the line's start as one piece, so rounding in earlier runs does not
            // add up.
            const int x = x0 + measure.Width(plain.substr(line.begin, b - line.begin), size);
            runs.push_back({plain.substr(b, e - b), x, y, span.color});
        }
    }
}

host::Vec2 CaretIn(const TextShape& block, std::string_view labelText, size_t at, TextMeasure& measure) {
    if (block.lines.empty()) return {0, 0};
    at = std::min(at, labelText.size());
    // The label's bytes before the caret, as the block shows them.
    const size_t plainAt = at == labelText.size()
                               ? block.plain.size()
                               : std::min(host::StripMarkup(labelText.substr(0, at)).size(), block.plain.size());
    const TextShape::Line* on = &block.lines.front();
    for (const TextShape::Line& line : block.lines) {
        if (line.begin > plainAt) break;
        on = &line;
    }
    // A caret among dropped leading spaces moves to the line's start.
    const size_t end = std::clamp(plainAt, on->begin, on->end);
    const int x = on->x + measure.Width(std::string_view(block.plain).substr(on->begin, end - on->begin), block.sizePx);
    return {static_cast<float>(x), static_cast<float>(on->y)};
}

host::Rect CaretBar(const PlacedText& placed, std::string_view labelText, size_t at, TextMeasure& measure) {
    host::Vec2 p = placed.at;
    float lineHeight = placed.lineHeight;
    if (placed.block) {
        host::Vec2 in = CaretIn(*placed.block, labelText, at, measure);
        p = {p.x + in.x, p.y + in.y};
        lineHeight = static_cast<float>(placed.block->lineHeight);
    }
    const float width = std::max(1.0f, std::round(lineHeight * 0.07f));
    return {p.x + 1, p.y, width, std::max(2.0f, lineHeight)};
}

void BlockKey(std::string& key, std::string_view text, const TextStyle& style) {
    // With each int at its longest, 11 characters, the tail takes 44 and the closing null, so it
    // is not cut short.
    char tail[64];
    std::snprintf(tail, sizeof tail, "\x1f%d:%02x%02x%02x:%d:%d%c", style.sizePx, Channel(style.color.r),
                  Channel(style.color.g), Channel(style.color.b), style.wrapWidth, static_cast<int>(style.alignment),
                  style.plain ? 'p' : 'm');
    key.assign(text);
    key += tail;
}

void FitKey(std::string& key, std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap) {
    char tail[64];
    std::snprintf(tail, sizeof tail, "\x1f%dx%d:%d-%d%c", boxWidth, boxHeight, minPx, maxPx, wrap ? 'w' : 'n');
    key.assign(text);
    key += tail;
}

}  // namespace platform::core
