/*
 * Plays the pass screen through a PassWorld, from single cells to whole seasons. A test writes
 * level, season, purchase or cell states into the store, steps some frames so the cells and the
 * screen react, then presses or taps and checks the store, the widgets and the screens that
 * receive a reward. The store is the shared state: a cell's state is kept there per season and
 * side, and so are the two pointers FreeAnims and PassAnims, which is why a written value needs a
 * step before it can be checked. Rewards leave the pass through OpenBox or RewardTrofei, and tests
 * that go on playing must first clear or finish those screens. The last test presses at random and
 * checks only the limits that must hold after each frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "box/OpenBox.h"
#include "host/Animation.h"
#include "host/Image.h"
#include "host/Outline.h"
#include "host/QuietSteps.h"
#include "host/Text.h"
#include "pass/PassTables.h"
#include "pass/PassWorld.h"
#include "profile/ProfilStation.h"
#include "rewards/NevFray.h"
#include "rewards/PointRewrdFloat.h"
#include "trophy/BonusReward.h"
#include "trophy/RewardTrofei.h"

namespace {

using pass_testing::PassWorld;

TEST(PassCells, ANewPlayerSeesCellZerosBigBoxOpenAndItsPaidRewardLocked) {
    PassWorld w;
    w.Step();
    game::FrayPassPoint& zero = w.Point(0);
    // A cell's state is 0 while the reward is locked, 1 when it can be collected and 2 once it is
    // taken. Cell 0 is reached at level 0, so its free side is 1 at once, while the paid side
    // waits for the pass.
    EXPECT_EQ(w.I(PassWorld::State(0, 0, false)), 1);
    EXPECT_EQ(w.I(PassWorld::State(0, 0, true)), 0);
    EXPECT_TRUE(zero.ObjPassBlocc->activeSelf());
    EXPECT_EQ(zero.ImFree->sprite->name, "FPFree_1");
    EXPECT_EQ(zero.ImPoint->sprite->name, "FPPoint_1");
    EXPECT_EQ(w.Point(1).ImPoint->sprite->name, "FPPoint_0");
    EXPECT_EQ(zero.aniFree->IsPlaying("PsFree"), true);
    // Cells without a paid reward count it as taken, so the paid pointer can pass them.
    EXPECT_EQ(w.I(PassWorld::State(1, 0, true)), 2);
    // The state 2 of a missing paid reward is bookkeeping only: its object is hidden, not shown as
    // collected.
    EXPECT_FALSE(w.Point(1).ObjPass->activeSelf());

    // A locked paid reward does nothing when tapped; the free big box starts a big box.
    const float bigBoxes = w.Find<game::ProfilStation>().StatiProgres[1];
    // The tap itself must land, or the unchanged state below would only show that the button was
    // missed.
    EXPECT_TRUE(w.Tap(w.Side(0, true)));
    EXPECT_EQ(w.I(PassWorld::State(0, 0, true)), 0);
    EXPECT_TRUE(w.Tap(w.Side(0, false)));
    auto& box = w.Find<game::OpenBox>();
    EXPECT_EQ(box.OpBox, 2);
    EXPECT_EQ(w.I(PassWorld::State(0, 0, false)), 2);
    EXPECT_FLOAT_EQ(w.Find<game::ProfilStation>().StatiProgres[1], bigBoxes + 1);
    EXPECT_GE(w.stadion->PanelBlocInt, 1);
}

// The pass is bought at level 30, so the paid states must change for cells 0 to 30 together and
// stay locked beyond them.
TEST(PassCells, BuyingThePassOpensThePaidSideOfEveryReachedCell) {
    PassWorld w;
    w.store->WriteInt("LvlRewardPass", 30);
    w.store->WriteFloat("RealGems", 169);
    w.Step(2);
    // The level alone opens no paid side: the cells up to 30 are reached here and still hold 0.
    for (int n = 0; n <= 31; ++n) {
        if (game::pass::CellAt(n)->paid.kind != game::pass::kNone) {
            EXPECT_EQ(w.I(PassWorld::State(n, 0, true)), 0) << n;
        }
    }
    w.stadion->BuyFrayPass(0);
    w.Step();
    // The range runs past the reached level on purpose. Cell 32 has a paid reward and must stay at
    // 0, though its lock cover goes too: the cover follows the purchase, the state needs the
    // purchase and the level.
    for (int n = 0; n <= 32; ++n) {
        if (game::pass::CellAt(n)->paid.kind == game::pass::kNone) continue;
        EXPECT_EQ(w.I(PassWorld::State(n, 0, true)), n <= 30 ? 1 : 0) << n;
        EXPECT_EQ(w.Point(n).ObjPassBlocc->activeSelf(), false) << n;
    }
    // The paid side of cell 0 is now open but not taken, so the paid pointer has not moved.
    EXPECT_EQ(w.I("PassAnims"), 0);
    // A later level opens the next cell's paid reward as it is reached.
    w.store->WriteInt("LvlRewardPass", 32);
    w.Step(2);
    EXPECT_EQ(w.I(PassWorld::State(32, 0, true)), 1);
}

// A pointer stands at the first cell whose reward is not taken. Collecting out of order leaves it
// in place until the gap is closed, then it passes the whole collected run.
TEST(PassCells, ThePointersWalkPastCollectedCellsOnly) {
    PassWorld w;
    w.store->WriteInt("LvlRewardPass", 5);
    w.Step(2);
    auto& box = w.Find<game::OpenBox>();
    // Boxes only, each opening waved away, so the pass stays on screen between them.
    auto collect = [&](int level) {
        // ButtonReward takes the side: 0 is the free reward, 1 the paid one.
        w.Point(level).ButtonReward(0);
        box.OpBox = 0;
        w.Step();
    };
    // Cell 1 goes first, ahead of cell 0, to leave a gap behind it.
    collect(1);
    EXPECT_EQ(w.I("FreeAnims"), 0) << "cell 0 is still to take";
    EXPECT_TRUE(w.Point(0).aniFree->IsPlaying("PsFree"));
    EXPECT_FALSE(w.Point(1).aniFree->IsPlaying("PsFree"));
    collect(0);
    EXPECT_EQ(w.I("FreeAnims"), 2) << "cells 0 and 1 are passed in one frame";
    // The pointer is already at 2, and one more frame is given before cell 2 is expected to play
    // the highlight.
    w.Step();
    EXPECT_TRUE(w.Point(2).aniFree->IsPlaying("PsFree"));
    EXPECT_EQ(w.stadion->idscrolrewards, 0) << "the paid pointer waits at cell 0";
    // Pressing a collected reward again does nothing.
    w.Point(1).ButtonReward(0);
    // collect left OpBox at 0, so any other value would mean that the second press opened a box
    // again.
    EXPECT_EQ(box.OpBox, 0);
}

// Every kind's hand-over, on the side and cell where the table puts it, then through its receiver.
TEST(PassCells, EachKindGoesToItsReceiver) {
    // One row per reward: the cell, the side, and the hand-over written as a string in the form
    // that the branches below compose.
    struct Case {
        int cell;
        bool paid;
        const char* expect;
    };
    // Reading the strings: "box 3 10 s2" is OpBox 3 with 10 taps and the counter in slot 2 raised
    // by one; "points 50 2" is 50 points with Capsul 2; "character 7 1" is Rande 7 with IdFray 1.
    const Case cases[] = {
        {1, false, "box 1 4 s0"},   {0, false, "box 2 5 s1"},  {2, true, "box 3 10 s2"},    {10, true, "box 4 2 s3"},
        {6, false, "coins 50"},     {4, true, "coins 100"},    {2, false, "gems 10"},       {0, true, "doubler 400"},
        {26, false, "points 50 2"}, {12, true, "points 50 1"}, {60, true, "character 7 1"},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh world, because a reward still waiting in one receiver would be
        // picked up by the branches below in place of the row's own.
        PassWorld w;
        w.store->WriteInt("LvlRewardPass", 70);
        w.store->WriteInt("FrayPass0Gold", 1);
        w.Step(2);
        auto& box = w.Find<game::OpenBox>();
        auto& road = w.Find<game::RewardTrofei>();
        auto& stats = w.Find<game::ProfilStation>();
        // A copy, not a reference: the press changes the live counters and the old values are
        // needed to see by how much.
        const std::vector<float> before = stats.StatiProgres;
        w.Point(c.cell).ButtonReward(c.paid ? 1 : 0);
        EXPECT_EQ(w.I(PassWorld::State(c.cell, 0, c.paid)), 2) << c.expect;
        for (size_t slot = 4; slot < 8; ++slot)
            EXPECT_FLOAT_EQ(stats.StatiProgres[slot], before[slot]) << c.expect << ": credited later, by the screens";
        std::string got;
        if (box.OpBox) {
            // Stays -1 when no box counter rose by exactly one, which gives "s-1" and fails the
            // comparison.
            int slot = -1;
            for (size_t i = 0; i < 4; ++i)
                if (stats.StatiProgres[i] == before[i] + 1) slot = static_cast<int>(i);
            got = "box " + std::to_string(box.OpBox) + " " + std::to_string(box.Taps) + " s" + std::to_string(slot);
        } else if (road.SobytieMani == 2) {
            got = "coins " + std::to_string(static_cast<int>(road.Mani));
        } else if (road.SobytieBonus == 2) {
            // Gems and the doubler arrive through the same Bonus object and differ only in Tips,
            // so the kind has to be read from there.
            got = std::string(road.Bonus->Tips == 2 ? "gems " : "doubler ") +
                  std::to_string(static_cast<int>(road.Bonus->RewarFloaty));
        } else if (road.SobytiePoit == 1) {
            got = "points " + std::to_string(static_cast<int>(road.PoitReward->Point)) + " " +
                  std::to_string(static_cast<int>(road.Capsul));
        } else if (road.Sobytie == 2) {
            got = "character " + std::to_string(static_cast<int>(road.NewFray->Rande)) + " " +
                  std::to_string(static_cast<int>(road.NewFray->IdFray));
        }
        EXPECT_EQ(got, c.expect);
    }
}

// The receivers take it from there, and the road does not move for a pass reward.
TEST(PassCells, TheRoadsScreensCreditPassRewardsWithoutAdvancingTheRoad) {
    // Season 1 at its last level with its own pass bought: every cell used below is reached, and
    // the character is season 1's.
    PassWorld w;
    w.store->WriteInt("LvlRewardPass", 70);
    w.store->WriteInt("FrayPass1Gold", 1);
    w.store->WriteInt("LvlFrayPass", 1);
    w.Step(2);
    auto& road = w.Find<game::RewardTrofei>();
    // Taken before the first reward and compared after the fourth, so a move caused by any of them
    // shows.
    const float roadLevel = road.LvlReawerd;

    w.Point(6).ButtonReward(0);  // coins 50
    w.Step(2);
    EXPECT_FALSE(w.nav->FrayPass->activeSelf()) << "the coin view covers the shell";
    EXPECT_TRUE(road.ObjectMani->activeSelf());
    // An assertion that stops the test, since the next line dereferences the result.
    ASSERT_NE(road.ObjectMani->FindDeep("But"), nullptr);
    EXPECT_TRUE(w.Tap(*road.ObjectMani->FindDeep("But")));
    w.Step(3);
    EXPECT_FLOAT_EQ(w.F("RealMani"), 50);

    w.Point(2).ButtonReward(0);  // gems 10
    w.Step(2);
    // The screen's own button method is called directly; the amount is credited by the frames that
    // follow, not by the press in the pass.
    road.Bonus->Botreward();
    w.Step(3);
    EXPECT_FLOAT_EQ(w.F("RealGems"), 10);

    w.Point(50).ButtonReward(1);  // doubler 800
    w.Step(2);
    road.Bonus->Botreward();
    w.Step(3);
    EXPECT_FLOAT_EQ(w.F("2xJeton"), 800);

    w.Point(60).ButtonReward(1);  // season 1's character: ХромВоин_2
    w.Step(3);
    // The character is unlocked while its screen is still up; Activs below only has to close the
    // screen and let the pass come back.
    EXPECT_EQ(w.I("ХромВоин_2Activate"), 1);
    road.NewFray->Activs();
    w.Step(3);
    EXPECT_TRUE(w.nav->FrayPass->activeSelf());
    EXPECT_FLOAT_EQ(road.LvlReawerd, roadLevel);
}

TEST(PassSeasons, TheSeasonEndWarnsWhileRewardsAreLeftAndTheWarningCanMoveOn) {
    PassWorld w;
    w.store->WriteInt("LvlRewardPass", 70);
    w.store->WriteInt("FrayPass0Gold", 1);
    w.CollectAll(0);
    w.store->WriteInt(PassWorld::State(70, 0, false), 1);  // the free capsule is left
    w.Step(3);
    // Both pointers stop at 70, for different reasons: the free one because its capsule was put
    // back to 1, the paid one because the paid side of cell 70 is the way into the next season.
    EXPECT_EQ(w.I("FreeAnims"), 70);
    EXPECT_EQ(w.I("PassAnims"), 70);
    w.Point(70).ButtonReward(1);
    EXPECT_TRUE(w.stadion->WarbingObj->activeSelf());
    EXPECT_EQ(w.I("LvlFrayPass"), 0);

    // "Go to reward" glides to the capsule; closing keeps everything.
    w.stadion->Warning(0);
    // Warning takes the choice: 0 goes to the reward, 1 confirms the move, 2 closes. Choice 0 also
    // hides the warning, so it has to be raised again for the next choice.
    EXPECT_TRUE(w.stadion->ScrollBollRewards);
    EXPECT_FALSE(w.stadion->WarbingObj->activeSelf());
    w.Point(70).ButtonReward(1);
    w.stadion->Warning(2);
    EXPECT_EQ(w.I("LvlFrayPass"), 0);

    // Confirming starts season 1 at level 0, its own pass not bought.
    w.Point(70).ButtonReward(1);
    w.stadion->Warning(1);
    EXPECT_EQ(w.I("LvlFrayPass"), 1);
    EXPECT_EQ(w.I("LvlRewardPass"), 0);
    EXPECT_EQ(w.I("FrayPass1Gold"), 0);
    EXPECT_EQ(w.I("FreeAnims"), 0);
    EXPECT_EQ(w.I("PassAnims"), 0);
    w.Step(2);
    // The states of season 1 have keys of their own and are derived from the reset level: at level
    // 0 only cell 0 is reached, so cell 5 is locked.
    EXPECT_EQ(w.I(PassWorld::State(0, 1, false)), 1);
    EXPECT_EQ(w.I(PassWorld::State(5, 1, false)), 0);
    // Picture names count from one and seasons from zero, so season 1 shows number 2.
    EXPECT_EQ(w.stadion->ShapcaPass->sprite->name, "ШапкаПасса_2");
    EXPECT_TRUE(w.stadion->activObj->activeSelf());
}

TEST(PassSeasons, EverythingCollectedMovesOnDirectlyUntilTheLastSeason) {
    for (int season = 0; season <= 3; ++season) {
        PassWorld w;
        w.store->WriteInt("LvlFrayPass", season);
        w.store->WriteInt("LvlRewardPass", 70);
        w.store->WriteInt(PassWorld::Key("FrayPass", season, "Gold"), 1);
        w.CollectAll(season);
        w.Step(3);
        // With all taken the free pointer runs one past the last cell, to 71. The paid one ends at
        // 70, on the season's exit.
        ASSERT_EQ(w.I("FreeAnims"), 71);
        ASSERT_EQ(w.I("PassAnims"), 70);
        w.Point(70).ButtonReward(1);
        EXPECT_FALSE(w.stadion->WarbingObj->activeSelf()) << season;
        // Seasons 0 to 2 step on by one and restart at level 0; season 3 stays 3 and keeps level
        // 70.
        EXPECT_EQ(w.I("LvlFrayPass"), season < 3 ? season + 1 : 3) << season;
        EXPECT_EQ(w.I("LvlRewardPass"), season < 3 ? 0 : 70) << season;
    }
}

// The last season has no next one: confirming the warning there stays in it and loses nothing.
TEST(PassSeasons, ConfirmingTheWarningInTheLastSeasonStaysInIt) {
    // No reward is collected here, so the press on the last cell has to raise the warning rather
    // than move on.
    PassWorld w;
    w.store->WriteInt("LvlFrayPass", 3);
    w.store->WriteInt("LvlRewardPass", 70);
    w.store->WriteInt("FrayPass3Gold", 1);
    w.Step(2);
    w.Point(70).ButtonReward(1);
    ASSERT_TRUE(w.stadion->WarbingObj->activeSelf());
    w.stadion->Warning(1);
    w.Step(2);
    EXPECT_FALSE(w.stadion->WarbingObj->activeSelf());
    EXPECT_EQ(w.I("LvlFrayPass"), 3);
    EXPECT_EQ(w.I("LvlRewardPass"), 70);
    EXPECT_EQ(w.I("FrayPass3Gold"), 1);
    // An uncollected reward is still open after the confirmation, so no state was reset.
    EXPECT_EQ(w.I(PassWorld::State(0, 3, false)), 1);
    EXPECT_EQ(w.stadion->ShapcaPass->sprite->name, "ШапкаПасса_4");
}

// Without the paid pass the season end is still open to the player who reached it.
TEST(PassSeasons, APlayerWithoutThePassCanLeaveAFinishedSeason) {
    PassWorld w(false);
    // The level is stored before the pass is opened, because opening is what sends the track to
    // the reached cell.
    w.store->WriteInt("LvlRewardPass", 70);
    w.Open();
    w.Step();
    // The paid side of the last cell opens by level alone, being the season's exit; cell 69 has an
    // ordinary paid reward and stays locked without the pass.
    EXPECT_EQ(w.I(PassWorld::State(70, 0, true)), 1);
    EXPECT_FALSE(w.Point(70).ObjPassBlocc->activeSelf());
    EXPECT_EQ(w.I(PassWorld::State(69, 0, true)), 0);
    w.Step(240);  // the track glides down to the last cell, opened there
    EXPECT_TRUE(w.Tap(w.Side(70, true)));
    EXPECT_TRUE(w.stadion->WarbingObj->activeSelf());
    EXPECT_FALSE(w.Tap(*w.stadion->WarbingObj->Find("Карточка/WarningBuy2"))) << "the blocker is still up";
    // A few frames let the blocker go; the same tap then lands.
    w.Step(5);
    EXPECT_TRUE(w.Tap(*w.stadion->WarbingObj->Find("Карточка/WarningBuy2")));
    EXPECT_EQ(w.I("LvlFrayPass"), 1);
}

TEST(PassSeasons, StatesPointersAndSeasonSurviveARestart) {
    PassWorld w;
    w.store->WriteInt("LvlRewardPass", 12);
    w.store->WriteInt("FrayPass0Gold", 1);
    w.Step(2);
    auto& box = w.Find<game::OpenBox>();
    w.Point(10).ButtonReward(1);  // a capsule
    box.OpBox = 0;
    w.Step();
    w.Restart();
    EXPECT_EQ(w.I(PassWorld::State(10, 0, true)), 2);
    // The other half of the check: an open reward that was not taken must come back as open, not
    // as collected.
    EXPECT_EQ(w.I(PassWorld::State(0, 0, true)), 1);
    EXPECT_TRUE(w.Point(10).ObjGalPass->activeSelf());
    EXPECT_FALSE(w.Point(12).ObjPassBlocc->activeSelf());

    w.CollectAll(0);
    w.store->WriteInt("LvlRewardPass", 70);
    w.Step(3);
    w.Point(70).ButtonReward(1);
    EXPECT_EQ(w.I("LvlFrayPass"), 1);
    w.Restart();
    EXPECT_EQ(w.I("LvlFrayPass"), 1);
    EXPECT_EQ(w.I("LvlRewardPass"), 0);
    EXPECT_EQ(w.I("FreeAnims"), 0);
    EXPECT_EQ(w.stadion->FrayInPassImg->sprite->name, "ХромВоин_2");
    // Cell 12 was reached and paid for in season 0. In season 1 the level is 0 again, so its paid
    // side is locked.
    EXPECT_EQ(w.I(PassWorld::State(12, 1, true)), 0);
}

// A cell resolves its keys once per season: a change of season, and states or the pass written
// from outside between two frames, are read in the next frame.
TEST(PassCells, ACellReadsTheSeasonAndStatesWrittenFromOutsideInTheNextFrame) {
    PassWorld w;
    w.store->WriteInt("LvlRewardPass", 12);
    w.Step(2);
    game::FrayPassPoint& ten = w.Point(10);
    EXPECT_EQ(ten.TipRewardStadionFree, 1);
    EXPECT_TRUE(ten.ObjPassBlocc->activeSelf());

    // Written while season 0 is still on, so it must have no effect until LvlFrayPass changes.
    w.store->WriteInt(PassWorld::State(10, 1, false), 2);  // season 1's state, read only there
    w.store->WriteInt("LvlFrayPass", 1);
    w.store->WriteInt("FrayPass1Gold", 1);
    w.Step();
    EXPECT_EQ(ten.LvlFrayPass, 1);
    EXPECT_EQ(ten.TipRewardStadionFree, 2);
    EXPECT_TRUE(ten.ObjGalFree->activeSelf());
    EXPECT_FALSE(ten.ObjPassBlocc->activeSelf());
    // The level was not touched by the change of season: 12 still covers cell 10, and with season
    // 1's pass the paid side opens.
    EXPECT_EQ(w.I(PassWorld::State(10, 1, true)), 1) << "the paid side opened in season 1";

    w.store->WriteInt(PassWorld::State(10, 1, false), 7);  // damaged: derived again
    w.Step();
    // A state outside 0 to 2 is replaced by what level and pass give. The cell is reached, so 7
    // becomes 1, and the earlier 2 is not recovered.
    EXPECT_EQ(w.I(PassWorld::State(10, 1, false)), 1);

    w.store->WriteInt("LvlFrayPass", 0);  // back: season 0's keys again
    w.Step();
    EXPECT_EQ(ten.TipRewardStadionFree, 1);
    EXPECT_TRUE(ten.ObjPassBlocc->activeSelf());
    // Only season 1's pass was bought, so on the way back the paid side is locked again.
    EXPECT_EQ(w.I(PassWorld::State(10, 0, true)), 0);
}

// A cell that has been quiet for a while skips its step: whatever is changed from outside between
// two frames is put back in the next one, as a step in every frame would (with the debug build's
// check of the skip, and with the real skip).
TEST(PassCells, AQuietCellPutsBackWhatWasChangedFromOutside) {
    PassWorld w;
    w.store->WriteInt("LvlRewardPass", 12);
    w.Step(3);
    game::FrayPassPoint& ten = w.Point(10);
    // Everything about the cell that the changes below touch. Sprites and clips are compared by
    // address, so a restored look means the very same objects.
    struct Looks {
        const host::Sprite* free;
        const host::Sprite* point;
        const host::AnimationClip* clip;
        float width, height;
        host::Color outline;
        bool collectedMark;
        int state;
        bool operator==(const Looks&) const = default;
    };
    auto looks = [&] {
        return Looks{ten.ImFree->sprite,
                     ten.ImPoint->sprite,
                     ten.aniFree->Current(),
                     ten.FreeTransform->rect().size.x,
                     ten.FreeTransform->rect().size.y,
                     ten.PointOut->color,
                     ten.ObjGalFree->activeSelf(),
                     ten.TipRewardStadionFree};
    };
    const Looks quiet = looks();
    // Both checks keep the cases meaningful: without a playing clip, stopping it would change
    // nothing, and from a state of 2 the last case would be no change.
    ASSERT_NE(quiet.clip, nullptr);
    ASSERT_EQ(quiet.state, 1);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a picture", [&] { ten.ImFree->sprite = nullptr; }},
        {"the level mark", [&] { ten.ImPoint->sprite = ten.ImFree->sprite; }},
        {"the highlight stopped", [&] { ten.aniFree->Stop(); }},
        {"the picture's size",
         [&] {
             ten.FreeTransform->SetSize({1, 1});
         }},
        {"the outline",
         [&] {
             ten.PointOut->color = {1, 1, 1, 1};
         }},
        {"the collected mark shown", [&] { ten.ObjGalFree->SetActive(true); }},
        {"a state field set (as setf)", [&] { ten.TipRewardStadionFree = 2; }},
    };
    for (const bool real : {false, true}) {
        // Lives for one pass of the loop, so all the cases run first with the checked skip and
        // then with the real one.
        const host::QuietSteps::Real skips(real);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (real ? ", skipped for real" : ""));
            // Frames without changes let the cell fall quiet again after the previous case.
            w.Step(3);
            c.change();
            // Proves that the change took hold; otherwise a case that altered nothing would pass.
            EXPECT_FALSE(looks() == quiet);
            // Exactly one frame: a cell that noticed the change later would fail here.
            w.Step();
            EXPECT_TRUE(looks() == quiet);
        }
    }
}

// The captions are composed only when what they name changed, yet follow every change at once:
// the language, the season, a caption written from outside.
TEST(PassTexts, CaptionsFollowTheLanguageAndTheSeasonAndAreWrittenBack) {
    PassWorld w;
    auto words = [&](int level) -> game::FrayPassLocal& { return *w.Cell(level).Get<game::FrayPassLocal>(); };
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* end;  // cell 70's paid caption
        const char* box;  // cell 0's free caption
    };
    // The rows run in order in one world and build on each other: the season changes while Russian
    // is still set, and the last row keeps season 1. The end caption names the next season counted
    // from one, so season 0 gives 2 and season 1 gives 3.
    const Case cases[] = {
        {"english", [&] { w.SetLanguage(2); }, "GO TO 2 LVL", "BIG BOX"},
        {"russian", [&] { w.SetLanguage(1); }, "ВПЕРЕД НА 2 УР.", "БОЛЬШОЙ ЯЩИК"},
        {"overwritten",
         [&] {
             words(70).TxtNamePass->text = "x";
             words(0).TxtNameFree->text = "y";
         },
         "ВПЕРЕД НА 2 УР.", "БОЛЬШОЙ ЯЩИК"},
        {"a season on", [&] { w.store->WriteInt("LvlFrayPass", 1); }, "ВПЕРЕД НА 3 УР.", "БОЛЬШОЙ ЯЩИК"},
        {"english again", [&] { w.SetLanguage(2); }, "GO TO 3 LVL", "BIG BOX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        w.Step();
        EXPECT_EQ(words(70).TxtNamePass->text, c.end);
        EXPECT_EQ(words(0).TxtNameFree->text, c.box);
    }
}

// A reward on the road's screens lives in memory until it is taken; a new launch in between gets
// it back the next time the pass is open, and only once.
TEST(PassSeasons, ARewardLeftOnItsScreenComesBackAfterARestart) {
    PassWorld w;
    w.store->WriteInt("LvlRewardPass", 6);
    w.Step(2);
    w.Point(6).ButtonReward(0);  // coins 50
    w.Step(2);
    ASSERT_FALSE(w.nav->FrayPass->activeSelf());
    w.Restart();
    auto& road = w.Find<game::RewardTrofei>();
    w.Step(2);
    // The coins are back on the road's screen while the cell stays at 2, so the reward cannot also
    // be collected from the pass again.
    EXPECT_FLOAT_EQ(road.Mani, 50);
    EXPECT_FLOAT_EQ(road.SobytieMani, 2);
    EXPECT_EQ(w.I(PassWorld::State(6, 0, false)), 2);
    EXPECT_TRUE(w.Tap(*road.ObjectMani->FindDeep("But")));
    w.Step(3);
    EXPECT_FLOAT_EQ(w.F("RealMani"), 50);
    EXPECT_EQ(w.I("PassRewardPending"), 0);
    // A second launch after the coins were taken: the pending mark is gone, so nothing is handed
    // out and the total stays at 50.
    w.Restart();
    w.Step(3);
    EXPECT_FLOAT_EQ(w.Find<game::RewardTrofei>().Mani, 0);
    EXPECT_FLOAT_EQ(w.F("RealMani"), 50);

    // The character too: season 0's, handed out as the launch ends, comes back once and is
    // unlocked once.
    w.store->WriteInt("LvlRewardPass", 60);
    w.store->WriteInt("FrayPass0Gold", 1);
    w.Step(2);
    w.Point(60).ButtonReward(1);
    // No frame runs between the press and the restart, so the character has been handed over but
    // not yet unlocked.
    EXPECT_EQ(w.I("ХромВоин_1Activate"), 0);
    w.Restart();
    w.Step(3);
    auto& again = w.Find<game::RewardTrofei>();
    EXPECT_FLOAT_EQ(again.Sobytie, 2);
    EXPECT_EQ(w.I("ХромВоин_1Activate"), 1);
    again.NewFray->Activs();
    w.Step(3);
    EXPECT_TRUE(w.nav->FrayPass->activeSelf());
    EXPECT_EQ(w.I("PassRewardPending"), 0);
    EXPECT_FLOAT_EQ(w.F("Rare7"), 1) << "counted once";
}

// One value above the range and one below it. At level 3 the two cells also fall on either side of
// the reached level, so 7 turns into 1 and -2 into 0.
TEST(PassCells, ADamagedStateIsDerivedAgain) {
    PassWorld w;
    w.store->WriteInt("LvlRewardPass", 3);
    w.store->WriteInt(PassWorld::State(3, 0, false), 7);
    w.store->WriteInt(PassWorld::State(4, 0, false), -2);
    w.Step(2);
    EXPECT_EQ(w.I(PassWorld::State(3, 0, false)), 1);
    EXPECT_EQ(w.I(PassWorld::State(4, 0, false)), 0);
}

TEST(PassTexts, CellsAndScreenSpeakBothLanguages) {
    struct Case {
        int language, season, level;
        const char* free6;
        const char* paid10;
        const char* end;
        const char* character;
        const char* bundle;
        const char* seasonLabel;
    };
    // The rows differ in language, season and level. Season labels count from one, so season 2
    // reads LEVEL 3 and its end caption points to 4; season 3 has no next season and says SOON
    // instead.
    const Case cases[] = {
        {2, 0, 0, "50", "CAPSULE", "GO TO 2 LVL", "PRISM", "FRAY PASS 10 TIERS", "LEVEL 1"},
        {1, 0, 0, "50", "КАПСУЛА", "ВПЕРЕД НА 2 УР.", "ПРИЗМА", "FRAY PASS + УРОВНИ (10)", "1-Й УРОВЕНЬ"},
        {2, 2, 66, "50", "CAPSULE", "GO TO 4 LVL", "OPAL", "FRAY PASS -4 TIERS", "LEVEL 3"},
        {2, 3, 30, "50", "CAPSULE", "SOON 5 LVL", "IRIS", "FRAY PASS 5 TIERS", "LEVEL 4"},
        {1, 3, 30, "50", "КАПСУЛА", "5 УР. СКОРО", "ПЕРЕЛИВ", "FRAY PASS + УРОВНИ (5)", "4-Й УРОВЕНЬ"},
    };
    for (const Case& c : cases) {
        PassWorld w;
        w.SetLanguage(c.language);
        w.store->WriteInt("Local", c.language);
        w.store->WriteInt("LvlFrayPass", c.season);
        w.store->WriteInt("LvlRewardPass", c.level);
        w.Step(3);
        auto words = [&](int level) -> game::FrayPassLocal& { return *w.Cell(level).Get<game::FrayPassLocal>(); };
        EXPECT_EQ(words(6).TxtNameFree->text, c.free6);
        EXPECT_EQ(words(10).TxtNamePass->text, c.paid10);
        EXPECT_EQ(words(70).TxtNamePass->text, c.end);
        EXPECT_EQ(words(60).TxtNamePass->text, c.character);
        EXPECT_EQ(words(0).TxtNameFree->text, c.language == 1 ? "БОЛЬШОЙ ЯЩИК" : "BIG BOX");
        auto& screen = *w.nav->FrayPass->Get<game::FrayPassLocal>();
        EXPECT_EQ(screen.PanelByuFrayPass2->text, c.bundle);
        EXPECT_EQ(screen.LvlFrayPass->text, c.seasonLabel);
        const auto title = game::FrayPassLocal::SeasonTitle(c.season);
        // Compared with the table the screen draws on, so this checks the choice of season and
        // language; that the titles differ is a test of its own.
        EXPECT_EQ(screen.NameFrayPass->text, c.language == 1 ? title.ru : title.en);
    }
}

TEST(PassTexts, BeforeALanguageIsChosenNothingIsWritten) {
    PassWorld w;
    w.SetLanguage(0);
    w.store->WriteInt("Local", 0);
    auto& screen = *w.nav->FrayPass->Get<game::FrayPassLocal>();
    // Marker texts: if either caption were composed without a language, its marker would be
    // overwritten.
    screen.Warning->text = "x";
    w.Cell(6).Get<game::FrayPassLocal>()->TxtNameFree->text = "y";
    w.Frames(1);
    EXPECT_EQ(screen.Warning->text, "x");
    EXPECT_EQ(w.Cell(6).Get<game::FrayPassLocal>()->TxtNameFree->text, "y");
}

TEST(PassTexts, TheFourSeasonTitlesAreDistinct) {
    // Starting b above a compares each of the six pairs once.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            EXPECT_NE(game::FrayPassLocal::SeasonTitle(a).en, game::FrayPassLocal::SeasonTitle(b).en);
            EXPECT_NE(game::FrayPassLocal::SeasonTitle(a).ru, game::FrayPassLocal::SeasonTitle(b).ru);
        }
}

}  // namespace

namespace {

// A hurried player on a store someone edited: random presses of every pass control and cell, now
// and then a key set to an odd value. The position stays in range, nothing is spent below zero and
// no reward is collected from a cell that was not reached.
TEST(PassSoak, RandomPressesOnAnOddStoreKeepThePassSound) {
    PassWorld w;
    auto& box = w.Find<game::OpenBox>();
    auto& road = w.Find<game::RewardTrofei>();
    // A fixed seed, so a failing step can be reached again by running the test again.
    std::mt19937 dice(11);
    // Both ends are included, so roll(0, 9) has ten outcomes.
    auto roll = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(dice); };
    const char* odd[] = {"LvlFrayPass", "LvlRewardPass", "PassCoin", "FreeAnims", "PassAnims", "BustFrayPass"};
    for (int step = 0; step < 1500; ++step) {
        // The purse is refilled with a random amount before each press, so purchases meet both too
        // little and enough, and a purchase that skipped the check would end below zero.
        w.store->WriteFloat("RealGems", static_cast<float>(roll(0, 400)));
        w.store->WriteFloat("RealJeton", static_cast<float>(roll(0, 60)));
        switch (roll(0, 9)) {
        case 0:
            w.stadion->PassCoinAdd();
            break;
        case 1:
            w.stadion->GemNextLvl();
            break;
        case 2:
            // The arguments here and in the next two cases also fall outside the choices the
            // buttons use, such as -1 and 3 for Warning.
            w.stadion->BuyFrayPass(roll(-1, 2));
            break;
        case 3:
            w.stadion->Warning(roll(-1, 3));
            break;
        case 4:
            w.stadion->ScrollTaps(roll(-1, 2));
            break;
        case 5:
            // The product spreads from -100000 to 100000, mostly far outside the valid range of
            // levels and seasons. The step at the end of the loop must bring it back.
            w.store->WriteInt(odd[roll(0, 5)], roll(-100, 100) * roll(1, 1000));
            break;
        // Rolls 6 to 9 land here, so four presses in ten go to a cell.
        default: {
            const int level = roll(0, 70);
            const int season = w.I("LvlFrayPass");
            const bool paid = roll(0, 1) == 1;
            // Level, season and key are read before the press, because a press on the last cell
            // can start a new season, which resets the level and changes the keys.
            const int reached = w.I("LvlRewardPass");
            const std::string key = PassWorld::State(level, season, paid);
            const int before = w.I(key);
            w.Point(level).ButtonReward(paid ? 1 : 0);
            if (level > reached) {
                EXPECT_EQ(w.I(key), before) << "cell " << level << " is not reached";
            }
        }
        }
        // The screens are waved through so the pass keeps running.
        box.OpBox = 0;
        // A reward left on one of these screens would cover the pass, and the later presses would
        // no longer test it.
        road.Activ = road.Sobytie = road.SobytieMani = road.SobytieBonus = road.SobytiePoit = 0;
        road.Mani = 0;
        if (road.Bonus) road.Bonus->RewarFloaty = 0;
        w.Step();
        // These stop the test at the first breach, since later steps would only run on from a
        // broken state.
        ASSERT_GE(w.I("LvlFrayPass"), 0);
        ASSERT_LE(w.I("LvlFrayPass"), 3);
        ASSERT_GE(w.I("LvlRewardPass"), 0);
        ASSERT_LE(w.I("LvlRewardPass"), 70);
        ASSERT_GE(w.F("RealGems"), 0);
        ASSERT_GE(w.F("RealJeton"), 0);
        // The header picture depends on the season, so a season without a picture would show up
        // here as a null sprite.
        ASSERT_NE(w.stadion->ShapcaPass->sprite, nullptr);
    }
}

}  // namespace
