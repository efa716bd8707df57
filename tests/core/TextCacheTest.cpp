#include "platform/core/TextCache.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace platform::core {
namespace {

// Every code point is 10 px wide at size 20; lines are 20 tall and 25 apart. Textures are
// numbered from 1; what each was made of is kept, and releases are counted.
class FakeGlyphs final : public GlyphRasteriser<int> {
public:
    struct Made {
        int width, height, sizePx;
        std::vector<std::string> texts;
        std::vector<int> xs, ys;
        std::vector<host::Color> colors;
    };

    int Width(std::string_view utf8, int sizePx) override {
        int count = 0;
        for (unsigned char c : utf8)
            if ((c & 0xc0) != 0x80) ++count;
        return count * (sizePx / 2);
    }
    int LineSkip(int sizePx) override { return sizePx + sizePx / 4; }
    int Height(int sizePx) override { return sizePx; }
    bool HasFont() const override { return font; }
    int Rasterise(const TextPicture& picture) override {
        Made m{picture.width, picture.height, picture.sizePx, {}, {}, {}, {}};
        for (const GlyphRun& run : picture.runs) {
            m.texts.emplace_back(run.text);
            m.xs.push_back(run.x);
            m.ys.push_back(run.y);
            m.colors.push_back(run.color);
        }
        made.push_back(m);
        return static_cast<int>(made.size());
    }
    void Release(int) override { ++released; }

    bool font = true;
    std::vector<Made> made;
    int released = 0;
};

const host::Color kWhite{1, 1, 1, 1};

TEST(TextCache, ABlockIsLaidOutOnceAndKeptWhileUsed) {
    FakeGlyphs glyphs;
    {
        TextCache<int> cache(glyphs);
        cache.Sweep(10);
        const TextBlock<int>* first = cache.Block("12 345", {20, kWhite, 0, host::Align::Center, false});
        ASSERT_NE(first, nullptr);
        // Fading changes only the alpha, applied when drawing: the same texture serves.
        host::Color faded = kWhite;
        faded.a = 0.3f;
        for (int frame = 1; frame <= 30; ++frame) {
            cache.Sweep(10 + frame / 60.0);
            EXPECT_EQ(cache.Block("12 345", {20, faded, 0, host::Align::Center, false}), first);
        }
        EXPECT_EQ(glyphs.made.size(), 1u);
        // Anything that changes the pixels is a block of its own.
        EXPECT_NE(cache.Block("12 345", {20, {1, 0, 0, 1}, 0, host::Align::Center, false}), first);
        EXPECT_NE(cache.Block("12 345", {20, kWhite, 0, host::Align::Center, true}), first);
        EXPECT_EQ(cache.CachedBlocks(), 3u);

        // Unused for longer than the keep time: dropped and its texture released.
        cache.Sweep(11 + TextCache<int>::kKeepSeconds);
        EXPECT_EQ(cache.CachedBlocks(), 0u);
        EXPECT_EQ(glyphs.released, 3);
        ASSERT_NE(cache.Block("12 345", {20, kWhite, 0, host::Align::Center, false}), nullptr);
    }
    EXPECT_EQ(glyphs.released, 4);  // the cache's own end releases what it still holds
}

TEST(TextCache, NothingToDrawGivesNoBlock) {
    FakeGlyphs glyphs;
    TextCache<int> cache(glyphs);
    EXPECT_EQ(cache.Block("", {20, kWhite, 0, host::Align::Center, false}), nullptr);
    EXPECT_EQ(cache.Block("<color=#ff0000></color>", {20, kWhite, 0, host::Align::Center, false}), nullptr);
    EXPECT_TRUE(glyphs.made.empty());
    glyphs.font = false;
    EXPECT_EQ(cache.Block("text", {20, kWhite, 0, host::Align::Center, false}), nullptr);
    EXPECT_EQ(cache.FitSize("text", 10, 10, 8, 40, true), 40);  // without a font, the largest size
}

TEST(TextCache, BestFitIgnoresMarkupAndIsKeptByItsBox) {
    FakeGlyphs glyphs;
    TextCache<int> cache(glyphs);
    // "abcd" is 4 letters of s / 2 (rounded down) px: size 51 is 100 px wide, 52 is 104.
    EXPECT_EQ(cache.FitSize("<color=#ff0000>abcd</color>", 100, 100, 8, 60, false), 51);
    EXPECT_EQ(cache.FitSize("abcd", 60, 100, 8, 60, false), 31);
    // No size above the largest a backend draws, however roomy the box.
    EXPECT_EQ(cache.FitSize("abcd", 5000, 5000, 8, 3000, false), kMaxTextPx);
}

TEST(TextCache, RunsAreColouredLinesPlacedByAlignment) {
    struct Case {
        const char* name;
        host::Align alignment;
        std::vector<int> xs;
    };
    // "ab <red>cd</red>\nefgh" wrapped at nothing: line 1 "ab cd" (50 px) in two runs, line 2
    // "efgh" (40 px); the block is 50 wide.
    for (const Case& c : {Case{"Left", host::Align::Left, {0, 30, 0}}, Case{"Center", host::Align::Top, {0, 30, 5}},
                          Case{"Right", host::Align::BottomRight, {0, 30, 10}}}) {
        SCOPED_TRACE(c.name);
        FakeGlyphs glyphs;
        TextCache<int> cache(glyphs);
        const TextBlock<int>* block =
            cache.Block("ab <color=#ff0000>cd</color>\nefgh", {20, kWhite, 0, c.alignment, false});
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->width, 50);
        EXPECT_EQ(block->height, 45);  // 20 tall, the second line 25 lower
        ASSERT_EQ(glyphs.made.size(), 1u);
        const FakeGlyphs::Made& m = glyphs.made[0];
        EXPECT_EQ(m.texts, (std::vector<std::string>{"ab ", "cd", "efgh"}));
        EXPECT_EQ(m.xs, c.xs);
        EXPECT_EQ(m.ys, (std::vector<int>{0, 0, 25}));
        EXPECT_EQ(m.colors[1].r, 1);
        EXPECT_EQ(m.colors[1].g, 0);
        EXPECT_EQ(m.colors[2].g, 1);
    }
    // Plain blocks (rims, shadows) drop the markup and are all one colour.
    FakeGlyphs glyphs;
    TextCache<int> cache(glyphs);
    ASSERT_NE(cache.Block("ab <color=#ff0000>cd</color>", {20, {0, 0, 0, 1}, 0, host::Align::Left, true}), nullptr);
    EXPECT_EQ(glyphs.made[0].texts, (std::vector<std::string>{"ab cd"}));
}

struct CaretCase {
    const char* name;
    const char* text;
    size_t at;  // a byte of the label's text
    int wrapWidth;
    host::Align alignment;
    host::Vec2 expected;  // in the block's pixels
};
void PrintTo(const CaretCase& c, std::ostream* os) { *os << c.name; }

class CaretTable : public ::testing::TestWithParam<CaretCase> {};

TEST_P(CaretTable, TheCaretStandsBeforeItsByte) {
    const CaretCase& c = GetParam();
    FakeGlyphs glyphs;
    TextCache<int> cache(glyphs);
    const TextBlock<int>* block = cache.Block(c.text, {20, kWhite, c.wrapWidth, c.alignment, false});
    ASSERT_NE(block, nullptr);
    host::Vec2 p = CaretIn(*block, c.text, c.at, glyphs);
    EXPECT_EQ(p.x, c.expected.x);
    EXPECT_EQ(p.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Carets, CaretTable,
    ::testing::Values(CaretCase{"End", "Игрок", 10, 0, host::Align::Left, {50, 0}},
                      CaretCase{"Home", "Игрок", 0, 0, host::Align::Left, {0, 0}},
                      CaretCase{"MidCyrillic", "Игрок", 4, 0, host::Align::Left, {20, 0}},
                      CaretCase{"MidCentered", "ab", 1, 0, host::Align::Center, {10, 0}},
                      CaretCase{"PastTheEnd", "ab", 99, 0, host::Align::Left, {20, 0}},
                      // "aaa bbb" in 40 px: "aaa" / "bbb"; the caret after the dropped space
                      // stays on the first line, one inside "bbb" goes to the second.
                      CaretCase{"AtTheBreak", "aaa bbb", 3, 40, host::Align::Left, {30, 0}},
                      CaretCase{"SecondLine", "aaa bbb", 5, 40, host::Align::Left, {10, 25}},
                      CaretCase{"SecondLineCentered", "aaaa bb", 6, 40, host::Align::Center, {20, 25}},
                      CaretCase{"AfterNewline", "ab\ncd", 3, 0, host::Align::Left, {0, 25}},
                      CaretCase{"AfterMarkup", "<color=#ff0000>ab</color>cd", 26, 0, host::Align::Left, {30, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CaretBar, AnEmptyFieldsCaretStandsWhereTheFirstLetterWould) {
    FakeGlyphs glyphs;
    host::Rect bar = CaretBar({{100, 40}, nullptr, 30}, "", 0, glyphs);
    EXPECT_EQ(bar.x, 101);
    EXPECT_EQ(bar.y, 40);
    EXPECT_EQ(bar.w, 2);  // 7% of the line's height, at least a pixel
    EXPECT_EQ(bar.h, 30);

    TextCache<int> cache(glyphs);
    const TextBlock<int>* block = cache.Block("abc", {20, kWhite, 0, host::Align::Left, false});
    ASSERT_NE(block, nullptr);
    bar = CaretBar({{100, 40}, block, 99}, "abc", 1, glyphs);
    EXPECT_EQ(bar.x, 111);
    EXPECT_EQ(bar.h, 20);  // the block's own line height
}

}  // namespace
}  // namespace platform::core
