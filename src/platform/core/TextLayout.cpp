#include "platform/core/TextLayout.h"

#include <algorithm>

namespace platform::core {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Byte length of the UTF-8 sequence starting at text[i]; a stray continuation byte counts alone
// so broken text still advances.
size_t CodePointLength(std::string_view text, size_t i) {
    auto lead = static_cast<unsigned char>(text[i]);
    size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 1;
    return std::min(len, text.size() - i);
}

class Breaker {
public:
    Breaker(std::string_view text, int sizePx, int maxWidth, TextMeasure& measure, std::vector<TextLine>& out)
        : m_text(text), m_size(sizePx), m_max(maxWidth), m_measure(measure), m_out(out) {}

    // Lays out text[begin, end), which holds no '\n'.
    void Paragraph(size_t begin, size_t end) {
        if (m_max <= 0) {
            Emit(begin, end);
            return;
        }
        size_t lineBegin = begin, lineEnd = begin;  // the accepted part of the current line
        size_t i = begin;
        while (i < end) {
            size_t wordBegin = i;
            while (wordBegin < end && IsSpace(m_text[wordBegin])) ++wordBegin;
            if (wordBegin == end) break;  // trailing spaces are never drawn
            size_t wordEnd = wordBegin;
            while (wordEnd < end && !IsSpace(m_text[wordEnd])) ++wordEnd;
            if (lineEnd == lineBegin) lineBegin = lineEnd = wordBegin;  // a line never starts with spaces
            if (Width(lineBegin, wordEnd) <= m_max) {
                lineEnd = wordEnd;
            } else {
                if (lineEnd > lineBegin) Emit(lineBegin, lineEnd);
                lineBegin = wordBegin;
                SplitLongWord(lineBegin, wordEnd);
                lineEnd = wordEnd;
            }
            i = wordEnd;
        }
        if (lineEnd > lineBegin) Emit(lineBegin, lineEnd);
    }

private:
    // Emits the full-width pieces of a word too wide for a line and moves `begin` to its last piece,
    // which stays open for the words after it.
    void SplitLongWord(size_t& begin, size_t end) {
        for (;;) {
            const size_t cut = FittingEnd(begin, end);
            if (cut >= end) break;
            Emit(begin, cut);
            m_out.back().cutWord = true;
            begin = cut;
        }
    }

    // The end of the longest prefix of text[begin, end) that is no wider than a line, at least one
    // code point; `end` when all of it fits. Measuring ever longer prefixes one code point at a
    // time, and the whole rest of the word before each piece, made a word of n code points cost
    // n^2 / line measurements of up to n code points: a saved name of a megabyte froze the start.
    // Here the previous piece's length is tried first (the pieces of one word are alike), then
    // prefixes of doubling length find a bound and halving finds the cut: a line of L code points
    // costs two measurements of about L code points when it is like the last one, about 2 log L
    // otherwise, whatever follows it.
    size_t FittingEnd(size_t begin, size_t end) {
        size_t fit = Advance(begin, 1, end);  // a line holds at least one code point
        size_t fitCount = 1;
        if (fit >= end) return end;
        size_t overCount = 0;  // 0: no prefix known to be too wide yet
        if (m_lastPiece > 1) {
            const size_t guess = Advance(begin, m_lastPiece, end);
            if (Width(begin, guess) <= m_max) {
                if (guess >= end) return end;
                fit = guess;
                fitCount = m_lastPiece;
            } else {
                overCount = m_lastPiece;
            }
        }
        for (size_t step = 1; overCount == 0; step *= 2) {
            const size_t probe = Advance(fit, step, end);
            if (Width(begin, probe) > m_max) {
                overCount = fitCount + CodePoints(fit, probe);
            } else {
                if (probe >= end) return end;
                fit = probe;
                fitCount += step;
            }
        }
        size_t count = overCount - fitCount;  // fit fits, fit + count code points do not
        while (count > 1) {
            const size_t half = count / 2;
            const size_t mid = Advance(fit, half, end);
            if (Width(begin, mid) <= m_max) {
                fit = mid;
                fitCount += half;
                count -= half;
            } else {
                count = half;
            }
        }
        m_lastPiece = fitCount;
        return fit;
    }

    size_t Advance(size_t pos, size_t codePoints, size_t end) const {
        for (; codePoints > 0 && pos < end; --codePoints) pos += CodePointLength(m_text, pos);
        return std::min(pos, end);
    }

    size_t CodePoints(size_t begin, size_t end) const {
        size_t count = 0;
        for (size_t i = begin; i < end; i += CodePointLength(m_text, i)) ++count;
        return count;
    }

    int Width(size_t begin, size_t end) { return m_measure.Width(m_text.substr(begin, end - begin), m_size); }

    void Emit(size_t begin, size_t end) { m_out.push_back({begin, end, begin == end ? 0 : Width(begin, end)}); }

    std::string_view m_text;
    int m_size;
    int m_max;
    TextMeasure& m_measure;
    std::vector<TextLine>& m_out;
    size_t m_lastPiece = 0;  // code points in the last piece cut from a long word
};

}  // namespace

std::vector<TextLine> TextLayout::Wrap(std::string_view text, int sizePx, int maxWidth, TextMeasure& measure) {
    std::vector<TextLine> lines;
    Breaker breaker(text, sizePx, maxWidth, measure, lines);
    size_t begin = 0;
    for (;;) {
        size_t newline = text.find('\n', begin);
        size_t end = newline == std::string_view::npos ? text.size() : newline;
        size_t trimmed = end > begin && text[end - 1] == '\r' ? end - 1 : end;
        size_t before = lines.size();
        breaker.Paragraph(begin, trimmed);
        if (lines.size() == before) lines.push_back({trimmed, trimmed, 0});  // a blank line keeps its height
        if (newline == std::string_view::npos) break;
        begin = newline + 1;
    }
    return lines;
}

int TextLayout::BlockHeight(size_t lineCount, int sizePx, TextMeasure& measure) {
    if (lineCount == 0) return 0;
    return measure.Height(sizePx) + static_cast<int>(lineCount - 1) * measure.LineSkip(sizePx);
}

bool TextLayout::Fits(std::string_view text, int sizePx, int boxWidth, int boxHeight, bool wrap, TextMeasure& measure,
                      WordCuts cuts) {
    auto lines = Wrap(text, sizePx, wrap ? boxWidth : 0, measure);
    if (BlockHeight(lines.size(), sizePx, measure) > boxHeight) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const TextLine& l) {
        return l.width <= boxWidth && !(cuts == WordCuts::Avoid && l.cutWord);
    });
}

int TextLayout::BestFit(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap,
                        TextMeasure& measure) {
    maxPx = std::max(1, maxPx);
    minPx = std::clamp(minPx, 1, maxPx);  // the maximum is never exceeded
    // Text grows with its size, so the sizes that fit form a range starting at the smallest; a
    // binary search finds its top in a handful of layouts, which matters for labels that change
    // text every frame. Cutting a word is a last resort: first look for a size that needs none.
    for (WordCuts cuts : {WordCuts::Avoid, WordCuts::Allow}) {
        auto fits = [&](int size) { return Fits(text, size, boxWidth, boxHeight, wrap, measure, cuts); };
        if (fits(maxPx)) return maxPx;
        if (!fits(minPx)) continue;
        int low = minPx, high = maxPx;  // low fits, high does not
        while (high - low > 1) {
            int mid = low + (high - low) / 2;
            (fits(mid) ? low : high) = mid;
        }
        return low;
    }
    return minPx;
}

}  // namespace platform::core
