/*
 * Tests line wrapping and the search for the largest fitting text size, using made-up fonts whose
 * widths are plain arithmetic, so expected results can be worked out by hand. Wrapping returns
 * lines as byte ranges of the source text, and the tests cut those ranges out to compare or
 * measure them again. Tables cover the ordinary cases. The last test checks the cutting of very
 * long words against a slow reference and counts how much measuring it takes.
 */
#include "platform/core/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace platform::core {
namespace {

// Every code point is half the size wide; lines are the size tall, a quarter more apart.
class FixedMeasure final : public TextMeasure {
public:
    int Width(std::string_view utf8, int sizePx) override {
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts code points, so a
        // two-byte Cyrillic letter is one letter wide.
        int count = 0;
        for (unsigned char c : utf8)
            if ((c & 0xc0) != 0x80) ++count;
        // The halving rounds down before it is multiplied, so sizes 80 and 81 both give 40 px a
        // letter. Expected sizes in the tables depend on this.
        return count * (sizePx / 2);
    }
    int LineSkip(int sizePx) override { return sizePx + sizePx / 4; }
    int Height(int sizePx) override { return sizePx; }
};

// Spaces dropped at a break, newlines and carriage returns lie outside the returned ranges, so
// they don't show up in these strings.
std::vector<std::string> Lines(std::string_view text, int size, int width) {
    FixedMeasure m;
    std::vector<std::string> out;
    for (const TextLine& l : TextLayout::Wrap(text, size, width, m))
        out.emplace_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

struct WrapCase {
    const char* name;
    const char* text;
    int width;  // in characters of size 20 (10 px each); 0 = no wrapping
    std::vector<std::string> lines;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapTable : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTable, BreaksWhereExpected) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(Lines(c.text, 20, c.width * 10), c.lines);
}

// A line may fill the width exactly: "open the big" is 12 letters, 120 px of 120. A word too long
// for any line starts on a line of its own, so "ab abcdefgh" at 4 letters gives "ab" first and not
// "ab a".
INSTANTIATE_TEST_SUITE_P(
    Texts, WrapTable,
    ::testing::Values(WrapCase{"FitsOnOneLine", "open box", 20, {"open box"}},
                      WrapCase{"BreaksAtTheLastSpaceThatFits", "open the big box now", 12, {"open the big", "box now"}},
                      WrapCase{"NewlineAlwaysBreaks", "gems\ncoins", 40, {"gems", "coins"}},
                      WrapCase{"NewlineWithoutWrapping", "one two\nthree", 0, {"one two", "three"}},
                      WrapCase{"BlankLineKeepsItsPlace", "a\n\nb", 10, {"a", "", "b"}},
                      WrapCase{"TrailingNewlineGivesAnEmptyLine", "a\n", 10, {"a", ""}},
                      WrapCase{"CarriageReturnIsNotDrawn", "a\r\nb", 10, {"a", "b"}},
                      WrapCase{"SpacesAtABreakAreDropped", "aaaa     bbbb", 6, {"aaaa", "bbbb"}},
                      WrapCase{"LongWordIsCutToTheWidth", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
                      WrapCase{"LongWordAfterShortOne", "ab abcdefgh cd", 4, {"ab", "abcd", "efgh", "cd"}},
                      WrapCase{"CyrillicCutBetweenLettersNotBytes", "Прокачка", 3, {"Про", "кач", "ка"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The box is 3 px and a letter 10 px. Each line still has to take one letter, or wrapping would
// make no progress.
TEST(TextLayout, BoxNarrowerThanOneLetterPutsOneLetterPerLine) {
    EXPECT_EQ(Lines("abc", 20, 3), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TextLayout, NoLineIsWiderThanTheBoxUnlessItIsOneLetter) {
    FixedMeasure m;
    std::string text = "Сундук с наградами открыт: получено 1234567890 монет и сверхдлинноеслово!";
    for (int width : {30, 55, 100, 170, 333}) {
        for (const TextLine& l : TextLayout::Wrap(text, 20, width, m)) {
            std::string_view line = std::string_view(text).substr(l.begin, l.end - l.begin);
            EXPECT_EQ(l.width, m.Width(line, 20));
            if (m.Width(line, 20) > 10) {
                EXPECT_LE(l.width, width) << "'" << line << "' at width " << width;
            }
            // Lines start and end on whole code points.
            if (l.begin < text.size()) {
                EXPECT_NE(static_cast<unsigned char>(text[l.begin]) & 0xc0, 0x80);
            }
            if (l.end < text.size()) {
                EXPECT_NE(static_cast<unsigned char>(text[l.end]) & 0xc0, 0x80);
            }
        }
    }
}

struct FitCase {
    const char* name;
    const char* text;
    int boxWidth, boxHeight;
    int minPx, maxPx;
    bool wrap;
    int expected;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTable, PicksTheLargestSizeThatFits) {
    const FitCase& c = GetParam();
    FixedMeasure m;
    int size = TextLayout::BestFit(c.text, c.boxWidth, c.boxHeight, c.minPx, c.maxPx, c.wrap, m);
    EXPECT_EQ(size, c.expected);
    EXPECT_LE(size, c.maxPx);
    EXPECT_GE(size, std::min(c.minPx, c.maxPx));
    // The minimum is returned even when the text does not fit at that size, so a fit is demanded
    // only above it.
    if (size > c.minPx || TextLayout::Fits(c.text, size, c.boxWidth, c.boxHeight, c.wrap, m)) {
        EXPECT_TRUE(TextLayout::Fits(c.text, size, c.boxWidth, c.boxHeight, c.wrap, m));
    }
    // One size up must fail when words may not be cut. "Disabled" in 160 px takes 8 * 20 = 160 at
    // size 41 and 8 * 21 = 168 at 42. Cut in two it would still fit the height at 42, so without
    // the last argument this check would not hold.
    if (size < c.maxPx && size > c.minPx) {
        EXPECT_FALSE(TextLayout::Fits(c.text, size + 1, c.boxWidth, c.boxHeight, c.wrap, m, WordCuts::Avoid));
    }
}

// "WidthLimitsOneLine" is 81 because 5 * 40 = 200 still fits, while 82 needs 205. On two lines,
// "Открыть" takes 7 * 17 = 119 px at size 35 but 126 at 36.
INSTANTIATE_TEST_SUITE_P(Boxes, FitTable,
                         ::testing::Values(
                             // 5 letters in 200 px: at 80 px (40 px each) exactly 200; at most 60 asked.
                             FitCase{"RoomyBoxKeepsTheMaximum", "Coins", 200, 100, 10, 60, true, 60},
                             FitCase{"WidthLimitsOneLine", "Coins", 200, 1000, 10, 200, false, 81},
                             FitCase{"HeightLimits", "Coins", 1000, 50, 10, 200, true, 50},
                             // "Открыть ящик" on two lines: "Открыть" (7 letters) fits 120 px up to size 35.
                             FitCase{"WrapsToFitTwoLines", "Открыть ящик", 120, 100, 8, 80, true, 35},
                             FitCase{"NothingFitsGivesTheMinimum", "a very long label indeed", 20, 10, 12, 40, true,
                                     12},
                             FitCase{"SmallerSizeRatherThanACutWord", "Disabled", 160, 200, 10, 80, true, 41},
                             FitCase{"MinimumAboveMaximumNeverExceedsTheMaximum", "x", 100, 100, 30, 20, true, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// Wide and narrow letters, so a cut falls between them; counts the code points it measures.
class MixedMeasure final : public TextMeasure {
public:
    long measured = 0;
    int Width(std::string_view utf8, int) override {
        int width = 0;
        for (unsigned char c : utf8) {
            if ((c & 0xc0) == 0x80) continue;
            ++measured;
            width += c == 'W' ? 17 : c == 'i' ? 4 : 9;
        }
        return width;
    }
    int LineSkip(int sizePx) override { return sizePx; }
    int Height(int sizePx) override { return sizePx; }
};

// The pieces of a word too wide for a line, cut one code point at a time as the first layout did.
std::vector<size_t> NaiveCuts(std::string_view word, int maxWidth, TextMeasure& m) {
    std::vector<size_t> cuts;
    size_t begin = 0;
    while (m.Width(word.substr(begin), 20) > maxWidth) {
        // A piece starts with one letter even if that alone is too wide. Positions are bytes, so
        // the word has to be ASCII.
        size_t cut = begin + 1;
        while (cut < word.size() && m.Width(word.substr(begin, cut + 1 - begin), 20) <= maxWidth) ++cut;
        // A last letter wider than the line still enters the loop; the end of the word is not a
        // cut, so nothing is recorded for it.
        if (cut >= word.size()) break;
        cuts.push_back(cut);
        begin = cut;
    }
    return cuts;
}

TEST(LongWord, CutsWhereMeasuringEveryPrefixWouldAndMeasuresLinearly) {
    std::string word;
    // The i / 3 term shifts the pattern, so it repeats after 15 letters instead of 5 and cuts fall
    // between different neighbours.
    for (int i = 0; i < 3000; ++i) word += "WiiaW"[(i * 7 + i / 3) % 5];
    for (int width : {3, 9, 30, 100, 333, 1000}) {
        MixedMeasure m;
        std::vector<size_t> cuts;
        for (const TextLine& l : TextLayout::Wrap(word, 20, width, m)) {
            if (l.cutWord) cuts.push_back(l.end);
            EXPECT_TRUE(l.width <= width || l.end - l.begin == 1) << width;
        }
        MixedMeasure naive;
        EXPECT_EQ(cuts, NaiveCuts(word, width, naive)) << width;
    }

    // Twice the word, about twice the measuring: a megabyte name no longer freezes the start.
    auto measured = [](size_t letters) {
        MixedMeasure m;
        TextLayout::Wrap(std::string(letters, 'a'), 20, 300, m);
        return m.measured;
    };
    // Measuring every prefix up to the end of the word would grow fourfold here; the bound allows
    // 2.1 times. The second limit, 30 measured letters for each letter of the word, also rules out
    // growth that is linear but costly.
    const long small = measured(100000), large = measured(200000);
    EXPECT_LT(large, small * 21 / 10);
    EXPECT_LT(small, 100000 * 30);
}

}  // namespace
}  // namespace platform::core
