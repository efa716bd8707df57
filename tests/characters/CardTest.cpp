/*
 * Drives the character cards of the list screen inside a simulated game. The tests write saved
 * keys or card fields, step frames, and compare what the card derives: its fields, its texts and
 * sprites, and the keys it writes back. The delay between these matters: a new saved level reaches
 * the card's field in the next frame, but the rate, need and star keys only in the frame after, so
 * tests that read those keys step two frames after a level change. Going to the list comes first,
 * since the checks need its cards running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CharacterWorld.h"
#include "characters/localFray.h"
#include "host/QuietSteps.h"
#include "host/Slider.h"
#include "host/Text.h"

namespace {

using characters_test::CharacterWorld;
using characters_test::SpriteOf;
using game::FrayersID;

// Tier 3 number 2, unlocked by a box while the list is open.
TEST(Card, NewlyUnlockedCharacterGetsLevelAndRankOneThenItsRatesAFrameLater) {
    CharacterWorld w;
    w.Go(game::kCharacterList);
    const auto key = [](const char* suffix) { return CharacterWorld::Key(3, 2, suffix); };
    EXPECT_FALSE(w.store->Contains(key("Lvl"))) << "a locked card writes no keys";
    EXPECT_FALSE(w.store->Contains(key("Jet")));

    // Only the activation is written, so the level and rank found after one frame must come from
    // the card itself. The rates are still absent because they are derived from the level the card
    // held before this frame, when it was locked.
    w.store->WriteInt(key("Activate"), 1);
    w.Frames(1);
    EXPECT_EQ(w.Get(key("Lvl")), 1);
    EXPECT_EQ(w.Get(key("Rang")), 1);
    EXPECT_FALSE(w.store->Contains(key("Jet"))) << "the rates come from the level of the previous frame";
    EXPECT_FALSE(w.store->Contains(key("MaxOpet")));

    // The card now holds level 1 from the frame before, so this frame derives the rates from it:
    // 0.4, 0.1 and no gems, with a need of 20.
    w.Frames(1);
    EXPECT_FLOAT_EQ(w.Get(key("Jet")), 0.4f);
    EXPECT_FLOAT_EQ(w.Get(key("Man")), 0.1f);
    EXPECT_EQ(w.Get(key("Gem")), 0);
    EXPECT_EQ(w.Get(key("MaxOpet")), 20);
    EXPECT_EQ(w.Get(key("Star")), 0);
}

// Steps the card from level 5 to 6 and looks at the field and the keys separately, because they
// move in different frames: the need goes from 130 to 210 in the field first and in the key
// second.
TEST(Card, LevelChangeReachesRateKeysAndNeedOneFrameLate) {
    CharacterWorld w;
    w.Own(1, 1, 5);
    w.Go(game::kCharacterList);
    // An extra frame lets the keys of level 5 be written before the level moves on.
    w.Frames(1);
    const auto key = [](const char* suffix) { return CharacterWorld::Key(1, 1, suffix); };
    // Asserted rather than expected: the later checks that the keys have not moved yet mean
    // nothing unless level 5's values really stood here.
    ASSERT_FLOAT_EQ(w.Get(key("Jet")), 0.5f);
    ASSERT_EQ(w.Get(key("MaxOpet")), 130);

    w.Set(key("Lvl"), 6);
    w.Frames(1);
    FrayersID& card = w.Card(1, 1);
    EXPECT_EQ(card.Lvl, 6);
    EXPECT_EQ(card.MaxOpet, 210) << "the field follows at once";
    EXPECT_FLOAT_EQ(w.Get(key("Jet")), 0.5f) << "the keys one frame later";
    // Level 5 pays no coins and level 6 pays 0.1, so a zero here is still the old level's rate.
    EXPECT_EQ(w.Get(key("Man")), 0);
    EXPECT_EQ(w.Get(key("MaxOpet")), 130);

    w.Frames(1);
    EXPECT_FLOAT_EQ(w.Get(key("Jet")), 0.6f);
    EXPECT_FLOAT_EQ(w.Get(key("Man")), 0.1f);
    EXPECT_EQ(w.Get(key("MaxOpet")), 210);
}

// The star power becomes possible exactly at level 9; the bar gives way to the maximum text there.
TEST(Card, StarPowerReadinessAndLevelAreaByLevel) {
    CharacterWorld w;
    w.Own(1, 1, 1);
    w.Go(game::kCharacterList);
    struct Case {
        float level;
        float star;
        bool bar;
        const char* pill;
    };
    // The levels sit on both sides of each switch. The star flag goes 0 at level 8, 1 at 9 and
    // back to 0 at 10, and the bar goes at 9, while the pill sprite changes only at 10. One world
    // runs through the rows in order, so each starts from the state the row before left.
    const Case cases[] = {
        {1, 0, true, "ПодЛвлФрейер"},  {5, 0, true, "ПодЛвлФрейер"},      {8, 0, true, "ПодЛвлФрейер"},
        {9, 1, false, "ПодЛвлФрейер"}, {10, 0, false, "ПодЛвлФрейерMAX"},
    };
    const std::string key = game::RosterKey(1, 1);
    for (const Case& c : cases) {
        w.Set(key + "Lvl", c.level);
        // The first frame brings the level into the card, the second writes the star key from it.
        w.Frames(2);
        FrayersID& card = w.Card(1, 1);
        EXPECT_EQ(w.Get(key + "Star"), c.star) << c.level;
        EXPECT_EQ(card.Aopet->activeSelf(), c.bar) << c.level;
        EXPECT_EQ(card.AmaxLvlTxt->activeSelf(), !c.bar) << c.level;
        EXPECT_EQ(SpriteOf(card.FonOpet), c.pill) << c.level;
    }
    // These two checks rely on the table ending with level 10, where the loop leaves the card.
    EXPECT_EQ(SpriteOf(w.Card(1, 1).StarLvl), "StarLvlMAX");
    EXPECT_EQ(w.Get(key + "MaxOpet"), 550) << "levels 9 and 10 keep the need of level 8";
}

// The trophy band and the badge do not switch at the same ranks. From 4 to 5 both change, from 11
// to 12 only the band does, 20 to 40, and from 34 to 35 only the badge. A change to one table must
// not be assumed to hold for the other.
TEST(Card, RankBadgeAndTrophyBandByRank) {
    CharacterWorld w;
    w.Own(1, 1);
    w.Go(game::kCharacterList);
    struct Case {
        float rank;
        float maxTrofei;
        const char* badge;
    };
    // Rank 35 keeps the band of the rank before it.
    const Case cases[] = {{4, 10, "Ранг_1"},  {5, 20, "Ранг_2"},  {11, 20, "Ранг_3"},
                          {12, 40, "Ранг_3"}, {34, 50, "Ранг_7"}, {35, 50, "Ранг_8"}};
    for (const Case& c : cases) {
        w.Set(CharacterWorld::Key(1, 1, "Rang"), c.rank);
        // One frame is enough here, as the band and the badge sit on the card itself and are not
        // read back from keys.
        w.Frames(1);
        EXPECT_EQ(w.Card(1, 1).MaxTrofei, c.maxTrofei) << c.rank;
        EXPECT_EQ(SpriteOf(w.Card(1, 1).RangImg), c.badge) << c.rank;
    }
}

// Below the cap the bar shows progress within the rank: rank 34 has a band of 50, so 49 gives 49
// of 50. From a total of 1250 it is drawn as 1 of 1.
TEST(Card, TrophyBarIsFullFromTheTrophyCap) {
    CharacterWorld w;
    w.Own(1, 1, 1, 34);
    w.Go(game::kCharacterList);
    const std::string key = game::RosterKey(1, 1);
    w.Set(key + "Trofei", 1249);
    w.Set(key + "LvlTrofei", 49);
    w.Frames(1);
    host::Slider& bar = *w.Card(1, 1).Strofei;
    EXPECT_EQ(bar.value, 49);
    EXPECT_EQ(bar.maxValue, 50);
    w.Set(key + "Trofei", 1250);
    // With the progress in the rank at 0 the bar would be empty if it were still drawn from that
    // key, so a full bar shows that the total decides.
    w.Set(key + "LvlTrofei", 0);
    w.Frames(1);
    EXPECT_EQ(bar.value, 1);
    EXPECT_EQ(bar.maxValue, 1);
}

// Tier 5 at level 5 earns all three currencies, which lets one card check every rate row. Level 5
// is also the first with gems, so one level down the gem row must go while the coin row stays.
TEST(Card, RateRowsAndKeysOfAMythicCharacter) {
    CharacterWorld w;
    w.Own(5, 1, 5);
    w.Go(game::kCharacterList);
    w.Frames(1);
    const auto key = [](const char* suffix) { return CharacterWorld::Key(5, 1, suffix); };
    FrayersID& card = w.Card(5, 1);
    EXPECT_FLOAT_EQ(w.Get(key("Jet")), 1.8f);
    EXPECT_FLOAT_EQ(w.Get(key("Man")), 1.5f);
    EXPECT_FLOAT_EQ(w.Get(key("Gem")), 0.1f);
    EXPECT_TRUE(card.Ajeton->activeSelf() && card.Amani->activeSelf() && card.Agems->activeSelf());
    EXPECT_EQ(card.GemsTxt->text, "0.1");

    w.Set(key("Lvl"), 4);
    // Two frames settle both the field and the keys, so the rows can be judged in their final
    // state.
    w.Frames(2);
    EXPECT_FALSE(card.Agems->activeSelf()) << "no gems at level 4";
    EXPECT_TRUE(card.Amani->activeSelf());
}

TEST(Card, LockedCardShowsOnlyTheLockAndCannotBePressed) {
    CharacterWorld w;
    w.Go(game::kCharacterList);
    FrayersID& locked = w.Card(2, 3);
    for (host::Node* area : {locked.Astarlvl, locked.Atrofei, locked.Aopet, locked.Aopen, locked.Ajeton, locked.Amani,
                             locked.Agems, locked.AmaxLvlTxt})
        EXPECT_FALSE(area->activeSelf()) << area->Name();
    EXPECT_TRUE(locked.Ablock->activeSelf());
    EXPECT_FALSE(locked.Frays->activeSelf());
    EXPECT_FALSE(locked.Frays->Get<host::Button>()->CanPress());

    // Nothing in this test unlocks character 1/1: a fresh game owns it already, which makes it the
    // counterpart to the locked card.
    FrayersID& owned = w.Card(1, 1);
    EXPECT_FALSE(owned.Ablock->activeSelf());
    EXPECT_TRUE(owned.Frays->Get<host::Button>()->CanPress());
}

// Tier 4 and number 6 differ on purpose in the check: if the card handed them over swapped, both
// the fields and the sprite names would show it.
TEST(Card, PressOpensTheDetailViewOnThatCharacter) {
    CharacterWorld w;
    w.Own(4, 6, 2);
    ASSERT_TRUE(w.Open(4, 6));
    EXPECT_EQ(w.Nav().NavigationInt, game::kCharacterDetail);
    EXPECT_EQ(w.Detail().Rage, 4);
    EXPECT_EQ(w.Detail().FrayID, 6);
    EXPECT_EQ(SpriteOf(w.Detail().IconFrayllers), "ЭпикВоин_6");
    EXPECT_EQ(SpriteOf(w.Detail().FonsRage), "ЭпикФрейерПолное");
    EXPECT_EQ(w.Detail().Lvl, 2);
}

// With Block 1 an owned character's entry hides, but only while the list itself is the screen.
TEST(Card, BlockedEntryHidesOnlyOnTheListScreen) {
    CharacterWorld w;
    w.Open(1, 1);  // the detail view keeps the list shown underneath
    FrayersID& card = w.Card(1, 1);
    card.Block = 1;
    // Shown by hand, so that staying visible proves the card left the node alone on this screen,
    // and vanishing later proves the rule ran.
    card.Frays->SetActive(true);
    w.Frames(1);
    EXPECT_TRUE(card.Frays->activeSelf()) << "not touched on the detail view";
    // No further frame is stepped, so the entry must already be hidden by the time Go returns.
    w.Go(game::kCharacterList);
    EXPECT_FALSE(card.Frays->activeSelf());
    // The lock is written out explicitly, so that the blocked flag is tested on a card that is
    // surely not owned.
    w.store->WriteInt(CharacterWorld::Key(1, 2, "Activate"), 0);
    w.Card(1, 2).Block = 1;
    w.Card(1, 2).Frays->SetActive(true);
    w.Frames(1);
    EXPECT_TRUE(w.Card(1, 2).Frays->activeSelf()) << "a locked character leaves it as it was";
}

TEST(CardTexts, HintsPerCharacterAndLanguage) {
    CharacterWorld w;
    w.Go(game::kCharacterList);
    struct Case {
        int language, tier, number;
        const char* hint;
        float size;
    };
    // The tier 1 hints carry a trophy count that depends on the number, the samples of tiers 3 and
    // 6 name the boxes, and those of tier 7 name a pass level, here equal to the number. Language
    // 1 is Russian with a best fit limit of 13, language 2 English with 15, so text and size must
    // switch together.
    const Case cases[] = {
        {1, 1, 2, "Чтобы разблокировать, собери 10 трофеев", 13},
        {1, 1, 10, "Чтобы разблокировать, собери 6000 трофеев", 13},
        {2, 1, 10, "Reach 6000 total trophies to unlock", 15},
        {2, 1, 11, "Reach 8000 total trophies to unlock", 15},
        {1, 3, 4, "Чтобы разблокировать, открывай ящики!", 13},
        {2, 6, 5, "Open Fray Boxes to unlock", 15},
        {2, 7, 2, "Unlock in FRAY PASS Lvl 2", 15},
        {1, 7, 4, "Разблокировать можно в FRAY PASS Ур. 4", 13},
    };
    for (const Case& c : cases) {
        w.Language(c.language);
        w.Frames(1);
        const host::Text& hint = *w.Card(c.tier, c.number).Lactivtext;
        EXPECT_EQ(hint.text, c.hint) << c.tier << "/" << c.number;
        EXPECT_EQ(hint.bestFitMax, c.size) << c.tier << "/" << c.number;
    }
    EXPECT_EQ(w.Card(1, 1).Lactivtext->text, "") << "the first character keeps the tree's text";
}

// The counter at level 2 counts towards a need of 30. It reads 12/30 while short of it and turns
// into the upgrade word once the need is met. The language is changed while the cards are running,
// so the labels must be rewritten without the list being reopened.
TEST(CardTexts, WordsCounterAndNameFollowTheLanguage) {
    CharacterWorld w;
    w.Own(1, 1, 2);
    w.Set(CharacterWorld::Key(1, 1, "RealOpet"), 12);
    w.Go(game::kCharacterList);
    w.Frames(1);
    FrayersID& card = w.Card(1, 1);

    w.Language(2);
    w.Frames(1);
    EXPECT_EQ(card.OpetTxt->text, "12/30");
    EXPECT_EQ(card.Lrang->text, "RANK");
    EXPECT_EQ(card.MaxLvlTxt->text, "MAX LEVEL");
    EXPECT_EQ(card.NaimFrayers->text, game::CharacterName(1, 1).en);

    // Exactly the need, 30 of 30, is already enough for the upgrade word.
    w.Set(CharacterWorld::Key(1, 1, "RealOpet"), 30);
    w.Frames(1);
    EXPECT_EQ(card.OpetTxt->text, "UPGRADE");

    w.Language(1);
    w.Frames(1);
    EXPECT_EQ(card.OpetTxt->text, "УЛУЧШИТЬ");
    EXPECT_EQ(card.Lrang->text, "РАНГ");
    EXPECT_EQ(card.MaxLvlTxt->text, "МАКС. УРОВЕНЬ");
    EXPECT_EQ(card.NaimFrayers->text, game::CharacterName(1, 1).ru);

    w.Language(3);
    // Back to 12 so that a rewritten label would have to change to a counter. The old upgrade word
    // staying put proves that nothing was written for language 3.
    w.Set(CharacterWorld::Key(1, 1, "RealOpet"), 12);
    w.Frames(1);
    EXPECT_EQ(card.OpetTxt->text, "УЛУЧШИТЬ") << "another language value writes nothing";
    EXPECT_EQ(card.NaimFrayers->text, game::CharacterName(1, 1).ru);
}

// An unlock writes the first rates and need itself; the card's first frame must not zero them.
TEST(Card, FirstFrameLeavesTheKeysAnUnlockWrote) {
    CharacterWorld w;
    w.Go(game::kCharacterList);
    const auto key = [](const char* suffix) { return CharacterWorld::Key(6, 2, suffix); };
    w.store->WriteInt(key("Activate"), 1);
    // The values are those of level 1, because from its second frame the card writes the rates
    // itself and would replace other numbers.
    w.Set(key("Jet"), 1.3f);
    w.Set(key("Man"), 1);
    w.Set(key("MaxOpet"), 20);
    // Three frames cover the first, in which the card has no earlier level to derive from, and the
    // later ones, in which it writes the keys on its own.
    for (int frame = 1; frame <= 3; ++frame) {
        w.Frames(1);
        EXPECT_FLOAT_EQ(w.Get(key("Jet")), 1.3f) << frame;
        EXPECT_EQ(w.Get(key("Man")), 1) << frame;
        EXPECT_EQ(w.Get(key("Gem")), 0) << frame;
        EXPECT_EQ(w.Get(key("MaxOpet")), 20) << frame;
    }
}

TEST(Card, ProgressSurvivesARestart) {
    CharacterWorld w;
    w.Own(5, 3, 9);
    // The card looks up no need at level 9, so the 550 of level 8 is put into the save by hand to
    // see that a new launch does not overwrite it.
    w.Set(CharacterWorld::Key(5, 3, "MaxOpet"), 550);
    w.Own(6, 2, 7, 20);
    w.Set(CharacterWorld::Key(6, 2, "Trofei"), 510);
    w.Set(CharacterWorld::Key(6, 2, "LvlTrofei"), 10);
    w.Go(game::kCharacterList);
    w.Restart();
    w.SkipLogo();
    w.Go(game::kCharacterList);
    FrayersID& card = w.Card(6, 2);
    EXPECT_EQ(card.Lvl, 7);
    EXPECT_EQ(card.Rang, 20);
    EXPECT_EQ(card.TrofeiTxt->text, "510");
    EXPECT_EQ(card.Strofei->value, 10);
    // Rank 20 lies in the band of 50, so the maximum is worked out again from the saved rank.
    EXPECT_EQ(card.Strofei->maxValue, 50);
    EXPECT_FLOAT_EQ(w.Get(CharacterWorld::Key(6, 2, "Jet")), 3.2f);
    EXPECT_FLOAT_EQ(w.Get(CharacterWorld::Key(6, 2, "Gem")), 0.6f);
    EXPECT_EQ(w.Get(CharacterWorld::Key(6, 2, "MaxOpet")), 340);
    EXPECT_EQ(w.Get(CharacterWorld::Key(5, 3, "MaxOpet")), 550) << "a need not looked up since the launch stays";
    EXPECT_EQ(w.Get(CharacterWorld::Key(5, 3, "Star")), 1);
}

// A card rewrites its numbers only when they change, and skips its step while nothing it reads
// changes, so each change must still reach its labels: written by another part, set on the card
// itself, wiped with the whole save, or unlocked again after the wipe.
TEST(Card, LabelsFollowEveryChangeOfTheSavedValues) {
    // With the debug build's check of a quiet card's skip, and with the real skip.
    for (const bool real : {false, true}) {
        SCOPED_TRACE(real ? "skipped for real" : "stepped and checked");
        // Declared before the world, so it is destroyed after it and the chosen way of skipping
        // holds for the world's whole life.
        const host::QuietSteps::Real skips(real);
        CharacterWorld w;
        w.Own(2, 1, 3, 4);
        w.Go(game::kCharacterList);
        const std::string key = game::RosterKey(2, 1);
        FrayersID& card = w.Card(2, 1);
        auto labels = [&] {
            return std::vector<std::string>{card.LvlTxt->text, card.RangTxt->text, card.TrofeiTxt->text};
        };
        struct Step {
            const char* what;
            std::function<void()> change;
            std::vector<std::string> shown;
        };
        // The steps build on each other: each row's expected labels include what the earlier rows
        // changed, so rows cannot be reordered or dropped without revising those that follow.
        const Step steps[] = {
            {"as saved", [] {}, {"3", "4", "0"}},
            {"level", [&] { w.Set(key + "Lvl", 5); }, {"5", "4", "0"}},
            {"rank and trophies", [&] { w.Set(key + "Rang", 7), w.Set(key + "Trofei", 125.5f); }, {"5", "7", "125.5"}},
            {"the same again", [&] { w.Set(key + "Lvl", 5); }, {"5", "7", "125.5"}},
            // A quiet card skips its step; a field set from outside (the driver's setf) is still seen.
            {"a field set from outside", [&] { card.Jeton = 123; }, {"5", "7", "125.5"}},
            // A store changed elsewhere leaves the card quiet; its own keys written are still seen.
            {"another character's values", [&] { w.Set(game::RosterKey(2, 2) + "Lvl", 6); }, {"5", "7", "125.5"}},
            {"its rate written from outside", [&] { w.Set(key + "Jet", 999); }, {"5", "7", "125.5"}},
            {"its trophies written from outside", [&] { w.Set(key + "Trofei", 40); }, {"5", "7", "40"}},
            {"wiped and unlocked anew",
             [&] {
                 // The wipe takes every key, so StartGame is written back together with this
                 // card's activation. Level, rank and trophies stay absent, and the card has to
                 // come back with 1, 1 and 0 by itself.
                 w.store->EraseAll();
                 w.store->WriteFloat("StartGame", 1);
                 w.store->WriteInt(key + "Activate", 1);
             },
             {"1", "1", "0"}},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.change();
            // Two frames, because the rate key follows a level change one frame after the field,
            // and the comparison below needs both settled.
            w.Frames(2);
            EXPECT_EQ(labels(), step.shown);
            EXPECT_EQ(card.Lvl, w.Get(key + "Lvl"));
            // The three labels do not show the token rate, so they would miss a card that slept
            // through the 123 set on its field or the 999 written to its key. Comparing field and
            // key catches that.
            EXPECT_EQ(card.Jeton, w.Get(key + "Jet"));
        }
    }
}

}  // namespace
