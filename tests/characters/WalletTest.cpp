// Every writer of a currency adds to what is saved. The income routines credit the saved keys
// after the frame steps, and Game reloads its fields only in its own frame step, so a tap or a
// purchase in the next frame sees fields that miss the last credit: one that wrote from them would
// erase it. Here income, taps and purchases meet in the same frames, and every frame's change of
// every currency must be exactly what was credited, paid and bought.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "CharacterWorld.h"
#include "characters/TimeResurcesFray.h"
#include "core/Game.h"
#include "shop/Store.h"

namespace {

using characters_test::CharacterWorld;

game::Store& Tile(CharacterWorld& w, float tips, float all = 0) {
    for (host::Behaviour* b : w.runtime->Behaviours())
        if (auto* tile = dynamic_cast<game::Store*>(b); tile && !tile->AdBool && tile->Tips == tips && tile->All == all)
            return *tile;
    throw std::logic_error("no such tile");
}

struct Wallet {
    double tokens, coins, gems, stars;
};

Wallet Saved(CharacterWorld& w) {
    return {w.Get("RealJeton"), w.Get("RealMani"), w.Get("RealGems"), w.Get("RealStarJeton")};
}

TEST(Wallet, IncomeTapsAndPurchasesInTheSameFramesLoseNoCoin) {
    CharacterWorld w;
    // A character whose rates pay all three currencies, on its detail view, so its trophy
    // purchase is at hand too.
    w.Own(1, 1, 10, 2);
    w.Own(5, 1, 10, 1);
    w.Set("RealJeton", 600);
    w.Set("RealMani", 900);
    w.Set("RealGems", 40);
    w.Set("RealStarJeton", 3);
    ASSERT_TRUE(w.Open(1, 1));
    w.Frames(2);
    game::Game& game = w.Find<game::Game>();
    game::InforFrayers& detail = w.Detail();
    const game::TimeResurcesFray& income = w.Find<game::TimeResurcesFray>();
    game::Store& starToken = Tile(w, 3);
    game::Store& gemPack = Tile(w, 5, 20);
    ASSERT_GT(income.Mani, 0);
    ASSERT_GT(income.Gem, 0);
    const double perSecond[3] = {income.Jeton / 60, income.Mani / 60, income.Gem / 60};
    w.log.Take();

    // Forty seconds of play: a credit after every 60th frame. In each frame right after a credit,
    // and in some others, a tap and one of a star token, a gem pack or a trophy; a purchase the
    // saved balance cannot pay is refused and changes nothing.
    int credits[3] = {};
    int actedAfterCredit = 0;
    bool credited = false;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        const Wallet before = Saved(w);
        Wallet expected = before;
        if (credited || frame % 11 == 0) {
            actedAfterCredit += credited;
            game.Clickes();
            expected.tokens += 1;
            switch (frame % 3) {
            case 0:
                starToken.RefordActiv("");
                if (before.tokens + 1 >= starToken.price) {
                    expected.tokens -= starToken.price;
                    expected.stars += 1;
                }
                break;
            case 1:
                gemPack.RefordActiv("");
                if (before.coins >= gemPack.price) {
                    expected.coins -= gemPack.price;
                    expected.gems += gemPack.All;
                }
                break;
            default:
                // The price is the rank, which the trophies bought here raise now and then.
                const float trophyPrice = detail.Rang;
                detail.BuiTrofei();
                if (before.coins > trophyPrice) expected.coins -= trophyPrice;
            }
        }
        w.Frames(1);
        credited = false;
        for (const std::string& line : w.log.Take()) {
            const int which = line == "h" ? 0 : line == "m" ? 1 : line == "g" ? 2 : -1;
            if (which < 0) continue;
            ++credits[which];
            credited = true;
            (which == 0 ? expected.tokens : which == 1 ? expected.coins : expected.gems) += perSecond[which];
        }
        const Wallet now = Saved(w);
        // Far less than the smallest credit, far more than the rounding of a few float sums.
        const double tolerance = 2e-4;
        ASSERT_NEAR(now.tokens, expected.tokens, tolerance) << "frame " << frame;
        ASSERT_NEAR(now.coins, expected.coins, tolerance) << "frame " << frame;
        ASSERT_NEAR(now.gems, expected.gems, tolerance) << "frame " << frame;
        ASSERT_EQ(now.stars, expected.stars) << "frame " << frame;
    }
    for (int c : credits) EXPECT_GE(c, 39);
    EXPECT_GE(actedAfterCredit, 39);
    EXPECT_GT(*std::min_element(std::begin(perSecond), std::end(perSecond)), 20 * 2e-4);
}

}  // namespace
