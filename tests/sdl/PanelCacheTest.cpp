#include "platform/sdl/PanelCache.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

class PanelCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_renderer, nullptr);
    }
    void TearDown() override {
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }
    static PanelCache::Look Card(int width, int height) {
        return {width, height, 12, 3, true, {36, 53, 127, 255}, {36, 53, 127, 255}, {16, 26, 74, 255}};
    }
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

TEST_F(PanelCacheTest, ALookIsRasterisedOnceAndTheCacheStaysWithinItsBudget) {
    constexpr size_t kBudget = 256 * 1024;
    PanelCache cache(m_renderer, kBudget);
    SDL_Texture* card = cache.Get(Card(200, 100));
    ASSERT_NE(card, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(card, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 202) << "a pixel of soft edge on each side";
    EXPECT_EQ(h, 102);
    EXPECT_EQ(cache.Get(Card(200, 100)), card);
    PanelCache::Look pressed = Card(200, 100);
    pressed.top.r = 31;
    EXPECT_NE(cache.Get(pressed), card);
    EXPECT_EQ(cache.Size(), 2u);

    // Bars growing a pixel at a time, each a look of its own: the oldest go, the newest stay.
    for (int width = 100; width < 300; ++width) ASSERT_NE(cache.Get(Card(width, 40)), nullptr);
    EXPECT_LE(cache.Bytes(), kBudget);
    EXPECT_LT(cache.Size(), 200u);
    EXPECT_EQ(cache.Get(Card(200, 100)), cache.Get(Card(200, 100)));

    // One that alone would take most of the budget is left for the caller to draw another way.
    EXPECT_EQ(cache.Get(Card(300, 300)), nullptr);
}

}  // namespace
}  // namespace platform::sdl
