/*
 * Checks text drawing with real fonts on a software SDL renderer: finding a face, caching finished
 * blocks, choosing a size that fits a box, and doing without a usable font. The fixture gives a
 * test a surface, a renderer that draws into it and an in-memory log, and the test builds its own
 * TextRenderer from them. Sweep hands over the current time in seconds, Block returns the texture
 * for a text and style, and CachedBlocks tells whether a call added an entry.
 */
#include "platform/sdl/TextRenderer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/Log.h"
#include "platform/sdl/FontFinder.h"

namespace platform::sdl {
namespace {

class TextRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(m_surface, nullptr);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_renderer, nullptr);
    }
    // Runs even when an ASSERT in SetUp failed, so either pointer may still be null. The renderer
    // goes first because it draws into the surface.
    void TearDown() override {
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_surface) SDL_FreeSurface(m_surface);
    }

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    host::MemoryLog m_log;
};

TEST_F(TextRendererTest, FindsABoldFontWithCyrillic) {
    // The packaged path and the fontconfig fallback both give a usable face.
    for (const std::string& path : {FontFinder::BoldCyrillic(), FontFinder::AskFontconfig()}) {
        SCOPED_TRACE(path);
        ASSERT_FALSE(path.empty());
        TextRenderer text(m_renderer, &m_log, path);
        EXPECT_TRUE(text.HasFont());
        // Cyrillic letters have real widths, not the zero of missing glyphs.
        EXPECT_GT(text.Width("Жя", 40), text.Width("Ж", 40));
    }
}

TEST_F(TextRendererTest, SameLabelEveryFrameReusesOneTexture) {
    TextRenderer text(m_renderer, &m_log);
    ASSERT_TRUE(text.HasFont());
    TextStyle style{40, host::Rgb(0xffd54a), 300, host::Align::Center, false};
    text.Sweep(10);
    const TextBlock* first = text.Block("12 345", style);
    ASSERT_NE(first, nullptr);
    SDL_Texture* texture = first->texture;
    // Thirty frames at 60 a second move the clock from 10 to 10.5, with a sweep before each
    // request. A changed pointer would mean that a sweep dropped the block or a request made it
    // anew.
    for (int frame = 1; frame <= 30; ++frame) {
        text.Sweep(10 + frame / 60.0);
        const TextBlock* again = text.Block("12 345", style);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->texture, texture);
    }
    EXPECT_EQ(text.CachedBlocks(), 1u);

    // Fading a label changes only its alpha, which is applied when drawing.
    TextStyle faded = style;
    faded.color.a = 0.3f;
    EXPECT_EQ(text.Block("12 345", faded)->texture, texture);
    EXPECT_EQ(text.CachedBlocks(), 1u);
}

// One row of the cache key table. A row differs from the test's base text and style in exactly one
// value, so a failure names the value that the key leaves out.
struct KeyCase {
    const char* name;
    TextStyle change;
    const char* text;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class TextKeyTable : public TextRendererTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TextKeyTable, AnythingThatChangesThePixelsGetsItsOwnTexture) {
    TextRenderer text(m_renderer, &m_log);
    ASSERT_TRUE(text.HasFont());
    TextStyle base{40, host::Rgb(0xffffff), 300, host::Align::Center, false};
    const TextBlock* a = text.Block("Магазин", base);
    ASSERT_NE(a, nullptr);
    SDL_Texture* first = a->texture;
    const TextBlock* b = text.Block(GetParam().text, GetParam().change);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->texture, first);
    EXPECT_EQ(text.CachedBlocks(), 2u);
}

// The row names become the ends of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Keys, TextKeyTable,
    ::testing::Values(KeyCase{"Text", {40, host::Rgb(0xffffff), 300, host::Align::Center, false}, "Магазин!"},
                      KeyCase{"Size", {41, host::Rgb(0xffffff), 300, host::Align::Center, false}, "Магазин"},
                      KeyCase{"Colour", {40, host::Rgb(0xfffffe), 300, host::Align::Center, false}, "Магазин"},
                      KeyCase{"WrapWidth", {40, host::Rgb(0xffffff), 200, host::Align::Center, false}, "Магазин"},
                      KeyCase{"Alignment", {40, host::Rgb(0xffffff), 300, host::Align::Left, false}, "Магазин"},
                      KeyCase{"Plain", {40, host::Rgb(0xffffff), 300, host::Align::Center, true}, "Магазин"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextRendererTest, UnusedBlocksAreDroppedAfterAFewSeconds) {
    TextRenderer text(m_renderer, &m_log);
    ASSERT_TRUE(text.HasFont());
    TextStyle style{30, host::Rgb(0xffffff), 0, host::Align::Left, false};
    text.Sweep(100);
    ASSERT_NE(text.Block("old timer 00:59", style), nullptr);
    text.Sweep(100 + TextRenderer::kKeepSeconds / 2);
    ASSERT_NE(text.Block("new timer 00:58", style), nullptr);
    EXPECT_EQ(text.CachedBlocks(), 2u);
    // The old block has now gone kKeepSeconds + 0.5 without use and is dropped. The new one has
    // gone kKeepSeconds / 2 + 0.5, which stays under the limit as long as kKeepSeconds is above 1.
    text.Sweep(100 + TextRenderer::kKeepSeconds + 0.5);
    EXPECT_EQ(text.CachedBlocks(), 1u);  // only the recent one is left
}

// A text with its box and the range of sizes allowed for it, in pixels. The text has to fit at
// minPx already, since the test expects the drawn block to stay inside the box.
struct RealFitCase {
    const char* name;
    const char* text;
    int boxWidth, boxHeight, minPx, maxPx;
};
void PrintTo(const RealFitCase& c, std::ostream* os) { *os << c.name; }

class RealFitTable : public TextRendererTest, public ::testing::WithParamInterface<RealFitCase> {};

TEST_P(RealFitTable, BestFitTextFitsItsBoxWithTheRealFont) {
    const RealFitCase& c = GetParam();
    TextRenderer text(m_renderer, &m_log);
    ASSERT_TRUE(text.HasFont());
    int size = text.FitSize(c.text, c.boxWidth, c.boxHeight, c.minPx, c.maxPx, true);
    EXPECT_LE(size, c.maxPx);
    EXPECT_GE(size, c.minPx);
    const TextBlock* block = text.Block(c.text, {size, host::Rgb(0xffffff), c.boxWidth, host::Align::Center, false});
    ASSERT_NE(block, nullptr);
    EXPECT_LE(block->width, c.boxWidth);
    EXPECT_LE(block->height, c.boxHeight);
    // At maxPx there is no larger size to try. Below it the choice must be the largest that fits:
    // for the Counter row, a result of 20 would need 21 to fail in the 120 by 48 box.
    if (size < c.maxPx) {
        // One size up would not have fitted (without cutting a word).
        EXPECT_FALSE(
            core::TextLayout::Fits(c.text, size + 1, c.boxWidth, c.boxHeight, true, text, core::WordCuts::Avoid));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Labels, RealFitTable,
    ::testing::Values(RealFitCase{"ShortInRoomyBox", "OK", 400, 200, 12, 48},
                      RealFitCase{"RussianButton", "Улучшить за 1 250", 268, 148, 12, 56},
                      RealFitCase{"EnglishButton", "Upgrade for 1 250", 268, 148, 12, 56},
                      RealFitCase{"Paragraph",
                                  "Открывай ящики, собирай кристаллы и новых бойцов. Каждый ящик — это сюрприз.", 460,
                                  126, 8, 44},
                      RealFitCase{"Counter", "123 456 789", 120, 48, 10, 52}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextRendererTest, WithoutAFontNothingIsDrawnAndTheLogSaysSoOnce) {
    TextRenderer text(m_renderer, &m_log, "");
    EXPECT_FALSE(text.HasFont());
    EXPECT_EQ(text.Block("anything", {30, {}, 0, host::Align::Left, false}), nullptr);
    EXPECT_EQ(text.Block("again", {30, {}, 0, host::Align::Left, false}), nullptr);
    EXPECT_EQ(m_log.Lines().size(), 1u);
}

// The path names a readable text file on Linux, so the failure comes from its content and not from
// a missing file.
TEST_F(TextRendererTest, AFontFileThatIsNotAFontFailsSoftly) {
    TextRenderer text(m_renderer, &m_log, "/proc/self/status");
    EXPECT_FALSE(text.HasFont());
    EXPECT_EQ(text.Block("anything", {30, {}, 0, host::Align::Left, false}), nullptr);
    EXPECT_EQ(m_log.Lines().size(), 1u);
}

}  // namespace
}  // namespace platform::sdl
