#include <string>

#include <gtest/gtest.h>

#include "trophy/RoadWorld.h"

namespace {

using Kind = game::RoadReward::Kind;
using road_testing::RoadWorld;

// A grown save collects the whole road, one level at a time, through the screens, with a new
// launch now and then while a reward is on screen. Every level is taken once, every reward
// arrives once, and the road ends complete.
TEST(RoadSoak, CollectingTheWholeRoadLosesAndDoublesNothing) {
    RoadWorld w;
    // Grown: a dozen characters owned, every character's trophies at the top, some currencies.
    for (int number = 2; number <= 4; ++number) w.Unlock(2, number, 300);
    for (int number = 1; number <= 5; ++number) w.Unlock(3, number, 120);
    for (int number = 1; number <= 4; ++number) w.Unlock(4, number, 40);
    for (const std::string& key : game::RosterKeys()) w.store->WriteFloat(key + "Trofei", 1250);
    w.store->WriteFloat("RealMani", 500);
    w.store->WriteFloat("RealGems", 30);
    w.store->WriteFloat("Opet", 50);
    w.Restart();
    w.Step(3);
    ASSERT_GE(w.game->RealTrofei, 50000);

    const float coinsAtStart = w.F("RealMani");
    const float coinStatAtStart = w.stats->StatiProgres[4];
    int boxes[3] = {};
    int restarts = 0;
    for (int level = 1; level <= game::kRoadLevels; ++level) {
        SCOPED_TRACE(level);
        const game::RoadReward reward = game::RoadLevel(static_cast<float>(level))->reward;
        ASSERT_EQ(w.road->LvlReawerd, level);
        ASSERT_TRUE(w.PressCollect());
        w.Step(2);

        const bool box = reward.kind == Kind::Box || reward.kind == Kind::BigBox || reward.kind == Kind::MegaBox;
        if (!box && level % 9 == 0) {
            // A new launch with the reward on screen: nothing was taken, so the same reward comes again.
            const float coins = w.F("RealMani"), doubler = w.F("2xJeton");
            w.Restart();
            w.Step(3);
            ++restarts;
            ASSERT_EQ(w.road->LvlReawerd, level);
            ASSERT_EQ(w.F("RealMani"), coins);
            ASSERT_EQ(w.F("2xJeton"), doubler);
            ASSERT_TRUE(w.PressCollect());
            w.Step(2);
        }

        const float coins = w.F("RealMani");
        const float doubler = w.F("2xJeton");
        float lifetimeBefore = 0;
        std::string picked;
        if (reward.kind == Kind::Points) {
            game::PowerPoinReward* card = w.FirstPickable();
            ASSERT_NE(card, nullptr);
            picked = game::RosterKey(card->Rande, card->IdFray);
            lifetimeBefore = w.F(picked + "MAXopet");
        }
        const std::string taken = w.TakeReward();
        w.Step(3);
        ASSERT_EQ(w.road->LvlReawerd, level + 1) << taken;
        ASSERT_EQ(w.road->Activ, 0);
        switch (reward.kind) {
        case Kind::Box:
        case Kind::BigBox:
        case Kind::MegaBox:
            ASSERT_EQ(taken, "box");
            ++boxes[reward.kind == Kind::Box ? 0 : reward.kind == Kind::BigBox ? 1 : 2];
            break;
        case Kind::Coins:
            // The collection's timed income keeps flowing meanwhile: a few hundredths a frame.
            ASSERT_NEAR(w.F("RealMani"), coins + reward.amount, 1);
            break;
        case Kind::Bonus:
            ASSERT_EQ(w.F("2xJeton"), doubler + reward.amount);
            break;
        case Kind::Character:
            ASSERT_EQ(w.store->ReadInt(game::RosterKey(1, static_cast<int>(reward.amount)) + "Activate"), 1);
            break;
        case Kind::Points:
            ASSERT_EQ(taken, "points");
            ASSERT_EQ(w.F(picked + "MAXopet"), std::min(lifetimeBefore + reward.amount, 1410.0f)) << picked;
            break;
        }
    }
    w.Step(10);
    EXPECT_EQ(w.road->LvlReawerd, 166);
    EXPECT_EQ(w.F("LvlReawerd"), 166);
    EXPECT_FALSE(w.road->RewerdGo->activeSelf());
    EXPECT_EQ(boxes[0], 13);
    EXPECT_EQ(boxes[1], 46);
    EXPECT_EQ(boxes[2], 44);
    EXPECT_EQ(w.F("2xJeton"), 800);
    EXPECT_GT(restarts, 5);
    // Every coin that arrived, from the road's coins and its boxes, went through the statistics once.
    EXPECT_NEAR(w.F("RealMani") - coinsAtStart, w.stats->StatiProgres[4] - coinStatAtStart, 0.5f);
    for (int number = 2; number <= 11; ++number)
        EXPECT_EQ(w.store->ReadInt(game::RosterKey(1, number) + "Activate"), 1) << number;
    EXPECT_TRUE(w.nav->НачальноеМеню->activeSelf()) << "the main menu is back";
}

}  // namespace
