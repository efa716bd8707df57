/*
 * Checks how pass progress, purchases, scrolling and looks behave, by driving the pass screen
 * frame by frame. The first two tests read the reward tables directly. The rest build a fresh
 * PassWorld, write a starting position into its store, step frames so the screen takes it in, then
 * call the handlers or tap the buttons. Results are read back from the same store and from the
 * screen's widgets. Because progress is applied per frame, the number of steps between an action
 * and its check is part of what is being tested.
 */
#include <gtest/gtest.h>

#include <climits>

#include "host/Animation.h"
#include "host/Image.h"
#include "host/Slider.h"
#include "host/Text.h"
#include "pass/PassTables.h"
#include "pass/PassWorld.h"

namespace {

using pass_testing::PassWorld;

TEST(PassTables, CoinsAndBundleFollowTheLevelBands) {
    struct Case {
        int level, coins, bundle;
    };
    // The rows sit on both sides of each band edge, so a boundary moved by one level fails here.
    // The bundle gives 10 levels through level 24 and 5 from 25 on. Level 65 is the last where 5
    // still fit below 70. From 66 the table gives level minus 70, so 66 yields -4 and 69 yields
    // -1: a negative value marks a bundle that is not for sale.
    const Case cases[] = {{0, 25, 10},  {5, 25, 10},  {6, 35, 10},   {10, 35, 10},  {11, 40, 10},
                          {24, 40, 10}, {25, 70, 5},  {44, 70, 5},   {45, 140, 5},  {59, 140, 5},
                          {60, 225, 5}, {65, 225, 5}, {66, 225, -4}, {69, 225, -1}, {70, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::pass::CoinsNeeded(c.level), c.coins) << c.level;
        EXPECT_EQ(game::pass::BundleLevels(c.level), c.bundle) << c.level;
    }
}

TEST(PassTables, EveryCellHasItsRowAndOnlyTheEndsHaveTheSpecialKinds) {
    using namespace game::pass;
    // Counts cells without a paid reward, so that dropping or adding one anywhere in the table
    // changes the total checked at the end.
    int noPaid = 0;
    for (int n = 0; n <= kMaxLevel; ++n) {
        const CellRewards* row = CellAt(n);
        // Must be an ASSERT, since the row is dereferenced right below.
        ASSERT_NE(row, nullptr);
        // The free kind is checked as a range, which relies on the order of the enumerators: a new
        // kind placed between kBox and kDoubler would be accepted here.
        EXPECT_GE(row->free.kind, kBox);
        EXPECT_LE(row->free.kind, kDoubler);
        EXPECT_EQ(row->paid.kind == kSeasonEnd, n == 70);
        EXPECT_EQ(row->paid.kind == kSeasonCharacter, n == 60);
        EXPECT_NE(row->paid.kind, kBox);
        EXPECT_NE(row->paid.kind, kGems);
        noPaid += row->paid.kind == kNone;
    }
    EXPECT_EQ(CellAt(-1), nullptr);
    EXPECT_EQ(CellAt(71), nullptr);
    for (int n : {1, 21, 33, 43}) EXPECT_EQ(CellAt(n)->free.kind, kBox);
    EXPECT_EQ(CellAt(51)->free.kind, kMegaBox);
    EXPECT_EQ(CellAt(59)->free.kind, kDoubler);
    EXPECT_EQ(CellAt(59)->free.amount, 200);
    EXPECT_EQ(noPaid, 22);
}

TEST(PassProgress, ANewInstallationWritesTheFirstNeedsAndBundle) {
    PassWorld w;
    EXPECT_EQ(w.I("PassCoinMax"), 25);
    EXPECT_EQ(w.I("BustFrayPass"), 10);
    EXPECT_EQ(w.stadion->PassCoinTxt->text, "0/25");
    EXPECT_EQ(w.stadion->NizSkollTxt->text, "1");
}

// A coin costs two tokens, so 3 tokens leave 1. The 25th coin fills level 5, and the next frame
// raises the level and takes the coins. PassCoinMax still holds the old 25 during that frame and
// becomes 35, the need of level 6, one frame later.
TEST(PassProgress, ACoinThatFillsTheLevelRaisesItNextFrameAndTheNeedAFrameLater) {
    PassWorld w;
    w.store->WriteInt("LvlRewardPass", 5);
    w.store->WriteInt("PassCoin", 24);
    w.store->WriteFloat("RealJeton", 3);
    w.Step();
    w.stadion->PassCoinAdd();
    EXPECT_FLOAT_EQ(w.F("RealJeton"), 1);
    EXPECT_EQ(w.I("PassCoin"), 25);
    w.Step();
    EXPECT_EQ(w.I("LvlRewardPass"), 6);
    EXPECT_EQ(w.I("PassCoin"), 0);
    EXPECT_EQ(w.I("PassCoinMax"), 25);
    w.Step();
    EXPECT_EQ(w.I("PassCoinMax"), 35);
    // One token is not enough for a coin.
    w.stadion->PassCoinAdd();
    EXPECT_FLOAT_EQ(w.F("RealJeton"), 1);
    EXPECT_EQ(w.I("PassCoin"), 0);
}

// Levels 3, 4 and 5 each need 25 coins, so 60 goes to 35, then to 10, which is too little for
// another level.
TEST(PassProgress, ASurplusIsSpentOneLevelAFrame) {
    PassWorld w;
    w.store->WriteInt("LvlRewardPass", 3);
    w.store->WriteInt("PassCoin", 60);
    w.Step();
    EXPECT_EQ(w.I("LvlRewardPass"), 4);
    EXPECT_EQ(w.I("PassCoin"), 35);
    w.Restart();  // a new launch in the middle carries on from the saved surplus
    EXPECT_EQ(w.I("LvlRewardPass"), 5);
    EXPECT_EQ(w.I("PassCoin"), 10);
    w.Step();
    EXPECT_EQ(w.I("LvlRewardPass"), 5);
}

TEST(PassProgress, AHugeHoardClimbsToTheTopAndStopsThere) {
    PassWorld w;
    w.store->WriteInt("PassCoin", INT_MAX - 1);
    // At one level a frame, 70 levels need at least 70 frames; the remaining ones show that the
    // climb ends there. Coins left over at the top are dropped, not kept.
    w.Step(80);
    EXPECT_EQ(w.I("LvlRewardPass"), 70);
    EXPECT_EQ(w.I("PassCoin"), 0);
}

TEST(PassProgress, AtTheLastLevelTheCounterIsFullAndNothingMoreIsSold) {
    PassWorld w;
    w.store->WriteInt("LvlRewardPass", 70);
    w.store->WriteFloat("RealJeton", 10);
    w.store->WriteFloat("RealGems", 100);
    w.Step();
    EXPECT_EQ(w.stadion->PassCoinTxt->text, "Max");
    EXPECT_FLOAT_EQ(w.stadion->SliderCoin->value, 1);
    EXPECT_FLOAT_EQ(w.stadion->SliderCoin->maxValue, 1);
    for (host::Node* control : w.stadion->ButtonNextLvlObj) EXPECT_FALSE(control->activeSelf());
    // The handlers are called although their controls are hidden, so they have to refuse by
    // themselves and leave both balances alone.
    w.stadion->PassCoinAdd();
    w.stadion->GemNextLvl();
    w.Step();
    EXPECT_EQ(w.I("PassCoin"), 0);
    EXPECT_EQ(w.I("LvlRewardPass"), 70);
    EXPECT_FLOAT_EQ(w.F("RealJeton"), 10);
    EXPECT_FLOAT_EQ(w.F("RealGems"), 100);
}

// Purchases with exact and short balances: what is spent, the level and the pass flag after.
TEST(PassPurchases, GemsBuyOnlyWhatTheyCover) {
    struct Case {
        const char* what;
        int handler;  // -1 skip, 0 pass, 1 bundle
        float gems;
        int level;
        float gemsAfter;
        int levelAfter;
        int gold;
    };
    // The prices are 25 gems for a skip, 169 for the pass and 249 for the bundle. Level 24 is the
    // last that gets ten levels, hence 34. At 64 the bundle gives five and leaves 300 - 249 = 51.
    // At 66 the balance would suffice, so the refusal comes from the level alone.
    const Case cases[] = {
        {"skip, exact", -1, 25, 10, 0, 11, 0},
        {"skip, short", -1, 24.5f, 10, 24.5f, 10, 0},
        {"pass, exact", 0, 169, 10, 0, 10, 1},
        {"pass, short", 0, 168, 10, 168, 10, 0},
        {"bundle, exact, 10 levels", 1, 249, 24, 0, 34, 1},
        {"bundle at 64 grants 5", 1, 300, 64, 51, 69, 1},
        {"bundle at 66 cannot be bought", 1, 300, 66, 300, 66, 0},
        {"bundle, short", 1, 248, 10, 248, 10, 0},
    };
    for (const Case& c : cases) {
        PassWorld w;
        w.store->WriteFloat("RealGems", c.gems);
        w.store->WriteInt("LvlRewardPass", c.level);
        w.Step();
        if (c.handler < 0) {
            w.stadion->GemNextLvlPanel(0);
            w.stadion->GemNextLvl();
        } else {
            w.stadion->PanelBuyFrayPass(0);
            w.stadion->BuyFrayPass(c.handler);
        }
        // No frame is stepped after the handler: payment, level and flag must all be in the store
        // when the call returns.
        EXPECT_FLOAT_EQ(w.F("RealGems"), c.gemsAfter) << c.what;
        EXPECT_EQ(w.I("LvlRewardPass"), c.levelAfter) << c.what;
        EXPECT_EQ(w.I("FrayPass0Gold"), c.gold) << c.what;
        // A changed balance stands for a completed purchase, which works because each successful
        // row costs something.
        const bool bought = c.gemsAfter != c.gems;
        host::Node* panel = c.handler < 0 ? w.stadion->PanelNextLvlObj : w.stadion->PanelBuyFpObj;
        EXPECT_EQ(panel->activeSelf(), !bought) << c.what << ": a purchase closes its panel, a refusal keeps it";
        if (c.handler >= 0) {
            EXPECT_EQ(w.stadion->ScrollBollRewards, bought) << c.what;
        }
    }
}

TEST(PassPurchases, TheSkipDiscardsTheCoinsCollectedTowardTheLevel) {
    PassWorld w;
    w.store->WriteFloat("RealGems", 30);
    w.store->WriteInt("PassCoin", 20);
    w.Step();
    w.stadion->GemNextLvl();
    EXPECT_EQ(w.I("LvlRewardPass"), 1);
    EXPECT_FLOAT_EQ(w.F("RealGems"), 5);
    EXPECT_EQ(w.I("PassCoin"), 0);
}

TEST(PassPurchases, ABoughtPassIsNotSoldAgainAndItsOfferHides) {
    PassWorld w;
    w.store->WriteFloat("RealGems", 500);
    w.Step();
    EXPECT_TRUE(w.stadion->activObj->activeSelf());
    w.stadion->BuyFrayPass(0);
    w.Step();
    EXPECT_FALSE(w.stadion->activObj->activeSelf());
    EXPECT_EQ(w.stadion->PassCoinImg[0]->sprite->name, "PassCoin_1");
    // With 331 gems left either offer could be paid for, so an unchanged balance shows that owning
    // the pass blocks both.
    w.stadion->BuyFrayPass(0);
    w.stadion->BuyFrayPass(1);
    EXPECT_FLOAT_EQ(w.F("RealGems"), 331);
}

// Tap succeeds only if the button found at the node's centre is its own, so the order matters: a
// panel has to open before its button is tapped. Gems go 200 - 169 - 25 = 6.
TEST(PassPurchases, APlayersTapsReachTheHandlers) {
    PassWorld w;
    w.store->WriteFloat("RealJeton", 4);
    w.store->WriteFloat("RealGems", 200);
    w.Step();
    host::Node& screen = *w.nav->FrayPass;
    EXPECT_TRUE(w.Tap(*screen.Find("ПанельМонет/PassCoinAdd")));
    EXPECT_EQ(w.I("PassCoin"), 1);
    EXPECT_TRUE(w.Tap(*w.stadion->activObj));
    EXPECT_TRUE(w.stadion->PanelBuyFpObj->activeSelf());
    EXPECT_TRUE(w.Tap(*w.stadion->PanelBuyFpObj->Find("Карточка/Пропуск/BuyFrayPass")));
    EXPECT_EQ(w.I("FrayPass0Gold"), 1);
    EXPECT_FALSE(w.stadion->PanelBuyFpObj->activeSelf());
    EXPECT_TRUE(w.Tap(*screen.Find("ПанельМонет/ButtonNextLvl")));
    EXPECT_TRUE(w.Tap(*w.stadion->PanelNextLvlObj->Find("Карточка/GemNextLvl")));
    EXPECT_EQ(w.I("LvlRewardPass"), 1);
    EXPECT_FLOAT_EQ(w.F("RealGems"), 6);
}

TEST(PassProgress, ProgressAndPurchasesSurviveARestart) {
    PassWorld w;
    w.store->WriteFloat("RealJeton", 100);
    w.store->WriteFloat("RealGems", 300);
    // Thirty coins cost 60 of the 100 tokens. They are added with no frame between, so the count
    // passes 25 and the next frame turns it into level 1 with 5 coins over.
    for (int i = 0; i < 30; ++i) w.stadion->PassCoinAdd();
    w.Step();
    w.stadion->BuyFrayPass(0);
    w.Restart();
    EXPECT_EQ(w.I("LvlRewardPass"), 1);
    EXPECT_EQ(w.I("PassCoin"), 5);
    EXPECT_EQ(w.I("FrayPass0Gold"), 1);
    EXPECT_NEAR(w.F("RealJeton"), 40, 0.5) << "the collection's income adds a little";
    EXPECT_FLOAT_EQ(w.F("RealGems"), 131);
    EXPECT_EQ(w.stadion->PassCoinTxt->text, "5/25");
    EXPECT_FALSE(w.stadion->activObj->activeSelf());
}

// A position that no build writes: the pass repairs it and keeps drawing one season.
TEST(PassProgress, ASeasonOrLevelOutOfRangeIsBroughtBackAndThePassStillDraws) {
    struct Case {
        int season, level, freeAnims;
        int seasonAfter, levelAfter;
    };
    // Seasons are held to 0 through 3, levels to 0 through 70 and FreeAnims to 0 through 71. The
    // INT_MAX and INT_MIN rows also catch arithmetic done before the clamp.
    const Case cases[] = {
        {-1, 10, 0, 0, 10}, {4, 10, 0, 3, 10}, {INT_MAX, INT_MAX, INT_MAX, 3, 70}, {INT_MIN, INT_MIN, INT_MIN, 0, 0},
        {2, 71, -5, 2, 70}, {1, -3, 72, 1, 0},
    };
    for (const Case& c : cases) {
        PassWorld w;
        w.store->WriteInt("LvlFrayPass", c.season);
        w.store->WriteInt("LvlRewardPass", c.level);
        w.store->WriteInt("FreeAnims", c.freeAnims);
        w.Step(3);
        EXPECT_EQ(w.I("LvlFrayPass"), c.seasonAfter) << c.season;
        EXPECT_EQ(w.I("LvlRewardPass"), c.levelAfter) << c.level;
        EXPECT_GE(w.I("FreeAnims"), 0);
        EXPECT_LE(w.I("FreeAnims"), 71);
        ASSERT_NE(w.stadion->ShapcaPass->sprite, nullptr);
        ASSERT_NE(w.stadion->FrayInPassImg->sprite, nullptr);
        // Sprite names count seasons from one, so season 3 shows the picture ending in 4.
        EXPECT_EQ(w.stadion->FrayInPassImg->sprite->name, "ХромВоин_" + std::to_string(c.seasonAfter + 1));
        auto& words = w.Find<game::FrayPassLocal>();  // the screen's, first in the tree
        EXPECT_FALSE(words.NameFrayPass->text.empty());
        EXPECT_NE(w.Point(c.levelAfter).TipRewardStadionFree, 0) << "the reached cell is open";
    }
}

TEST(PassGlides, OpeningGlidesToTheCurrentLevelAndATouchStopsAGlide) {
    // Opened only after the level is written, because the glide under test starts on opening.
    PassWorld w(false);
    w.store->WriteInt("LvlRewardPass", 30);
    w.Open();
    EXPECT_TRUE(w.stadion->ScrollBollNizDef);
    w.Step(240);
    EXPECT_FALSE(w.stadion->ScrollBollNizDef);
    // A level rests at level * 300 - 100, so 30 gives 8900. The 17900 below is level 60, the cell
    // holding the season character.
    EXPECT_FLOAT_EQ(w.stadion->ScrollContent->localPosition().y, 30 * 300 - 100);

    // The bottom indicator now offers the featured reward; a tap glides there.
    w.Step();
    EXPECT_TRUE(w.stadion->NizSkollObj->activeSelf());
    EXPECT_EQ(w.stadion->NizSkollImg->sprite->name, "FP1");
    EXPECT_TRUE(w.Tap(*w.stadion->NizSkollObj));
    EXPECT_TRUE(w.stadion->ScrollBollNiz);
    EXPECT_FALSE(w.stadion->NizSkollObj->activeSelf());
    w.Step(120);
    EXPECT_FLOAT_EQ(w.stadion->ScrollContent->localPosition().y, 17900);

    // From there the top indicator leads back; a touch stops that glide where it is.
    w.Step();
    ASSERT_TRUE(w.stadion->TopSkollObj->activeSelf());
    // The indicator shows the level plus one, as a new player at level 0 sees 1.
    EXPECT_EQ(w.stadion->TopSkollTxt->text, "31");
    w.stadion->ScrollTaps(0);
    // Two frames move the list off 17900 first, so the stop can be told from a glide that never
    // began.
    w.Step(2);
    w.input.touchCount = 1;
    w.input.touchPhase = host::TouchPhase::Began;
    w.Step();
    // Lifts the finger, so that the frames after it show the glide stays cancelled without a
    // touch.
    w.input = {};
    EXPECT_FALSE(w.stadion->ScrollBollTop);
    const float stopped = w.stadion->ScrollContent->localPosition().y;
    EXPECT_LT(stopped, 17900);
    EXPECT_GT(stopped, 30 * 300 - 100);
    w.Step(30);
    EXPECT_NEAR(w.stadion->ScrollContent->localPosition().y, stopped, 1);
}

TEST(PassLooks, TheLevelClipReturnsToIdleAndTheDecorationTurns) {
    PassWorld w;
    host::Animation& coin = *w.stadion->AniPassCoin[0];
    EXPECT_TRUE(coin.IsPlaying("PassCoinAddsStation"));
    w.store->WriteInt("PassCoin", 25);
    w.Step();
    EXPECT_EQ(w.I("LvlRewardPass"), 1);
    EXPECT_TRUE(coin.IsPlaying("PassCoinAddsFinish"));
    w.Step(40);
    EXPECT_TRUE(coin.IsPlaying("PassCoinAddsStation"));

    host::Node& rays = *w.nav->FrayPass->Find("ShapcaPass/SpashPassGold");
    const float before = rays.rotation;
    w.Frames(60);
    EXPECT_NEAR(rays.rotation - before, -8.1f, 0.01f);
}

// The desktop reset (only reported with the developer keys on) starts the pass over.
TEST(PassLooks, TheResetKeyStartsThePassOver) {
    PassWorld w;
    w.store->WriteInt("LvlFrayPass", 1);
    w.store->WriteInt("LvlRewardPass", 10);
    w.store->WriteInt("FrayPass1Gold", 1);
    w.Step(3);
    // Proves that a reward of season 1 was open beforehand; otherwise the zero after the reset
    // would mean nothing.
    ASSERT_EQ(w.I(PassWorld::State(4, 1, true)), 1);
    w.input.keys[static_cast<int>(host::KeyCode::LeftControl)] = true;
    w.Step();
    // The key is held for a single frame, and the two frames after it let the pass open its first
    // free cell again in season 0.
    w.input = {};
    w.Step(2);
    EXPECT_EQ(w.I("LvlFrayPass"), 0);
    EXPECT_EQ(w.I("LvlRewardPass"), 0);
    EXPECT_EQ(w.I("FrayPass1Gold"), 0);
    EXPECT_EQ(w.I(PassWorld::State(4, 1, true)), 0);
    EXPECT_EQ(w.I(PassWorld::State(0, 0, false)), 1);
}

}  // namespace
