#include "platform/sdl/PanelCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::sdl {
namespace {

class PanelCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, SDL_PIXELFORMAT_ARGB8888);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_renderer, nullptr);
    }
    void TearDown() override {
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }
    // The panel drawn with its blending off into a cleared target, so the texture's own pixels are compared.
    std::vector<Uint32> Drawn(const PanelCache::Panel& panel, const PanelCache::Look& look) {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_renderer);
        SDL_SetTextureBlendMode(panel.texture, SDL_BLENDMODE_NONE);
        const float pad = static_cast<float>(PanelCache::Pad(look));
        PanelCache::Draw(
            m_renderer, panel,
            {3 - pad, 2 - pad, static_cast<float>(look.width) + 2 * pad, static_cast<float>(look.height) + 2 * pad});
        const auto* pixels = static_cast<const Uint32*>(m_surface->pixels);
        return {pixels, pixels + m_surface->w * m_surface->h};
    }
    static PanelCache::Look Card(int width, int height) {
        return {width, height, 12, 3, true, {36, 53, 127, 255}, {36, 53, 127, 255}, {16, 26, 74, 255}};
    }
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

TEST_F(PanelCacheTest, ALookIsRasterisedOnceAndTheCacheStaysWithinItsBudget) {
    constexpr size_t kBudget = 256 * 1024;
    PanelCache cache(m_renderer, kBudget, PanelCache::Stretch::Never);
    SDL_Texture* card = cache.Get(Card(200, 100)).texture;
    ASSERT_NE(card, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(card, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 202) << "a pixel of soft edge on each side";
    EXPECT_EQ(h, 102);
    EXPECT_EQ(cache.Get(Card(200, 100)).texture, card);
    PanelCache::Look pressed = Card(200, 100);
    pressed.top.r = 31;
    EXPECT_NE(cache.Get(pressed).texture, card);
    EXPECT_EQ(cache.Size(), 2u);

    // Bars growing a pixel at a time, each a look of its own: the oldest go, the newest stay.
    for (int width = 100; width < 300; ++width) ASSERT_NE(cache.Get(Card(width, 40)).texture, nullptr);
    EXPECT_LE(cache.Bytes(), kBudget);
    EXPECT_LT(cache.Size(), 200u);
    EXPECT_EQ(cache.Get(Card(200, 100)).texture, cache.Get(Card(200, 100)).texture);

    // One that alone would take most of the budget is left for the caller to draw another way.
    EXPECT_EQ(cache.Get(Card(300, 300)).texture, nullptr);
}

// Kept as corners and edges with a stretched middle, a panel draws the same pixels as kept whole, and looks that
// differ only in the stretched size share one small texture.
TEST_F(PanelCacheTest, APanelWithAStretchedMiddleDrawsAsTheWholeOne) {
    const SDL_Color blue{36, 53, 127, 255}, navy{16, 26, 74, 255}, gold{250, 200, 40, 200};
    struct Case {
        const char* what;
        PanelCache::Look look;
        bool across, down;  // whether its middle column, and row, stretch
    };
    const Case cases[] = {
        {"a card with a soft edge and a border", {150, 100, 12, 3, true, blue, blue, navy}, true, true},
        {"a gradient: its rows differ", {150, 100, 12, 3, true, blue, navy, gold}, true, false},
        {"a pill: the corner is half the height", {150, 40, 30, 2, false, gold, gold, navy}, true, false},
        {"square corners, no border, no soft edge", {120, 90, 0, 0, false, navy, blue, {}}, true, false},
        {"a corner too big for the panel, kept whole across",
         {60, 110, 45.25f, 4, true, blue, blue, navy},
         false,
         true},
        {"too small to stretch", {14, 14, 6, 2, true, blue, blue, navy}, false, false},
    };
    PanelCache whole(m_renderer, PanelCache::kBudgetBytes, PanelCache::Stretch::Never);
    PanelCache stretched(m_renderer, PanelCache::kBudgetBytes, PanelCache::Stretch::Always);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelCache::Panel plain = whole.Get(c.look), parts = stretched.Get(c.look);
        ASSERT_NE(plain.texture, nullptr);
        ASSERT_NE(parts.texture, nullptr);
        EXPECT_EQ(parts.capX > 0, c.across);
        EXPECT_EQ(parts.capY > 0, c.down);
        int w = 0, h = 0;
        SDL_QueryTexture(parts.texture, nullptr, nullptr, &w, &h);
        const int pad = PanelCache::Pad(c.look);
        EXPECT_EQ(w, parts.capX ? 2 * parts.capX + 1 : c.look.width + 2 * pad);
        EXPECT_EQ(h, parts.capY ? 2 * parts.capY + 1 : c.look.height + 2 * pad);
        EXPECT_TRUE(Drawn(parts, c.look) == Drawn(plain, c.look));
    }
    const size_t kept = stretched.Size();
    PanelCache::Look wider = cases[0].look;
    wider.width += 9;
    EXPECT_EQ(stretched.Get(wider).texture, stretched.Get(cases[0].look).texture);
    PanelCache::Look taller = cases[1].look;
    taller.height += 1;
    EXPECT_NE(stretched.Get(taller).texture, stretched.Get(cases[1].look).texture) << "a gradient's rows differ";
    EXPECT_EQ(stretched.Size(), kept + 1);
}

}  // namespace
}  // namespace platform::sdl
