/*
 * Drives the reward panels in a simulated world and checks what they write to the saved values.
 * The new character and power point cases mostly set fields on the trophy road and the panel, step
 * frames and read the store back, while others open a whole box with a forced outcome or roll and
 * compare its tap trace, cards and recorded slots. Road, panel and box share state through the
 * world, so a panel outside a box needs its road fields set before the first step.
 */
#include <gtest/gtest.h>

#include <map>

#include "box/BoxWorld.h"
#include "characters/TimeResurcesFray.h"
#include "host/Button.h"
#include "host/Text.h"
#include "rewards/PointRewrdFloat.h"
#include "trophy/RewardTrofei.h"

namespace {

using box_testing::BoxWorld;
using box_testing::Opening;

// The trophy road and the season pass name the character and show the panel; no box is open.
// Outside a box the panel is up only while the road holds a character reward pending; a pass
// reward (2) keeps it up without involving the road's level.
void ShowNewCharacter(BoxWorld& w, int tier, int number) {
    // The caller may have chosen the source already, as CollectClosesARoadOrPassReward does with 1
    // and 2, so it is overwritten only when it is 0. Tier and number must be in place before the
    // node goes active, because the step that follows performs the unlock for whatever they hold.
    auto& road = w.Find<game::RewardTrofei>();
    if (road.Sobytie == 0) road.Sobytie = 2;
    w.newFray->Rande = float(tier);
    w.newFray->IdFray = float(number);
    w.newFray->node()->SetActive(true);
    w.Step();
}

// Each tier has its own starting values, so each case gets a new world and the whole row is
// checked: activation, the starting stats, the counters and the frame sprite. A second showing of
// the same character then has to leave the tier count alone.
TEST(NewCharacter, UnlockWritesItsTierRow) {
    struct Case {
        int tier, number;
        const char* count;  // unlocked count of the tier, or none
        float jet;
        float man;  // < 0: not written
    };
    // A null count means that none of the five named counters may move, which holds for tiers 1
    // and 7. A negative man means the key must be absent, not merely zero, hence the Contains
    // check below.
    const Case cases[] = {
        {1, 2, nullptr, 0.1f, -1},      {2, 3, "RareFray", 0.2f, -1},  {3, 1, "SuperFray", 0.4f, 0.1f},
        {4, 6, "EpicFray", 0.6f, 0.2f}, {5, 2, "MythicFray", 1, 0.5f}, {6, 2, "LegendaryFray", 1.3f, 1},
        {7, 4, nullptr, 1.3f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::RosterKey(c.tier, c.number));
        BoxWorld w;
        const std::string tierCount = "Rare" + std::to_string(c.tier);
        const float countBefore = w.F(tierCount);
        // Cleared beforehand so that the 1 expected after the unlock can only have been set while
        // the panel was shown.
        w.Find<game::TimeResurcesFray>().StopCorutine = 0;
        ShowNewCharacter(w, c.tier, c.number);
        EXPECT_EQ(w.store->ReadInt(BoxWorld::Key(c.tier, c.number, "Activate")), 1);
        EXPECT_FLOAT_EQ(w.F(BoxWorld::Key(c.tier, c.number, "Jet")), c.jet);
        EXPECT_EQ(w.store->Contains(BoxWorld::Key(c.tier, c.number, "Man")), c.man >= 0);
        if (c.man >= 0) {
            EXPECT_FLOAT_EQ(w.F(BoxWorld::Key(c.tier, c.number, "Man")), c.man);
        }
        EXPECT_FALSE(w.store->Contains(BoxWorld::Key(c.tier, c.number, "Gem")));
        EXPECT_EQ(w.F(BoxWorld::Key(c.tier, c.number, "MaxOpet")), 20);
        EXPECT_EQ(w.F(tierCount), countBefore + 1);
        // Exactly one named counter may reach 1. For tier 4 that is EpicFray, and the other four
        // must still read 0.
        for (const char* other : {"RareFray", "SuperFray", "EpicFray", "MythicFray", "LegendaryFray"})
            EXPECT_EQ(w.F(other), c.count && std::string(other) == c.count ? 1 : 0) << other;
        EXPECT_EQ(w.Find<game::TimeResurcesFray>().StopCorutine, 1);
        EXPECT_EQ(w.newFray->Bg->sprite->name, game::Tier(c.tier)->fullFrameSprite);

        // Shown again (a restart before the reward was collected): nothing is unlocked twice.
        w.newFray->node()->SetActive(false);
        // This step runs with the panel inactive, so the next call is a separate showing and not a
        // continuation of the first.
        w.Step();
        ShowNewCharacter(w, c.tier, c.number);
        w.Step(3);
        EXPECT_EQ(w.F(tierCount), countBefore + 1);
        EXPECT_EQ(w.newFray->Icon->sprite->name, game::RosterKey(c.tier, c.number)) << "the portrait stays";
    }
}

// The weight is compared with its value before the unlock, so only the drop of 25 is fixed here
// and the starting weight can be tuned freely. The additional step would expose a reduction
// repeated on every frame.
TEST(NewCharacter, TheFirstLegendaryLowersItsDropWeight) {
    BoxWorld w;
    const float before = w.chances->LegendaryFrayProz1;
    ShowNewCharacter(w, 6, 2);
    w.Step();
    EXPECT_EQ(w.F("LegendaryFray"), 1);
    EXPECT_EQ(w.F("Rare6"), 1);
    EXPECT_EQ(w.chances->LegendaryFrayProz1, before - 25);
}

TEST(NewCharacter, ABoxDrawsUntilItFindsTheLastLockedOneOfItsTier) {
    BoxWorld w;
    // Number 4 is left out on purpose, which makes it the only possible result for tier 4 and lets
    // the test name the exact portrait despite the random draw.
    for (int n : {1, 2, 3, 5, 6}) w.Unlock(4, n);
    w.ForceOutcome(4);
    const Opening opening = w.Open(1);
    ASSERT_TRUE(opening.finished);
    // The trace lists the tap counter as the box advances, starting from 4 for this kind. The
    // letter marks the panel shown at that count: N for a new character, S for star power and P
    // for power points.
    EXPECT_EQ(opening.trace, "4 3 2N 0");
    EXPECT_EQ(opening.slots[7].portrait, "ЭпикВоин_4");
    EXPECT_EQ(opening.slots[7].tier, 4);
    EXPECT_EQ(w.F("EpicFray"), 6);
    EXPECT_EQ(w.F("Rare4"), 6);
    EXPECT_EQ(w.newFray->Tips, 0) << "the box end clears the unlock";
}

// Collecting clears the road's two fields at once, but the panel itself goes down only on the next
// step, when the road finds nothing pending. The same world serves both sources, so the second
// pass also shows that a collected reward leaves the road reusable.
TEST(NewCharacter, CollectClosesARoadOrPassReward) {
    BoxWorld w;
    auto& road = w.Find<game::RewardTrofei>();
    for (float source : {1.0f, 2.0f}) {
        road.Sobytie = source;
        road.Activ = 1;
        ShowNewCharacter(w, 1, 3);
        EXPECT_TRUE(w.newFray->Activ->interactable);
        w.newFray->Activs();
        EXPECT_EQ(road.Sobytie, 0);
        EXPECT_EQ(road.Activ, 0);
        w.Step();
        EXPECT_FALSE(w.newFray->node()->activeSelf()) << "the road takes the screen down";
    }
}

// Range is called directly, without showing the panel or stepping, so the sound list holds only
// what that call plays. The first TakeSounds drops whatever was queued earlier, including the
// previous tier's sound.
TEST(NewCharacter, TierSounds) {
    const std::pair<int, const char*> cases[] = {{1, "Pop"},       {2, "Gift"},   {3, "Gift"}, {4, "NewFrayer"},
                                                 {5, "NewFrayer"}, {6, "RankUp"}, {7, nullptr}};
    BoxWorld w;
    for (auto [tier, sound] : cases) {
        w.newFray->Rande = float(tier);
        w.runtime->TakeSounds();
        w.newFray->Range();
        const auto played = w.runtime->TakeSounds();
        if (sound) {
            EXPECT_EQ(played, std::vector<std::string>{sound}) << tier;
        } else {
            EXPECT_TRUE(played.empty()) << "a chromatic character plays nothing";
        }
    }
}

// A roll beyond every range keeps the previous box's outcome, which may name a tier that is
// complete by now; the box must still move on and show no card for it.
TEST(NewCharacter, ACompleteTierGivesNothingAndTheBoxMovesOn) {
    BoxWorld w;
    for (int n = 1; n <= 6; ++n) w.Unlock(4, n);
    // The roll fits no range, so the outcome passed as the last argument stays in force, and the
    // assertion on TipLutta confirms it before the box is played on. With all six characters of
    // tier 4 unlocked the draw has no candidate, yet the trace must still reach 0.
    w.OpenWithRoll(1, 1000001, 4);
    ASSERT_EQ(w.box->TipLutta, 4);
    const Opening rest = w.Play(600);
    ASSERT_TRUE(rest.finished);
    EXPECT_EQ(rest.trace, "2N 0");
    EXPECT_EQ(rest.cards, "");
    EXPECT_EQ(w.F("EpicFray"), 6);
}

// Puts a character one step before its star power: the star flag is set and the level is 9, so a
// successful award shows up as level 10 with the flag back at 0.
void MakeReady(BoxWorld& w, int tier, int number) {
    w.Unlock(tier, number, 1410);
    w.store->WriteFloat(BoxWorld::Key(tier, number, "Star"), 1);
    w.store->WriteFloat(BoxWorld::Key(tier, number, "Lvl"), 9);
}

TEST(StarPower, TheOnlyReadyCharacterGetsItOnce) {
    BoxWorld w;
    MakeReady(w, 5, 4);
    w.ForceOutcome(7);
    std::map<std::string, float> levels;
    // A snapshot of every character's level, taken before the box opens, lets the loop at the end
    // prove that nobody except the chosen one was changed.
    for (const std::string& key : game::RosterKeys()) levels[key] = w.F(key + "Lvl");
    const Opening opening = w.Open(1);
    ASSERT_TRUE(opening.finished);
    EXPECT_EQ(opening.trace, "4 3 2S 0");
    EXPECT_EQ(opening.cards, "8");
    EXPECT_EQ(opening.slots[7].portrait, "МифичВоин_4") << "recorded even with taps as fast as they are let through";
    EXPECT_EQ(opening.slots[7].tier, 5);
    EXPECT_EQ(w.F("МифичВоин_4Star"), 0);
    EXPECT_EQ(w.F("МифичВоин_4Lvl"), 10);
    EXPECT_FLOAT_EQ(w.F("МифичВоин_4Jet"), 4.2f);
    EXPECT_FLOAT_EQ(w.F("МифичВоин_4Man"), 3.6f);
    EXPECT_FLOAT_EQ(w.F("МифичВоин_4Gem"), 0.5f);
    for (auto& [key, level] : levels)
        if (key != "МифичВоин_4") {
            EXPECT_EQ(w.F(key + "Lvl"), level) << key;
        }
    EXPECT_EQ(w.star->Lolic, 0) << "the box end clears it";
}

// Walks the award frame by frame. Scip has to stay 1 until the box has copied the awarded
// character into slot 7; if it dropped in the award frame, a fast tap could move the box on before
// the portrait was recorded.
TEST(StarPower, TheLockOpensTheFrameAfterTheAward) {
    BoxWorld w;
    MakeReady(w, 7, 2);
    MakeReady(w, 2, 1);
    w.ForceOutcome(7);
    w.OpenToCoins(1);
    w.Tap();
    w.Step();
    ASSERT_EQ(w.box->Taps, 2);
    // The limit of 600 frames ends the loop even if no award comes, and the assertion after it
    // then reports the failure.
    for (int frame = 0; frame < 600 && w.star->Lolic == 0; ++frame) {
        EXPECT_EQ(w.box->Scip, 1);
        w.Step();
    }
    ASSERT_EQ(w.star->Lolic, 1);
    EXPECT_EQ(w.box->Scip, 1) << "the box has not yet recorded the character";
    const std::string given = w.star->Icon->sprite->name;
    w.Step();
    EXPECT_EQ(w.box->Scip, 0);
    EXPECT_EQ(w.box->Spritec[7]->name, given);
    w.Step(20);
    // Two flags were set, and one award clears one of them, so a sum of 1 is right whichever
    // character was drawn. A sum of 0 would mean that the extra frames handed out a second star
    // power.
    int ready = 0;
    for (const char* key : {"ХромВоин_2Star", "РедкийВоин_1Star"}) ready += int(w.F(key));
    EXPECT_EQ(ready, 1) << "one star power per box";
    EXPECT_EQ(w.F(given + "Lvl"), 10);
}

// Only a roll of exactly 0 reaches the star power while nobody is ready for it.
TEST(StarPower, NobodyReadyStillReleasesTheBox) {
    BoxWorld w;
    // With no candidate the panel has nobody to award, but it must still let the box go on. The 1S
    // step therefore stays in the trace, while the cards hold only slot 0 and not the star slot 8.
    w.OpenWithRoll(2, 0);
    ASSERT_EQ(w.box->TipLutta, 7);
    const Opening rest = w.Play(600);
    ASSERT_TRUE(rest.finished);
    EXPECT_EQ(rest.trace, "3P 1S 0");
    EXPECT_EQ(rest.cards, "0") << "no star card";
    for (const std::string& key : game::RosterKeys()) EXPECT_NE(w.F(key + "Lvl"), 10) << key;
}

// The amount starts on the list's Point, since the panel's own Point is 0. One step moves all 30
// into RespecPoint, clears the road's pending pick and advances PointReward from 1 to 2. Later
// frames count RespecPoint down to 0, after which both saved totals must read 30.
TEST(PowerPointPick, CountsTheParkedAmountOntoTheChosenCharacterAndCloses) {
    BoxWorld w;
    w.Unlock(3, 2);
    auto& road = w.Find<game::RewardTrofei>();
    auto& pick = w.Find<game::PointRewrdFloat>();
    pick.Point = 30;
    road.SobytiePoit = 1;
    road.Activ = 1;
    w.points->PointReward = 1;
    w.points->Point = 0;
    w.points->Rande = 3;
    w.points->IdFray = 2;
    w.points->node()->SetActive(true);
    w.Step();
    EXPECT_EQ(w.points->PointReward, 2);
    EXPECT_EQ(w.points->RespecPoint, 30);
    EXPECT_EQ(road.SobytiePoit, 0);
    EXPECT_FALSE(w.points->PoitRewardes->activeSelf());
    for (int frame = 0; frame < 200 && w.points->RespecPoint > 0; ++frame) w.Step();
    EXPECT_EQ(w.F("СверхВоин_2MAXopet"), 30);
    EXPECT_EQ(w.F("СверхВоин_2RealOpet"), 30);
    EXPECT_EQ(road.Activ, 1) << "the road waits until the panel is closed";
    // Closing is a separate action: the road's Activ stays 1 through the whole count and falls to
    // 0 only here, along with PointReward and the panel.
    w.points->Skiip();
    EXPECT_EQ(w.points->PointReward, 0);
    EXPECT_EQ(road.Activ, 0);
    EXPECT_FALSE(w.points->node()->activeSelf());
}

TEST(PowerPointPick, ListHeightFollowsTheEligibleCount) {
    // Entries sit two to a row: the first row takes 270 and each further one adds 262.35, so 5
    // eligible need three rows, 270 + 2 * 262.35 = 794.7. The expected values from 39 on lie 10
    // below that progression, so a plain row formula does not reproduce them.
    const std::pair<float, float> cases[] = {{0, 0},         {1, 270},       {2, 270},       {3, 532.35f},
                                             {4, 532.35f},   {5, 794.7f},    {36, 4729.95f}, {37, 4992.3f},
                                             {39, 5244.65f}, {40, 5244.65f}, {41, 5507}};
    for (auto [eligible, height] : cases)
        EXPECT_FLOAT_EQ(game::PointRewrdFloat::ContentHeight(eligible), height) << eligible;

    BoxWorld w;
    auto& pick = w.Find<game::PointRewrdFloat>();
    w.Find<game::RewardTrofei>().SobytiePoit = 1;  // the road shows the list while a pick is pending
    pick.Point = 25;
    w.Unlock(1, 2);
    w.Unlock(2, 1);
    w.Step();
    // Only two characters were unlocked here, so the third one counted is already available in a
    // new world. Three eligible fill two rows, which gives the 532.35 checked below.
    EXPECT_EQ(pick.ScocFray, 3);
    EXPECT_EQ(pick.ContectFray->rect().size.x, 587);
    EXPECT_FLOAT_EQ(pick.ContectFray->rect().size.y, 532.35f);
    EXPECT_EQ(pick.PointTxt->text, "25");
}

}  // namespace
