/*
 * Plays box openings frame by frame in a BoxWorld and checks what the player sees against what the
 * store holds afterwards. A test first shapes the collection and makes the outcome certain, since
 * both decide how many gifts the box gives. It then either plays the opening through with Open, or
 * stops at the coins with OpenToCoins, changes a value and lets Play finish. Taps is the shared
 * thread: it starts at a number set by the box kind and falls to 0 at the summary, and the trace
 * strings list the values it passed through.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "box/BoxWorld.h"
#include "core/Game.h"
#include "host/Text.h"
#include "shop/AdRewards.h"
#include "trophy/RewardTrofei.h"

namespace {

using box_testing::BoxWorld;
using box_testing::Opening;

// S characters that can take power points (the first one and more of the starting tier), and an
// outcome made certain. A star power needs a character at level 9; it is given one that can no
// longer take points, so it does not change S.
void Shape(BoxWorld& w, int eligible, int outcome) {
    if (eligible == 0) w.CapFirstCharacter();
    // With eligible == 1 neither this loop nor the line above acts: a fresh world already has one
    // character that takes points, so the loop starts at the second.
    for (int n = 2; n <= eligible; ++n) w.Unlock(1, n);
    if (outcome == 7) {
        // 1410 is the lifetime total at which a character stops taking power points, which keeps
        // this one out of S.
        w.Unlock(5, 3, 1410);
        w.store->WriteFloat("МифичВоин_3Star", 1);
        w.store->WriteFloat("МифичВоин_3Lvl", 9);
    }
    w.ForceOutcome(outcome);
    // The step lets the chances follow the shaped store and the forced outcome before a test takes
    // its starting values.
    w.Step();
}

// Lifetime points by character key. The difference between two of these snapshots shows who
// received points in between, including characters without a card.
std::map<std::string, float> Lifetimes(BoxWorld& w) {
    std::map<std::string, float> out;
    for (const std::string& key : game::RosterKeys()) out[key] = w.F(key + "MAXopet");
    return out;
}

TEST(BoxOpening, EachKindWalksItsStatesForTheGiftCountTable) {
    struct Case {
        int kind;
        int outcome;
        int eligible;
        // Values of Taps in order, with a letter while a gift is shown: P for power points, N for
        // a new character, S for a star power. The bare numbers are the closed box, the coins and
        // the summary at 0.
        const char* trace;
        // Summary cards shown: 0 to 6 are power point gifts, 7 the new character, 8 the star
        // power.
        const char* cards;
    };
    // A character or star gift is shown at 1 however few gifts came before it. In {2, 5, 1} the
    // box goes from 5 (closed) to 4 (coins) and 3P (the one character that takes points), then
    // straight to 1N, passing over 2. When the outcome is power points, the last gift leads
    // directly to 0.
    const Case cases[] = {
        {1, 1, 2, "4 3 2P 1P 0", "0 1"},
        {1, 1, 1, "4 3 2P 0", "0"},
        {1, 1, 0, "4 3 0", ""},
        {1, 3, 2, "4 3 2N 0", "7"},
        {1, 7, 1, "4 3 2S 0", "8"},
        {2, 1, 3, "5 4 3P 2P 1P 0", "0 1 2"},
        {2, 1, 2, "5 4 3P 2P 0", "0 1"},
        {2, 5, 1, "5 4 3P 1N 0", "0 7"},
        {2, 2, 0, "5 4 1N 0", "7"},
        {2, 6, 3, "5 4 3P 2P 1N 0", "0 1 7"},
        {3, 1, 3, "10 9 8P 7P 6P 0", "0 1 2"},
        {3, 7, 3, "10 9 8P 7P 1S 0", "0 1 8"},
        {3, 2, 7, "10 9 8P 7P 6P 5P 4P 3P 2P 1N 0", "0 1 2 3 4 5 6 7"},
        {3, 4, 1, "10 9 8P 1N 0", "0 7"},
        {3, 1, 0, "10 9 0", ""},
    };
    // Bounds of a single power point gift, indexed by box kind; kinds start at 1, so entry 0 is a
    // filler.
    const float pointsHigh[4] = {0, 15, 45, 79};
    const float pointsLow[4] = {0, 3, 5, 5};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", outcome " << c.outcome << ", S " << c.eligible);
        BoxWorld w;
        Shape(w, c.eligible, c.outcome);
        // Taken after Shape, whose own writes of 1410 would otherwise look like points received
        // from the box.
        const auto before = Lifetimes(w);
        const Opening opening = w.Open(c.kind);
        ASSERT_TRUE(opening.finished);
        EXPECT_EQ(opening.trace, c.trace);
        EXPECT_EQ(opening.cards, c.cards);
        EXPECT_EQ(w.box->TipLutta, c.outcome);

        // Every power point gift went to a different character, in full, within the kind's range.
        std::set<std::string> given;
        const auto after = Lifetimes(w);
        for (size_t i = 0; i < 7; ++i) {
            const box_testing::Slot& slot = opening.slots[i];
            // StarLvl is the picture of an empty slot, so there is no gift to check here.
            if (slot.portrait == "StarLvl") continue;
            EXPECT_TRUE(given.insert(slot.portrait).second) << slot.portrait << " got two gifts";
            EXPECT_GE(slot.points, pointsLow[c.kind]);
            EXPECT_LE(slot.points, pointsHigh[c.kind]);
            EXPECT_EQ(after.at(slot.portrait) - before.at(slot.portrait), slot.points) << slot.portrait;
        }
        float received = 0;
        // Sums over the whole roster, not just the shown slots, so points given to a character
        // without a card would make the totals differ.
        for (auto& [key, total] : after) received += total - before.at(key);
        float shown = 0;
        for (size_t i = 0; i < 7; ++i) shown += opening.slots[i].portrait == "StarLvl" ? 0 : opening.slots[i].points;
        EXPECT_EQ(received, shown) << "no points went anywhere else";

        // Slot 7 holds the character of the last gift for both a new character and a star power,
        // although the star's card is number 8.
        const box_testing::Slot& last = opening.slots[7];
        if (c.outcome >= 2 && c.outcome <= 6) {
            EXPECT_EQ(last.tier, c.outcome);
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the key begins with the tier's prefix.
            EXPECT_EQ(last.portrait.rfind(game::Tier(c.outcome)->keyPrefix, 0), 0u) << last.portrait;
            EXPECT_EQ(w.store->ReadInt(last.portrait + "Activate"), 1) << "the shown character is the unlocked one";
        }
        if (c.outcome == 7) {
            EXPECT_EQ(last.portrait, "МифичВоин_3");
            // Only this character was at level 9 with a star ready, so the star power has to raise
            // it to 10.
            EXPECT_EQ(w.F("МифичВоин_3Lvl"), 10);
        }
        for (const host::Sprite* sprite : w.box->Spritec)
            EXPECT_EQ(sprite->name, "StarLvl") << "slots emptied at the end";
    }
}

TEST(BoxOpening, TapsWaitForTheGiftBeingShown) {
    BoxWorld w;
    Shape(w, 1, 1);
    w.Start(1);
    w.Tap();
    w.Tap();
    w.Step();
    EXPECT_EQ(w.box->Taps, 4) << "a closed box takes only its first tap";
    // The bound turns a box that fails to open into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 100 && w.box->Taps == 4; ++frame) w.Step();
    ASSERT_EQ(w.box->Taps, 3);
    w.Tap();
    w.Step();
    ASSERT_EQ(w.box->Taps, 2);
    // The gift's points are being counted: the tap control is gone and a tap does nothing.
    w.Step(3);
    EXPECT_GT(w.points->RespecPoint, 0);
    EXPECT_FALSE(w.box->But->activeSelf());
    // Calls the handler directly, because the hidden control alone would not show that the handler
    // itself refuses a tap during the count.
    w.box->BoxerTaps();
    EXPECT_EQ(w.box->Taps, 2);
    for (int frame = 0; frame < 200 && w.points->RespecPoint > 0; ++frame) w.Step();
    w.Step();
    EXPECT_TRUE(w.box->But->activeSelf());
    w.Tap();
    w.Step();
    EXPECT_EQ(w.box->Taps, 0) << "the last gift was used up: on to the summary";
    w.Tap();
    w.Step();
    EXPECT_EQ(w.box->OpBox, 0);
    w.box->BoxerTaps();
    EXPECT_EQ(w.box->Taps, 0) << "a tap outside an opening does nothing";
}

TEST(BoxOpening, CoinsCountWhenTheBoxOpensAndPayOnceItCloses) {
    struct Case {
        int kind;
        float experience;
    };
    for (const Case c : {Case{1, 1}, Case{2, 3}, Case{3, 10}}) {
        BoxWorld w;
        // No character takes points and the outcome is power points, so the box holds coins and no
        // gifts.
        Shape(w, 0, 1);
        // Starting from amounts other than 0 tells adding to the saved value apart from
        // overwriting it.
        w.store->WriteFloat("RealMani", 7);
        w.store->WriteFloat("Opet", 2);
        w.OpenToCoins(c.kind);
        ASSERT_EQ(w.box->Taps, box_testing::StartTaps(c.kind) - 1);
        // Kept in a local because the box sets its coins back to 0 once it has paid them.
        const float gold = w.box->Gold;
        EXPECT_EQ(w.stats->StatiProgres[4], gold) << "the coins statistic grows as the box opens";
        EXPECT_EQ(w.F("Opet"), 2 + c.experience);
        w.Step(5);
        EXPECT_EQ(w.F("RealMani"), 7) << "the currency waits for the box to close";
        const Opening rest = w.Play();
        ASSERT_TRUE(rest.finished);
        EXPECT_EQ(w.F("RealMani"), 7 + gold);
        EXPECT_EQ(w.box->Gold, 0);
        w.Step(10);
        EXPECT_EQ(w.F("RealMani"), 7 + gold) << "paid once";
        EXPECT_EQ(w.stats->StatiProgres[4], gold);
        EXPECT_EQ(w.store->ReadInt("AdFullImageBox"), 1);
        EXPECT_EQ(w.Find<game::AdRewards>().AdFullImageBox, 1);
    }
}

TEST(BoxOpening, ARoadBoxReleasesTheRoadOnce) {
    BoxWorld w;
    Shape(w, 1, 1);
    auto& road = w.Find<game::RewardTrofei>();
    road.SobytieCase = 1;
    road.Activ = 2;
    ASSERT_TRUE(w.Open(1).finished);
    EXPECT_EQ(road.SobytieCase, 0);
    EXPECT_EQ(road.Activ, 0);
    // SobytieCase stays 0 after the first box, so the second one counts as a shop box even with
    // Activ set again.
    road.Activ = 2;
    ASSERT_TRUE(w.Open(1).finished);
    EXPECT_EQ(road.Activ, 2) << "a box from the shop leaves the road alone";
}

TEST(BoxOpening, APowerPointGiftStopsAtTheCap) {
    BoxWorld w;
    w.store->WriteFloat("НачалВоин_1MAXopet", 1405);
    w.store->WriteFloat("НачалВоин_1RealOpet", 300);
    w.store->WriteFloat("НачалВоин_1MaxOpet", 550);
    w.ForceOutcome(1);
    w.OpenToCoins(1);
    w.box->BoxerTaps();
    // Written after the tap that starts the gift and before the steps that count it. From 1405
    // only 5 of the 15 points fit under 1410, so the spendable points go from 300 to 305.
    w.box->ScocPoint = 15;  // this gift's amount, as if drawn
    const Opening opening = w.Play();
    ASSERT_TRUE(opening.finished);
    // The closed box and the coins were passed before Play began, so its trace starts at the gift.
    EXPECT_EQ(opening.trace, "2P 0");
    EXPECT_EQ(opening.slots[0].points, 15) << "the shown amount keeps the whole gift";
    EXPECT_EQ(w.F("НачалВоин_1MAXopet"), 1410);
    EXPECT_EQ(w.F("НачалВоин_1RealOpet"), 305);
    EXPECT_EQ(w.F("Rare1"), 0) << "the tier count falls once";

    EXPECT_EQ(w.Open(1).trace, "4 3 0") << "a capped character takes no more gifts";
    EXPECT_EQ(w.F("НачалВоин_1MAXopet"), 1410);
    EXPECT_EQ(w.F("Rare1"), 0);
}

TEST(BoxOpening, SkippingACountFinishesItAtOnceUpToTheCap) {
    BoxWorld w;
    w.store->WriteFloat("НачалВоин_1MAXopet", 1400);
    w.store->WriteFloat("НачалВоин_1RealOpet", 100);
    w.ForceOutcome(1);
    w.OpenToCoins(2);
    w.box->BoxerTaps();
    w.box->ScocPoint = 40;
    // The skip button appears only once the count is running, so wait for it before skipping.
    for (int frame = 0; frame < 100 && !w.points->SkipBotton->activeSelf(); ++frame) w.Step();
    ASSERT_EQ(w.box->activFray, 1);
    // Of the 40 points only 10 fit: 1400 becomes 1410 and 100 becomes 110. The same totals after
    // Play show that the remaining steps add nothing more.
    w.points->Skiip();
    EXPECT_EQ(w.points->RespecPoint, 0);
    EXPECT_EQ(w.F("НачалВоин_1MAXopet"), 1410);
    EXPECT_EQ(w.F("НачалВоин_1RealOpet"), 110);
    EXPECT_FALSE(w.points->SkipBotton->activeSelf());
    ASSERT_TRUE(w.Play().finished);
    EXPECT_EQ(w.F("НачалВоин_1MAXopet"), 1410);
    EXPECT_EQ(w.F("Rare1"), 0);
}

// The game may be closed in any frame: the tier count must already be down in the step that saves
// the capped total, whether a skip or the count itself reached the cap.
TEST(BoxOpening, TheTierCountFallsInTheStepThatReachesTheCap) {
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skip" : "count");
        BoxWorld w;
        w.store->WriteFloat("НачалВоин_1MAXopet", 1400);
        w.ForceOutcome(1);
        w.OpenToCoins(1);
        w.box->BoxerTaps();
        w.box->ScocPoint = 15;
        for (int frame = 0; frame < 100 && !w.points->SkipBotton->activeSelf(); ++frame) w.Step();
        ASSERT_EQ(w.box->activFray, 1);
        if (skip) w.points->Skiip();
        // After a skip the total is already 1410 and the loop does not run. Otherwise it stops in
        // the very step that reaches the cap, so the check of the tier count sees no later frame
        // that could have lowered it.
        for (int frame = 0; frame < 300 && w.F("НачалВоин_1MAXopet") < 1410; ++frame) w.Step();
        ASSERT_EQ(w.F("НачалВоин_1MAXopet"), 1410);
        EXPECT_EQ(w.F("Rare1"), 0);
        w.Restart();
        w.Step(10);
        EXPECT_EQ(w.F("Rare1"), 0) << "a new launch finds the count as it was saved";
    }
}

TEST(BoxOpening, TheOnlyCharacterThatCanTakePointsIsFoundInAnyTier) {
    BoxWorld w;
    w.CapFirstCharacter();
    w.Unlock(7, 3);
    w.ForceOutcome(1);
    // S is 1, so the box gives one gift and the draw has a single character to find, in the last
    // tier.
    const Opening opening = w.Open(3);
    EXPECT_EQ(opening.trace, "10 9 8P 0");
    EXPECT_EQ(opening.slots[0].portrait, "ХромВоин_3");
    EXPECT_EQ(opening.slots[0].tier, 7);
    EXPECT_EQ(w.F("ХромВоин_3MAXopet"), opening.slots[0].points);
}

// A store whose tier counts promise more characters than it holds: the second gift finds nobody
// left, and after a long draw it is dropped instead of keeping the box waiting.
TEST(BoxOpening, CountsThatDisagreeWithTheCharactersNeverHangTheBox) {
    BoxWorld w;
    // Only one character is unlocked, but a count of 2 makes S 2 and so promises two gifts.
    w.store->WriteFloat("Rare1", 2);
    w.ForceOutcome(1);
    // The larger frame limit leaves room for the long draw that ends with the second gift dropped.
    const Opening opening = w.Open(1, 3000);
    ASSERT_TRUE(opening.finished);
    // The dropped gift still passes through its state, 1P, even though it gets no card.
    EXPECT_EQ(opening.trace, "4 3 2P 1P 0");
    EXPECT_EQ(opening.cards, "0") << "the dropped gift has no card";
    EXPECT_EQ(opening.slots[0].portrait, "НачалВоин_1");
    EXPECT_EQ(w.F("НачалВоин_1MAXopet"), opening.slots[0].points) << "one gift only";
}

TEST(BoxOpening, BarAndSoundsOfACount) {
    struct Case {
        int effectsOff;
        bool tick;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        BoxWorld w;
        w.store->WriteInt("SongSfx", c.effectsOff);
        w.store->WriteFloat("НачалВоин_1RealOpet", 18);
        w.ForceOutcome(1);
        // Empties the list of sounds so that only those of this opening are counted.
        w.runtime->TakeSounds();
        const Opening opening = w.Open(1);
        ASSERT_TRUE(opening.finished);
        std::map<std::string, int> played;
        for (const std::string& name : w.runtime->TakeSounds()) ++played[name];
        EXPECT_EQ(played["Gift"], 1) << "the gift start sounds in both cases";
        EXPECT_EQ(played["BarFull"], 1) << "18 + at least 3 reaches the need of 20";
        // One tick for each point counted, or none when effects are off.
        EXPECT_EQ(played["PointTick"], c.tick ? int(opening.slots[0].points) : 0);
        EXPECT_EQ(w.points->Slaiders->sprite->name, "Очки полного меню шкалаV2");
        // The bar's text runs past the need: a gift of 5 reads 23/20.
        EXPECT_EQ(w.points->ObPointTxt->text, std::to_string(18 + int(opening.slots[0].points)) + "/20");
    }
}

TEST(BoxOpening, ProgressSurvivesARestartAndTheNextBoxStartsFresh) {
    BoxWorld w;
    w.Unlock(1, 4);
    w.ForceOutcome(3);
    const Opening first = w.Open(2);
    ASSERT_TRUE(first.finished);
    const std::string unlocked = first.slots[7].portrait;
    const float coins = w.F("RealMani");
    const float statistic = w.stats->StatiProgres[4];
    w.Step(2);

    w.Restart();
    w.Frames(3);
    EXPECT_EQ(w.store->ReadInt(unlocked + "Activate"), 1);
    EXPECT_EQ(w.F("SuperFray"), 1);
    // The new tier 3 character can take points at once, so its tier's count rises with the unlock.
    EXPECT_EQ(w.F("Rare3"), 1);
    EXPECT_EQ(w.F("RealMani"), coins);
    EXPECT_EQ(w.stats->StatiProgres[4], statistic);
    EXPECT_EQ(w.Find<game::AdRewards>().AdFullImageBox, 1);
    EXPECT_EQ(w.box->OpBox, 0) << "an opening is not saved";

    // A new launch opens boxes as before; the unlocked character now takes points too.
    w.CapFirstCharacter();
    w.Unlock(1, 4, 1410);
    // Both characters of the starting tier are capped, so its count is set to 0 to match. S is
    // then 1, from Rare3 alone, and the single gift must go to the character unlocked before the
    // restart.
    w.store->WriteFloat("Rare1", 0);
    w.ForceOutcome(1);
    const Opening second = w.Open(1);
    ASSERT_TRUE(second.finished);
    EXPECT_EQ(second.trace, "4 3 2P 0");
    EXPECT_EQ(second.slots[0].portrait, unlocked);
    EXPECT_EQ(w.Find<game::AdRewards>().AdFullImageBox, 2);
    EXPECT_EQ(w.store->ReadInt("AdFullImageBox"), 2);
}

}  // namespace

// The closed box draws its coins and roll again in every frame; the record must not follow them, or
// everything keyed on the store's version is derived again in every frame of an opening. The draw of
// the frame the box opens is the one the record keeps.
TEST(BoxOpening, TheClosedBoxLeavesTheStoreAloneAndTheRecordKeepsTheDrawThatOpensIt) {
    for (const int kind : {1, 2, 3}) {
        SCOPED_TRACE(kind);
        BoxWorld w;
        Shape(w, 0, 1);
        w.Start(kind);
        // Lets the start of the opening be written first, so the version noted next belongs to a
        // box that is merely waiting.
        w.Step(2);
        const uint64_t version = w.store->Version();
        const float roll = w.box->Shans;
        w.Step(5);
        // Shows that the box really drew again during these frames; without that, an unchanged
        // version would prove nothing.
        ASSERT_NE(w.box->Shans, roll) << "the closed box no longer draws in every frame";
        EXPECT_EQ(w.store->Version(), version);
        w.Tap();
        // Stops in the step in which the box opens, so the record is compared with the draw of
        // that same frame.
        for (int frame = 0; frame < 300 && w.box->Taps == box_testing::StartTaps(kind); ++frame) w.Step();
        ASSERT_EQ(w.box->Taps, box_testing::StartTaps(kind) - 1);
        EXPECT_GT(w.box->Gold, 0);
        EXPECT_EQ(w.F("OpenBoxGold"), w.box->Gold);
        EXPECT_EQ(w.F("OpenBoxShans"), w.box->Shans);
    }
}
