/*
 * Checks the trophy road from its table of levels up to the screens that hand rewards out. The
 * table tests call RoadLevel directly; the others drive a whole scene through RoadWorld. Their
 * usual path is to save a level, restart so that the new scene reads it, set the trophies, press
 * collect, take the reward and compare the level, Activ and the saved values. Frames are stepped
 * between these actions because the controllers pass a reward on through shared fields that they
 * read frame by frame. Each test builds its own world, so no save carries over.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "host/Image.h"
#include "host/Slider.h"
#include "host/Text.h"
#include "trophy/RoadWorld.h"

namespace {

using game::RoadLevel;
using game::RoadReward;
using Kind = game::RoadReward::Kind;
using road_testing::RoadWorld;

// Unlock flags are saved as ints, amounts as floats.
float Saved(RoadWorld& w, const std::string& key) {
    // The flag is widened to float so that one before-plus-gain comparison serves both sorts of
    // key.
    return key.ends_with("Activate") ? static_cast<float>(w.store->ReadInt(key)) : w.F(key);
}

TEST(RoadTable, LevelsAndTheRuleFromLevel95) {
    struct Case {
        float level;
        float threshold;
        Kind kind;
        float amount;
        const char* icon;
    };
    // The amount depends on the kind: 0 for boxes, the character's number for a character, a
    // quantity for the rest. The rows from 95 on alternate: odd levels hold a mega box, even ones
    // a big box.
    const Case cases[] = {
        {1, 5, Kind::Box, 0, "Вознагрождение_2"},          {2, 10, Kind::Character, 2, "Вознагрождение_7"},
        {4, 30, Kind::Coins, 30, "Вознагрождение_6"},      {7, 100, Kind::Bonus, 200, "all_38"},
        {9, 200, Kind::Points, 25, "Вознагрождение_5"},    {12, 350, Kind::BigBox, 0, "Вознагрождение_3"},
        {48, 3300, Kind::Coins, 300, "Вознагрождение_6"},  {51, 3600, Kind::Bonus, 600, "all_38"},
        {60, 5000, Kind::MegaBox, 0, "Вознагрождение_4"},  {75, 8000, Kind::Character, 11, "Вознагрождение_16"},
        {85, 10000, Kind::MegaBox, 0, "Вознагрождение_4"}, {94, 14500, Kind::Coins, 1000, "Вознагрождение_6"},
        {95, 15000, Kind::MegaBox, 0, "Вознагрождение_4"}, {96, 15500, Kind::BigBox, 0, "Вознагрождение_3"},
        {164, 49500, Kind::BigBox, 0, "Вознагрождение_3"}, {165, 50000, Kind::MegaBox, 0, "Вознагрождение_4"},
    };
    for (const Case& c : cases) {
        const game::RoadStep* step = RoadLevel(c.level);
        // Stops the test here, since the checks below read through the pointer.
        ASSERT_NE(step, nullptr) << c.level;
        EXPECT_EQ(step->threshold, c.threshold) << c.level;
        EXPECT_EQ(step->reward.kind, c.kind) << c.level;
        EXPECT_EQ(step->reward.amount, c.amount) << c.level;
        EXPECT_EQ(game::RoadIcon(step->reward), c.icon) << c.level;
    }
    // Only whole levels from 1 to 165 exist. 0 and 166 lie just outside, 1.5 falls between two
    // levels, and NaN fails every ordered comparison, so a plain below-or-above range check would
    // let it through.
    for (float none : {0.0f, 166.0f, 1.5f, -3.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(RoadLevel(none), nullptr) << none;
}

TEST(RoadTable, TotalsOverTheRoad) {
    int boxes = 0, big = 0, mega = 0, coins = 0, picks = 0, characters = 0, bonuses = 0;
    float points = 0, doubled = 0, previous = 0;
    for (int level = 1; level <= game::kRoadLevels; ++level) {
        const game::RoadStep& step = *RoadLevel(static_cast<float>(level));
        // Strictly rising thresholds mean that no two levels become reachable at the same trophy
        // count; starting from 0 also forces the first one to be positive.
        EXPECT_GT(step.threshold, previous) << level;
        previous = step.threshold;
        // From here the steps are even: level 95 gives 10000 + 500 * 10 = 15000, and level 165
        // gives 50000.
        if (level >= 85) {
            EXPECT_EQ(step.threshold, 10000 + 500 * (level - 85)) << level;
        }
        switch (step.reward.kind) {
        case Kind::Box:
            ++boxes;
            break;
        case Kind::BigBox:
            ++big;
            break;
        case Kind::MegaBox:
            ++mega;
            break;
        case Kind::Coins:
            ++coins;
            break;
        case Kind::Points:
            ++picks, points += step.reward.amount;
            break;
        case Kind::Character:
            ++characters;
            // The count is raised first, so the first character step must hold number 2 and the
            // tenth number 11.
            EXPECT_EQ(step.reward.amount, characters + 1) << "the starting tier in order, from its second";
            break;
        case Kind::Bonus:
            ++bonuses, doubled += step.reward.amount;
            break;
        }
    }
    // The seven counts add up to 165, one reward for each level of the road.
    EXPECT_EQ(boxes, 13);
    EXPECT_EQ(big, 46);
    EXPECT_EQ(mega, 44);
    EXPECT_EQ(coins, 29);
    EXPECT_EQ(picks, 21);
    EXPECT_EQ(points, 1500);
    EXPECT_EQ(characters, 10);
    EXPECT_EQ(bonuses, 2);
    // 200 from level 7 and 600 from level 51.
    EXPECT_EQ(doubled, 800);
}

TEST(Road, FirstLaunchStartsAtLevelOne) {
    RoadWorld w;
    EXPECT_EQ(w.F("LvlReawerd"), 1);
    EXPECT_EQ(w.road->MaxTrofeiReaward, 5);
    // The lower bound is the previous level's threshold; level 1 has none before it, so its span
    // runs from 0 to 5.
    EXPECT_EQ(w.road->GrozTrofeiReaward, 0);
    EXPECT_EQ(w.road->MaxTrofeiTxt->text, "5");
    EXPECT_EQ(w.road->Slid->maxValue, 5);
    EXPECT_EQ(w.road->Slid->value, 0);
    EXPECT_FALSE(w.road->RewerdGo->activeSelf());
    EXPECT_EQ(w.road->Icon->sprite->name, "Вознагрождение_2");
}

// One level of each kind, handed out and collected through the screens: the road moves on
// exactly once and the reward arrives once.
TEST(Road, EachKindIsHandedOutAndCollectedOnce) {
    struct Case {
        float level;
        const char* taken;
        const char* key;  // a saved value the reward changes
        float gain;       // by exactly this much (0: only checked through the statistics)
        size_t statistic;
        float statisticGain;
    };
    // Box rows have no key and are checked through their own counters, 0 to 2. The bonus,
    // character and points rows name statistic 5 only to have a valid index to read; with a gain
    // of 0 it is not compared.
    const Case cases[] = {
        {1, "box", nullptr, 0, 0, 1},
        {12, "big box", nullptr, 0, 1, 1},
        {60, "mega box", nullptr, 0, 2, 1},
        {4, "coins", "RealMani", 30, 4, 30},
        {7, "bonus", "2xJeton", 200, 5, 0},
        {2, "character", "НачалВоин_2Activate", 1, 5, 0},
        {9, "points", "НачалВоин_1MAXopet", 25, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        RoadWorld w;
        // The level has to be in the store before the restart, because the new scene takes its
        // starting level from there.
        w.store->WriteFloat("LvlReawerd", c.level);
        w.Restart();
        w.Step();
        // Exactly the threshold, which must already be enough to collect.
        w.SetTrophies(RoadLevel(c.level)->threshold);
        ASSERT_TRUE(w.road->RewerdGo->activeSelf());
        const float before = c.key ? Saved(w, c.key) : 0;
        const float statBefore = w.stats->StatiProgres[c.statistic];
        ASSERT_TRUE(w.PressCollect());
        w.Step(2);
        const std::string taken = w.TakeReward();
        // TakeReward answers "box" for all three sizes, so the size is told apart only by the
        // statistic checked below.
        EXPECT_EQ(taken, std::string(c.taken).find("box") != std::string::npos ? "box" : c.taken);
        w.Step(3);
        EXPECT_EQ(w.road->LvlReawerd, c.level + 1);
        // The member and the saved value are both compared, so an advance that was never stored
        // would show up.
        EXPECT_EQ(w.F("LvlReawerd"), c.level + 1);
        EXPECT_EQ(w.road->Activ, 0);
        if (c.key) {
            EXPECT_EQ(Saved(w, c.key), before + c.gain) << c.key;
        }
        if (c.statisticGain > 0 && std::string(c.taken) != "coins") {
            EXPECT_EQ(w.stats->StatiProgres[c.statistic], statBefore + c.statisticGain);
        }
        if (std::string(c.taken) == "coins") {
            EXPECT_EQ(w.stats->StatiProgres[4], statBefore + 30);
        }
        // Nothing more arrives in later frames.
        const float settled = c.key ? Saved(w, c.key) : 0;
        w.Step(30);
        if (c.key) {
            EXPECT_EQ(Saved(w, c.key), settled);
        }
        EXPECT_EQ(w.road->LvlReawerd, c.level + 1);
    }
}

// The season pass hands its rewards through the same fields with the value 2: the screens show
// them, the player collects them, and the road never moves.
TEST(Road, PassRewardsNeverAdvanceIt) {
    RoadWorld w;
    auto& road = *w.road;
    const float level = road.LvlReawerd;

    // The amount, the event flag and Activ are all set between two frames, so the screens first
    // see them together in the next Step.
    road.SobytieMani = 2;
    road.Mani = 40;
    road.Activ = 2;
    w.Step();
    EXPECT_EQ(w.TakeReward(), "coins");
    w.Step(2);
    EXPECT_EQ(w.F("RealMani"), 40);

    // Tips chooses what the bonus card pays: 2 is gems, shown as "x15" and added to RealGems.
    w.bonus->Tips = 2;
    w.bonus->RewarFloaty = 15;
    road.SobytieBonus = 2;
    road.Activ = 2;
    w.Step();
    EXPECT_EQ(w.bonus->RewardTxt->text, "x15");
    EXPECT_EQ(w.bonus->Icon->sprite->name, "Товар_9");
    EXPECT_EQ(w.F("RealGems"), 0) << "nothing is credited before the card is collected";
    EXPECT_EQ(w.TakeReward(), "bonus");
    w.Step(2);
    EXPECT_EQ(w.F("RealGems"), 15);

    // Rande and IdFray together name the character, here the one whose unlock flag is checked
    // below.
    w.newFray->Rande = 7;
    w.newFray->IdFray = 1;
    road.Sobytie = 2;
    road.Activ = 2;
    w.Step();
    EXPECT_EQ(w.TakeReward(), "character");
    w.Step(2);
    EXPECT_EQ(w.store->ReadInt("ХромВоин_1Activate"), 1);

    // Point picks are marked differently: the flag is 1, as for the road, and a nonzero Capsul
    // keeps the road from moving.
    for (float capsul : {1.0f, 2.0f}) {
        w.points->PointRewerd->Point = 30;
        road.SobytiePoit = 1;
        road.Capsul = capsul;
        w.Step();
        // Read again on each pass, because the first pass has already raised it by 30.
        const float lifetime = w.F("НачалВоин_1MAXopet");
        EXPECT_EQ(w.TakeReward(), "points");
        w.Step(2);
        EXPECT_EQ(w.F("НачалВоин_1MAXopet"), lifetime + 30);
        EXPECT_EQ(road.Capsul, 0);
    }
    EXPECT_EQ(road.LvlReawerd, level);
    EXPECT_EQ(w.F("LvlReawerd"), level);
    EXPECT_EQ(road.Activ, 0);
    EXPECT_TRUE(w.nav->НачальноеМеню->activeSelf()) << "the shell is back";
}

TEST(Road, CollectOnlyWhenReachableAndIdle) {
    RoadWorld w;
    w.SetTrophies(4);
    // Called directly rather than through the button, so the refusal has to come from the method
    // itself: 4 trophies against a threshold of 5.
    w.road->ActivReward();
    w.Step();
    EXPECT_EQ(w.road->Activ, 0) << "below the threshold";

    // Right after a reward is taken the road has moved on but still holds the taken level's
    // threshold until its next frame step; a press then must not start a reward that the new
    // level cannot hand out (Activ would stay set and the shell hidden for good).
    w.store->WriteFloat("LvlReawerd", 4);
    w.Restart();
    w.SetTrophies(30);
    ASSERT_TRUE(w.PressCollect());
    w.Step(2);
    // The card is clicked and ActivReward called with no Step between them, which puts the press
    // inside that window. The 30 trophies cover level 4 but not level 5.
    ASSERT_TRUE(RoadWorld::Click(w.coinCard->But));
    w.road->ActivReward();
    w.Step(3);
    EXPECT_EQ(w.road->LvlReawerd, 5);
    EXPECT_EQ(w.road->Activ, 0);
    EXPECT_TRUE(w.nav->НачальноеМеню->activeSelf());
    // Back at level 1, 5 trophies are enough, so the running reward is the only thing left that
    // can refuse the press.
    w.store->WriteFloat("LvlReawerd", 1);
    w.Restart();

    w.SetTrophies(5);
    w.road->Activ = 2;  // a pass reward is running
    w.road->ActivReward();
    EXPECT_EQ(w.road->Activ, 2);
    // Cleared by hand, since no card was opened that could finish this reward.
    w.road->Activ = 0;

    // With 60000 trophies at level 164 the road is collected twice, one level a press.
    w.store->WriteFloat("LvlReawerd", 164);
    w.Restart();
    w.SetTrophies(60000);
    for (float level : {164.0f, 165.0f}) {
        ASSERT_TRUE(w.PressCollect()) << level;
        w.Step(2);
        EXPECT_EQ(w.TakeReward(), "box");
        w.Step(2);
        EXPECT_EQ(w.road->LvlReawerd, level + 1);
    }
    EXPECT_FALSE(w.road->RewerdGo->activeSelf());
    EXPECT_FALSE(w.road->Recrut->activeSelf());
    // At level 166 RoadLevel returns null, so the press has to be refused without a step to read.
    w.road->ActivReward();
    w.Step();
    EXPECT_EQ(w.road->Activ, 0) << "a complete road has nothing to collect";
    EXPECT_TRUE(w.nav->НачальноеМеню->activeSelf());
}

TEST(Road, CompleteAfterARestartShowsTheLastLevel) {
    RoadWorld w;
    w.store->WriteFloat("LvlReawerd", 166);
    w.Restart();
    w.SetTrophies(70000);
    // Level 166 has no step of its own, so the display stays on level 165: its threshold above,
    // level 164's 49500 below, and the mega box icon.
    EXPECT_EQ(w.road->MaxTrofeiReaward, 50000);
    EXPECT_EQ(w.road->GrozTrofeiReaward, 49500);
    EXPECT_EQ(w.road->Icon->sprite->name, "Вознагрождение_4");
    EXPECT_FALSE(w.road->RewerdGo->activeSelf());
    EXPECT_FALSE(w.road->Recrut->activeSelf());
    EXPECT_EQ(w.F("LvlReawerd"), 166);
}

// A reward handed out but not collected before the game closed is handed out again: the road
// has not moved and nothing was credited.
TEST(Road, ARestartBeforeCollectingHandsTheSameRewardAgain) {
    struct Case {
        float level;
        const char* key;
        float gain;
    };
    // Kinds that pay a fixed amount into one saved float, so an early or doubled credit shows as a
    // wrong number.
    for (Case c : {Case{4, "RealMani", 30}, Case{7, "2xJeton", 200}, Case{9, "НачалВоин_1MAXopet", 25}}) {
        SCOPED_TRACE(c.level);
        RoadWorld w;
        w.store->WriteFloat("LvlReawerd", c.level);
        w.Restart();
        w.SetTrophies(RoadLevel(c.level)->threshold);
        const float before = w.F(c.key);
        ASSERT_TRUE(w.PressCollect());
        w.Step(3);
        // Restart flushes the store first, so anything credited too early would survive into the
        // new scene and fail the comparison below.
        w.Restart();
        w.Step(3);
        EXPECT_EQ(w.road->LvlReawerd, c.level);
        EXPECT_EQ(w.F(c.key), before);
        ASSERT_TRUE(w.PressCollect());
        w.Step(2);
        w.TakeReward();
        w.Step(3);
        EXPECT_EQ(w.F(c.key), before + c.gain);
        EXPECT_EQ(w.road->LvlReawerd, c.level + 1);
    }
}

TEST(BonusCard, ShowsItsKindAndOnlyCollectsAPendingBonus) {
    RoadWorld w;
    w.road->Activ = 2;  // held, as a running reward holds it, so the main screen credits nothing yet
    w.bonus->Tips = 1;
    w.bonus->RewarFloaty = 200;
    w.Step();
    EXPECT_EQ(w.bonus->RewardTxt->text, "+ 200");
    EXPECT_EQ(w.bonus->Icon->sprite->name, "all_38");
    // Amount and kind are filled in, but SobytieBonus was never set, so the card displays them
    // without offering to collect.
    EXPECT_FALSE(w.bonus->But->interactable);
    w.bonus->Botreward();
    EXPECT_EQ(w.road->Activ, 2) << "no bonus pending: a running reward is left alone";
}

}  // namespace

namespace {

// With every character owned at the lifetime cap the list has no card; its way out drops the
// pick as if taken, so neither the road nor the shell stays stuck.
TEST(PickList, NobodyEligibleHasAWayOut) {
    // 0 is the road's own pick, reached by collecting level 9; 1 is a pass pick, set up by hand
    // through the fields.
    for (float capsul : {0.0f, 1.0f}) {
        SCOPED_TRACE(capsul);
        RoadWorld w;
        w.CapFirstCharacter();
        w.store->WriteFloat("LvlReawerd", 9);
        w.Restart();
        w.SetTrophies(200);
        auto& list = *w.points->PointRewerd;
        if (capsul == 0) {
            ASSERT_TRUE(w.PressCollect());
        } else {
            list.Point = 40;
            w.road->SobytiePoit = 1;
            w.road->Capsul = capsul;
        }
        w.Step(2);
        ASSERT_TRUE(list.node()->activeSelf());
        EXPECT_EQ(w.FirstPickable(), nullptr);
        ASSERT_TRUE(list.Empty->activeInHierarchy());
        ASSERT_TRUE(RoadWorld::Click(list.Empty->Find("NoPick")));
        w.Step(2);
        EXPECT_FALSE(list.node()->activeSelf());
        // Dropping the road's pick still uses up level 9, while dropping a pass pick leaves the
        // road where it was.
        EXPECT_EQ(w.road->LvlReawerd, capsul == 0 ? 10 : 9);
        EXPECT_EQ(w.road->Activ, 0);
        EXPECT_TRUE(w.nav->НачальноеМеню->activeSelf());
        // The points are lost rather than added past the cap: not 1435 from the road's 25, nor
        // 1450 from the pass's 40.
        EXPECT_EQ(w.F("НачалВоин_1MAXopet"), 1410);
    }
    RoadWorld w;
    w.store->WriteFloat("LvlReawerd", 9);
    w.Restart();
    w.SetTrophies(200);
    ASSERT_TRUE(w.PressCollect());
    w.Step(2);
    EXPECT_FALSE(w.points->PointRewerd->Empty->activeSelf()) << "a card to pick: no way round it";
    // Called directly past the hidden way out; with a card still to pick it must do nothing, or
    // the level would be spent without its points.
    w.points->PointRewerd->NoPick();
    w.Step();
    EXPECT_EQ(w.road->LvlReawerd, 9);
}

}  // namespace
