/*
 * Tests the capsule, opened as box kind 4, from its roll to its payout. OpenTo brings a world to
 * the result screen with a chosen roll, and the tests then tap once more to collect and compare
 * the store, the statistics and the controllers. Outcomes 1 to 3 turn into a box of that kind,
 * while 4 to 7 carry an amount. Other tests cover the bounds between outcomes, restarts while
 * closed and at the result, and a roll that is NaN.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "box/BoxWorld.h"
#include "core/Game.h"
#include "host/Animator.h"
#include "host/Image.h"
#include "host/Text.h"
#include "rewards/PointRewrdFloat.h"
#include "shop/AdRewards.h"
#include "trophy/RewardTrofei.h"

namespace {

using box_testing::BoxWorld;

// A roll exactly on a bound takes the higher outcome number: 75 gives 2, while 75.01 still gives
// 1. NaN gives 0, which is no outcome.
TEST(Capsule, EveryBoundGoesToTheHigherOutcome) {
    const std::pair<float, int> cases[] = {
        {100, 1},    {75.01f, 1}, {75, 2},     {60.01f, 2}, {60, 3},
        {56.01f, 3}, {56, 4},     {44.01f, 4}, {44, 5},     {37.01f, 5},
        {37, 6},     {20.01f, 6}, {20, 7},     {0, 7},      {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (auto [roll, outcome] : cases) EXPECT_EQ(game::OpenBox::CapsuleOutcome(roll), outcome) << roll;
}

// A capsule started as the shop starts it, opened with its first tap and held at its result
// with the outcome chosen by the roll it shows.
void OpenTo(BoxWorld& w, float roll) {
    w.box->OpBox = 4;
    w.box->Taps = 2;
    w.Step();
    // A failed ASSERT leaves only this helper, so the calling test would carry on with a capsule
    // that is not at its result.
    ASSERT_TRUE(w.box->CapsulaObj->activeSelf());
    w.Tap();
    // At 30 frames a second this waits at most 10 seconds for the capsule to open.
    for (int i = 0; i < 300; ++i) {
        w.Step();
        if (w.box->Taps != 2) break;
        w.Tap();  // taps while it opens change nothing
    }
    ASSERT_EQ(w.box->Taps, 1);
    // Replaces the drawn roll once the capsule is open, when it is no longer redrawn; the next
    // step works out the outcome from it. Written while closed, it would be lost to the next draw.
    w.box->WatShot = roll;
    w.Step();
    ASSERT_TRUE(w.box->ShotReward->activeSelf());
}

// A closed capsule draws its roll in every frame and only the frame it opens in decides, so its
// record keeps no roll before then and the store stays still. Cut while closed, it comes back
// closed and pays the draw of the frame it opens in; cut again at its result, it shows the same.
TEST(Capsule, TheClosedCapsuleLeavesTheStoreAloneAndAResumedOneShowsTheDrawThatOpenedIt) {
    BoxWorld w;
    w.box->OpBox = 4;
    w.box->Taps = 2;
    w.Step(2);
    const uint64_t version = w.store->Version();
    const float roll = w.box->WatShot;
    w.Step(5);
    // Without a changed roll the unchanged store version below would prove nothing.
    ASSERT_NE(w.box->WatShot, roll) << "the closed capsule no longer draws in every frame";
    EXPECT_EQ(w.store->Version(), version);

    w.Restart();
    w.Step();
    ASSERT_EQ(w.box->OpBox, 4);
    ASSERT_EQ(w.box->Taps, 2) << "resumed closed";
    for (int i = 0; i < 300 && w.box->Taps == 2; ++i) {
        w.Tap();
        w.Step();
    }
    ASSERT_EQ(w.box->Taps, 1);
    const float opened = w.box->WatShot;
    const float amounts[4] = {w.box->CapGold, w.box->CapGem, w.box->CapJet, w.box->CapOps};
    // The opening frame itself has to save the roll and its amounts, since the second restart
    // below relies on them.
    EXPECT_EQ(w.F("OpenBoxWatShot"), opened);
    EXPECT_EQ(w.F("OpenBoxCapGold"), amounts[0]);
    EXPECT_EQ(w.F("OpenBoxCapOps"), amounts[3]);
    w.Step();
    const int shot = game::OpenBox::CapsuleOutcome(opened);
    EXPECT_EQ(w.box->Shot, shot);

    w.Restart();
    w.Step();
    ASSERT_EQ(w.box->Taps, 1) << "resumed at its result";
    EXPECT_EQ(w.box->Shot, shot);
    EXPECT_TRUE(w.box->ShotReward->activeSelf());
    // Only outcomes 4 to 7 show a number, and their amounts start at index 0: outcome 6 reads
    // index 2, the CapJet amount.
    if (shot >= 4) {
        EXPECT_EQ(w.box->TextAll->text, std::to_string(static_cast<int>(amounts[shot - 4])));
    }
}

TEST(Capsule, EachOutcomeShowsAndPaysOnce) {
    struct Case {
        float roll;
        const char* picture;
        bool amountShown;
    };
    const Case cases[] = {
        {90, "Вознагрождение_2", false}, {70, "Вознагрождение_3", false}, {58, "Вознагрождение_4", false},
        {50, "Вознагрождение_6", true},  {40, "Вознагрождение_1", true},  {30, "all_38", true},
        {10, "Вознагрождение_5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        // Each case gets its own world, so totals can be compared with the bare amount and no
        // earlier payout leaks in.
        BoxWorld w;
        auto& game = w.Find<game::Game>();
        auto& road = w.Find<game::RewardTrofei>();
        auto& pick = w.Find<game::PointRewrdFloat>();
        auto& ads = w.Find<game::AdRewards>();
        // Taken before the capsule opens, so the checks below measure what the capsule or its box
        // added.
        const float experience = w.F("Opet");
        const int boxesCounted = ads.AdFullImageBox;
        OpenTo(w, c.roll);
        EXPECT_EQ(w.box->ImCaps->sprite->name, c.picture);
        EXPECT_EQ(w.box->TextAllObj->activeSelf(), c.amountShown);
        const int shot = game::OpenBox::CapsuleOutcome(c.roll);
        const float amounts[4] = {w.box->CapGold, w.box->CapGem, w.box->CapJet, w.box->CapOps};
        const float amount = shot >= 4 ? amounts[shot - 4] : 0;
        if (c.amountShown) {
            EXPECT_EQ(w.box->TextAll->text, std::to_string(static_cast<int>(amount)));
        }
        w.Tap();
        w.Tap();  // the lock holds a second tap back
        w.Step();
        EXPECT_FALSE(w.box->ShotReward->activeSelf());
        EXPECT_FALSE(w.box->CapsulaObj->activeSelf());
        EXPECT_EQ(w.box->Shot, 0);
        switch (shot) {
        case 1:
        case 2:
        case 3: {
            // The outcome number doubles as the box kind, and its statistic sits one slot lower:
            // outcome 3 opens kind 3 and counts in slot 2.
            EXPECT_EQ(w.box->OpBox, shot);
            EXPECT_EQ(w.stats->StatiProgres[static_cast<size_t>(shot - 1)], 1);
            w.Step();
            // One below the starting taps of 4, 5 and 10, because the box skips its closed state.
            const int coinsStep = shot == 1 ? 3 : shot == 2 ? 4 : 9;
            EXPECT_EQ(w.box->Taps, coinsStep) << "a box from a capsule opens at once";
            const float gained[3] = {1, 3, 10};
            EXPECT_EQ(w.F("Opet"), experience + gained[shot - 1]);
            EXPECT_TRUE(w.Play().finished);
            // Checked after the box has played to its end, with the capsule before it adding
            // nothing to the count.
            EXPECT_EQ(ads.AdFullImageBox, boxesCounted + 1) << "the box counts, the capsule does not";
            break;
        }
        case 4:
            EXPECT_GE(amount, 60);
            EXPECT_LE(amount, 200);
            EXPECT_EQ(game.RealMani, amount);
            EXPECT_EQ(w.F("RealMani"), amount);
            EXPECT_EQ(w.stats->StatiProgres[4], amount);
            break;
        case 5:
            EXPECT_GE(amount, 5);
            EXPECT_LE(amount, 20);
            EXPECT_EQ(w.F("RealGems"), amount);
            EXPECT_EQ(w.stats->StatiProgres[5], amount);
            break;
        case 6:
            EXPECT_GE(amount, 100);
            EXPECT_LE(amount, 350);
            EXPECT_EQ(w.F("2xJeton"), amount);
            break;
        case 7:
            EXPECT_GE(amount, 25);
            EXPECT_LE(amount, 75);
            // Power points are not credited here but handed to the pick list. Capsul 1 names the
            // capsule as their source, so that taking them does not advance the trophy road.
            EXPECT_EQ(pick.Point, amount);
            EXPECT_EQ(road.SobytiePoit, 1);
            EXPECT_EQ(road.Capsul, 1);
            // The list is shown by the road controller's update, which needs the box closed and
            // the pick pending, hence one more frame.
            w.Step();
            EXPECT_TRUE(pick.node()->activeSelf()) << "the pick list opens";
            break;
        }
        if (shot >= 4) {
            EXPECT_EQ(w.box->OpBox, 0);
            EXPECT_EQ(ads.AdFullImageBox, boxesCounted);
            EXPECT_EQ(w.F("Opet"), experience) << "a capsule gives no experience";
        }
        // Nothing is paid twice.
        const float coins = w.F("RealMani"), gems = w.F("RealGems"), doubler = w.F("2xJeton");
        w.Step(20);
        if (shot >= 4) {
            EXPECT_EQ(w.F("RealMani"), coins);
            EXPECT_EQ(w.F("RealGems"), gems);
            EXPECT_EQ(w.F("2xJeton"), doubler);
        }
    }
}

// NaN maps to no outcome, yet the result screen still appears and one tap must close it. Otherwise
// the player would be stuck in a capsule that has nothing to pay.
TEST(Capsule, ARollThatIsNoNumberStillCloses) {
    BoxWorld w;
    OpenTo(w, std::numeric_limits<float>::quiet_NaN());
    w.Tap();
    w.Step(2);
    EXPECT_EQ(w.box->OpBox, 0);
    EXPECT_EQ(w.F("RealMani"), 0);
}

}  // namespace
