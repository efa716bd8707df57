/*
 * Presses the buttons of the character detail view and checks prices, progress, colours and texts.
 * Buying a trophy or an upgrade changes the saved values at the press, while the next frame step
 * judges the buttons again, raises the rank and refreshes the view. The tests therefore alternate
 * presses and frames, and one deliberately presses twice within a frame. DetailWorld opens the
 * view on the first character; the text test uses the plain world to visit several tiers.
 */
#include <gtest/gtest.h>

#include "CharacterWorld.h"
#include "characters/TimeResurcesFray.h"
#include "core/Game.h"
#include "host/NumberFormat.h"
#include "host/Slider.h"
#include "host/Text.h"

namespace {

using characters_test::CharacterWorld;
using characters_test::SpriteOf;
using game::InforFrayers;

constexpr host::Color kWhite{1, 1, 1, 1};
// The half transparent colours mark an upgrade that lacks points, the solid ones an upgrade that
// has them.
constexpr host::Color kHalfWhite{1, 1, 1, 0.5f};
constexpr host::Color kRed{1, 0.031f, 0.1355f, 1};
constexpr host::Color kHalfRed{1, 0.031f, 0.1355f, 0.5f};
constexpr host::Color kMarker{0.25f, 0.5f, 0.75f, 1};  // a colour no state sets

// The first starting character on its detail view, with the given progress and coins.
struct DetailWorld : CharacterWorld {
    DetailWorld(float level = 1, float rank = 1) {
        Own(1, 1, level, rank);
        Open(1, 1);
    }
    // Bound before the constructor body opens the view, which works because the controller exists
    // from the start of the scene. It does not follow a Restart; after one, call Detail() again.
    InforFrayers& v = Detail();
    std::string Key(const char* suffix) const { return CharacterWorld::Key(1, 1, suffix); }
    void Coins(float coins) { Set("RealMani", coins); }
    float Coins() { return Get("RealMani"); }
    bool Press(host::Button* button) { return Tap(button); }
};

TEST(Detail, TrophyButtonNeedsMoreCoinsThanTheRank) {
    DetailWorld w;
    struct Case {
        float rank, coins;
        bool enabled;
    };
    // The price equals the rank, but the comparison is strict: at rank 7, 7 coins are refused and
    // 8 are enough. The 1.5 row shows that a fraction above the rank already counts.
    const Case cases[] = {{1, 0, false}, {1, 1, false}, {1, 1.5f, true}, {1, 2, true}, {7, 7, false}, {7, 8, true}};
    for (const Case& c : cases) {
        w.Set(w.Key("Rang"), c.rank);
        w.Coins(c.coins);
        w.Frames(1);
        EXPECT_EQ(w.v.TrofiButton->enabled, c.enabled) << c.rank << " rank, coins " << c.coins;
        EXPECT_EQ(w.v.BuiManiTxt->color, c.enabled ? kWhite : kRed) << c.rank << " rank, coins " << c.coins;
        EXPECT_EQ(w.v.BuiManiTxt->text, host::FormatGeneral(c.rank));
    }
}

TEST(Detail, UpgradeButtonStates) {
    DetailWorld w(3);  // 50 points and 75 coins to level 4
    struct Case {
        const char* state;
        float points, coins;
        bool interactable, enabled;
        host::Color caption, price;  // price kMarker: left as it was
        const char* fill;
    };
    // Too few points clears interactable and leaves enabled set, even when coins are short too;
    // too few coins clears enabled only once the points suffice. The 74.5 row lies less than one
    // coin below 75, where neither price colour is written while points are short.
    const Case cases[] = {
        {"short of points, far short of coins", 40, 10, false, true, kHalfWhite, kHalfRed,
         "Очки полного меню шкала ОчкиСилыV2"},
        {"short of points, coins enough", 40, 75, false, true, kHalfWhite, kHalfWhite,
         "Очки полного меню шкала ОчкиСилыV2"},
        {"short of points, under a coin short", 40, 74.5f, false, true, kHalfWhite, kMarker,
         "Очки полного меню шкала ОчкиСилыV2"},
        {"short of coins", 60, 74.5f, true, false, kWhite, kRed, "Очки полного меню шкалаV2"},
        {"ready", 50, 75, true, true, kWhite, kWhite, "Очки полного меню шкалаV2"},
    };
    for (const Case& c : cases) {
        w.Set(w.Key("RealOpet"), c.points);
        w.Coins(c.coins);
        // Repainted before each case, as otherwise a colour left over from the case before could
        // pass for one written now.
        w.v.ManTxt->color = kMarker;
        w.Frames(1);
        EXPECT_EQ(w.v.OpetButton->interactable, c.interactable) << c.state;
        EXPECT_EQ(w.v.OpetButton->enabled, c.enabled) << c.state;
        // The button takes a press only when both flags are set, which is true in the last row
        // alone.
        EXPECT_EQ(w.v.OpetButton->CanPress(), c.interactable && c.enabled) << c.state;
        EXPECT_EQ(w.v.UpgraidTxt->color, c.caption) << c.state;
        EXPECT_EQ(w.v.ManImg->color, c.caption) << c.state;
        EXPECT_EQ(w.v.ManTxt->color, c.price) << c.state;
        EXPECT_EQ(SpriteOf(w.v.SckalaOpet), c.fill) << c.state;
    }
    EXPECT_EQ(w.v._ManiUpTxt->text, "75");
    EXPECT_EQ(w.v.MaxOpetTxt->text, "50");
}

TEST(Detail, TrophyPurchaseSpendsTheRankAndRanksUpTheNextFrame) {
    DetailWorld w(1, 4);
    // One trophy short of the rank 4 band: 9 of 10 in the band and 39 in total.
    w.Set(w.Key("Trofei"), 39);
    w.Set(w.Key("LvlTrofei"), 9);
    w.Coins(10);
    w.Frames(1);
    // Drops earlier sounds so that the rank-up sound counted below belongs to this purchase.
    w.CountSounds("RankUp");

    ASSERT_TRUE(w.Press(w.v.TrofiButton));
    // Rank 4 costs 4 coins, so 10 become 6.
    EXPECT_EQ(w.Coins(), 6);
    EXPECT_EQ(w.Get(w.Key("Trofei")), 40);
    EXPECT_EQ(w.Get(w.Key("LvlTrofei")), 10);
    EXPECT_EQ(w.Get(w.Key("Rang")), 4) << "the rank rises in the next frame step";

    w.Frames(1);
    EXPECT_EQ(w.Get(w.Key("Rang")), 5);
    EXPECT_EQ(w.Get(w.Key("LvlTrofei")), 0);
    EXPECT_EQ(w.CountSounds("RankUp"), 1);
    // The band is read from the new rank one frame after the rise. The label then shows the total
    // for the next rank, 40 + 20 = 60.
    w.Frames(1);
    EXPECT_EQ(w.v.MaxTrofei, 20);
    EXPECT_EQ(w.v.MaxTrofeiTxt->text, "60");
    EXPECT_EQ(w.CountSounds("RankUp"), 0);
}

// Presses that reach the button before the next frame step re-judges it never spend coins the
// player does not have, nor buy a second level at the first one's price.
TEST(Detail, PressesWithinOneFrameAreJudgedOneByOne) {
    DetailWorld w(3, 9);
    w.Coins(10);
    w.Frames(1);
    ASSERT_TRUE(w.Press(w.v.TrofiButton));
    // The result of the second press is left open; what matters is that the one remaining coin is
    // not spent at a price of 9.
    w.Press(w.v.TrofiButton);
    EXPECT_EQ(w.Coins(), 1);
    EXPECT_EQ(w.Get(w.Key("Trofei")), 1);

    w.Set(w.Key("RealOpet"), 500);
    w.Coins(1000);
    w.Frames(1);
    ASSERT_TRUE(w.Press(w.v.OpetButton));
    // Level 3 costs 50 points and 75 coins, leaving 450 and 925. A second purchase in the same
    // frame would use the old prices for level 4, so it must change nothing.
    w.Press(w.v.OpetButton);
    EXPECT_EQ(w.Get(w.Key("Lvl")), 4);
    EXPECT_EQ(w.Get(w.Key("RealOpet")), 450);
    EXPECT_EQ(w.Coins(), 925);
    w.Frames(1);
    ASSERT_TRUE(w.Press(w.v.OpetButton));
    EXPECT_EQ(w.Get(w.Key("Lvl")), 5);
    // After a frame level 4 costs its own 80 points and 140 coins: 450 - 80 = 370 and 925 - 140 =
    // 785.
    EXPECT_EQ(w.Get(w.Key("RealOpet")), 370) << "the next level at its own price";
    EXPECT_EQ(w.Coins(), 785);
}

TEST(Detail, TrophiesBoughtOneByOneReachRankThirtyFive) {
    DetailWorld w;
    // A million is far more than the whole climb costs and still within the range where a float
    // holds whole numbers exactly, so the coins can be compared for equality.
    w.Coins(1e6f);
    w.Frames(1);
    w.CountSounds("RankUp");
    int presses = 0;
    // The button disappears at the cap, which ends the loop; the press limit stops a climb that
    // never gets there.
    while (w.v.ButtTrofeiObject->activeSelf() && presses < 2000) {
        ASSERT_TRUE(w.Press(w.v.TrofiButton)) << "press " << presses;
        ++presses;
        // Without this frame the rank would not rise and the next press would be judged by old
        // state.
        w.Frames(1);
    }
    // The bands add up to the cap: 4 ranks of 10, 7 of 20, 8 of 40 and 15 of 50 give 40 + 140 +
    // 320 + 750 = 1250.
    EXPECT_EQ(presses, 1250);
    EXPECT_EQ(w.Get(w.Key("Trofei")), 1250);
    EXPECT_EQ(w.Get(w.Key("Rang")), 35);
    EXPECT_EQ(w.Get(w.Key("LvlTrofei")), 0);
    // One sound per rise, from rank 1 to rank 35.
    EXPECT_EQ(w.CountSounds("RankUp"), 34);
    // Each band is bought at its own rank: 10 x (1..4) + 20 x (5..11) + 40 x (12..19) + 50 x (20..34).
    EXPECT_EQ(w.Coins(), 1e6f - 26430);

    EXPECT_FALSE(w.v.MinTrofeiObject->activeSelf());
    EXPECT_FALSE(w.v.MaxTrofeiObject->activeSelf());
    EXPECT_EQ(w.v.Strofui->value, 1);
    EXPECT_EQ(w.v.Strofui->maxValue, 1);
    EXPECT_EQ(SpriteOf(w.v.RangImg), "Ранг_7") << "the new rank's badge comes with the next frame";
    // Called directly, because the hidden button can no longer be pressed. The purchase itself
    // must refuse at the cap, leaving trophies, rank and coins unchanged.
    w.v.BuiTrofei();
    w.Frames(3);
    EXPECT_EQ(SpriteOf(w.v.RangImg), "Ранг_8");
    EXPECT_EQ(w.Get(w.Key("Trofei")), 1250);
    EXPECT_EQ(w.Get(w.Key("Rang")), 35);
    EXPECT_EQ(w.Coins(), 1e6f - 26430);

    // A later launch opens the view on the top rank with no trophy band in hand: it stays at 35.
    w.Restart();
    w.SkipLogo();
    w.CountSounds("RankUp");
    w.Open(1, 1);
    // Several frames, since an empty band taken for a full one would raise the rank again and
    // again.
    w.Frames(5);
    EXPECT_EQ(w.Get(w.Key("Rang")), 35);
    EXPECT_EQ(w.CountSounds("RankUp"), 0);
    // Uses Detail() rather than v, which still refers to the view from before the restart.
    EXPECT_FALSE(w.Detail().ButtTrofeiObject->activeSelf());
}

TEST(Detail, UpgradesToLevelNineThenOnlyTheStarPowerRemains) {
    DetailWorld w;
    // Exactly the points for all eight upgrades: 20 + 30 + 50 + 80 + 130 + 210 + 340 + 550 = 1410,
    // so none are left at level 9.
    w.Set(w.Key("RealOpet"), 1410);
    w.Set(w.Key("MAXopet"), 1410);
    w.Coins(3100);
    w.Frames(1);
    const float experience = w.Get("Opet");
    // Cleared so that the 1 expected after the loop must have been set by the upgrades.
    w.Find<game::TimeResurcesFray>().StopCorutine = 0;

    int presses = 0;
    // The upgrade button goes away at level 9; the limit of 20 keeps a button that stays from
    // looping forever.
    while (w.v.ButtUpObject->activeSelf() && presses < 20) {
        ASSERT_TRUE(w.Press(w.v.OpetButton)) << "at level " << w.v.Lvl;
        ++presses;
        w.Frames(1);
    }
    EXPECT_EQ(presses, 8);
    EXPECT_EQ(w.Get(w.Key("Lvl")), 9);
    EXPECT_EQ(w.Get(w.Key("RealOpet")), 0);
    // The eight upgrades cost 3090 coins together, which leaves 10 of the 3100.
    EXPECT_EQ(w.Coins(), 10);
    EXPECT_EQ(w.Get("Opet"), experience + 16);
    EXPECT_EQ(w.Find<game::TimeResurcesFray>().StopCorutine, 1);

    EXPECT_FALSE(w.v.MinOpetObject->activeSelf());
    EXPECT_FALSE(w.v.MaxOpetObject->activeSelf());
    EXPECT_EQ(SpriteOf(w.v.SckalaOpet), "Очки полного меню шкалаFinalV2");
    EXPECT_EQ(w.v.Sopet->value, 1);
    EXPECT_EQ(w.v.Sopet->maxValue, 1);
    // The card writes its keys from the level of the previous frame, so the star and rate keys
    // need one more frame.
    w.Frames(1);
    EXPECT_EQ(w.Get(w.Key("Star")), 1) << "the card under the view marks the star power ready";
    EXPECT_FLOAT_EQ(w.Get(w.Key("Jet")), 0.9f);
    EXPECT_FLOAT_EQ(w.Get(w.Key("Man")), 0.4f);
    EXPECT_EQ(w.Get(w.Key("MaxOpet")), 550);

    // Bypasses the hidden button: at level 9 the upgrade method must do nothing by itself.
    w.v.BuiUpgraid();
    EXPECT_EQ(w.Get(w.Key("Lvl")), 9);

    // The star power lifts it to 10: the badge changes, the prices of the last upgrade remain.
    w.Set(w.Key("Lvl"), 10);
    // The first frame takes over level 10, and the second brings the star key back to 0.
    w.Frames(2);
    EXPECT_EQ(SpriteOf(w.v.StarIcon), "StarLvlMAX");
    EXPECT_EQ(w.v.MaxOpet, 550);
    EXPECT_EQ(w.v.UpgraidLvlMani, 1250);
    EXPECT_EQ(w.Get(w.Key("Star")), 0);
    w.v.BuiUpgraid();
    EXPECT_EQ(w.Get(w.Key("Lvl")), 10);
}

TEST(Detail, LevelEightReadyUpgradeCostsItsRow) {
    DetailWorld w(8);
    // Slightly more than the price of 550 points and 1250 coins, so the leftovers of 10 and 50
    // show the exact amounts taken.
    w.Set(w.Key("RealOpet"), 560);
    w.Coins(1300);
    w.Frames(1);
    ASSERT_TRUE(w.v.OpetButton->CanPress());
    w.Press(w.v.OpetButton);
    EXPECT_EQ(w.Get(w.Key("Lvl")), 9);
    EXPECT_EQ(w.Get(w.Key("RealOpet")), 10);
    EXPECT_EQ(w.Coins(), 50);
    w.Frames(1);
    EXPECT_FALSE(w.v.ButtUpObject->activeSelf());
}

TEST(DetailTexts, TierLabelsCaptionsAndMaximumWords) {
    CharacterWorld w;
    struct Case {
        int tier, number;
        const char* ru;
        const char* en;
    };
    // Tier 1 has two labels: number 1 is a starting character, number 7 a trophy road reward. For
    // the other tiers one number stands for the tier.
    const Case cases[] = {
        {1, 1, "ВОИН-<COLOR=#5fb2ed>НАЧАЛЬНЫЙ БОЕЦ</COLOR>", "FRAY-<COLOR=#5fb2ed>STARTING FRAYER</COLOR>"},
        {1, 7, "ВОИН-<COLOR=#94D7F4>НАГРАДА К СЛАВЕ</COLOR>", "FRAY-<COLOR=#94D7F4>TROPHY ROAD REWARD</COLOR>"},
        {2, 1, "ВОИН-<COLOR=#2edd1c>РЕДКИЙ</COLOR>", "FRAY-<COLOR=#2edd1c>RARE</COLOR>"},
        {3, 5, "ВОИН-<COLOR=#0187fa>СВЕРХРЕДКИЙ</COLOR>", "FRAY-<COLOR=#0187fa>SUPER RARE</COLOR>"},
        {4, 2, "ВОИН-<COLOR=#b116ed>ЭПИЧЕСКИЙ</COLOR>", "FRAY-<COLOR=#b116ed>EPIC</COLOR>"},
        {5, 6, "ВОИН-<COLOR=#ff0020>МИФИЧЕСКИЙ</COLOR>", "FRAY-<COLOR=#ff0020>MYTHIC</COLOR>"},
        {6, 3, "ВОИН-<COLOR=#fff11e>ЛЕГЕНДАРНЫЙ</COLOR>", "FRAY-<COLOR=#fff11e>LEGENDARY</COLOR>"},
        {7, 4, "ВОИН-<COLOR=#f29343>ХРОМАТИЧЕСКИЙ</COLOR>", "FRAY-<COLOR=#f29343>CHROMATIC</COLOR>"},
    };
    for (const Case& c : cases) {
        w.Own(c.tier, c.number);
        w.Open(c.tier, c.number);
        // The view stays open while the language changes, so the label and the name must be
        // rewritten by a frame step alone.
        for (int language : {1, 2}) {
            w.Language(language);
            w.Frames(1);
            const bool ru = language == 1;
            EXPECT_EQ(w.Detail().TipFrayersTxt->text, ru ? c.ru : c.en) << c.tier << "/" << c.number;
            const game::DisplayName name = game::CharacterName(c.tier, c.number);
            EXPECT_EQ(w.Detail().NaimFrayers->text, ru ? name.ru : name.en);
        }
    }
    // The loop ends on tier 7, number 4, so the checks below change the saved progress of that
    // character.
    InforFrayers& v = w.Detail();
    w.Language(1);
    w.Frames(1);
    EXPECT_EQ(v.RangTxt->text, "РАНГ");
    EXPECT_EQ(v.BuiTroofiTxt->text, "КУПИТЬ ТРОФЕЙ");
    EXPECT_EQ(v.UpgraidTxt->text, "УЛУЧШИТЬ");
    w.Language(2);
    w.Frames(1);
    EXPECT_EQ(v.RangTxt->text, "RANK");
    EXPECT_EQ(v.BuiTroofiTxt->text, "BUY A TROPHY");
    EXPECT_EQ(v.UpgraidTxt->text, "UPDATE");

    struct Max {
        float level, rank;
        const char* points;
        const char* trophies;
    };
    // Points and trophies reach their maximum independently, at level 9 and rank 35. The last row
    // pairs level 10 with rank 1 to show that one word does not bring the other.
    const Max maxima[] = {{8, 34, "-", "-"}, {9, 35, "Maximum", "Maximum"}, {10, 1, "Maximum", "-"}};
    for (const Max& m : maxima) {
        w.Set(CharacterWorld::Key(7, 4, "Lvl"), m.level);
        w.Set(CharacterWorld::Key(7, 4, "Rang"), m.rank);
        w.Frames(1);
        EXPECT_EQ(v._OpetTxt->text, m.points) << m.level;
        EXPECT_EQ(v._TrofeiTxt->text, m.trophies) << m.rank;
    }
    w.Language(1);
    w.Frames(1);
    EXPECT_EQ(v._OpetTxt->text, "Максимальный");

    w.Language(0);
    // Level 3 would turn the word back into a dash if a language were set, so the old text proves
    // that no write took place.
    w.Set(CharacterWorld::Key(7, 4, "Lvl"), 3);
    w.Frames(1);
    EXPECT_EQ(v._OpetTxt->text, "Максимальный") << "no language, no writing";
}

}  // namespace
