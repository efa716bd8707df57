/*
 * Checks the summary that ends a box opening: which cards it shows, the order and sound of their
 * entrance, and where they sit on the screen. The helpers shape the roster and outcome, tap the
 * box down to 0 remaining taps and then record sounds and the sequence counter frame by frame.
 * Shaping has to come before the opening, since the outcome is forced in advance. The last test
 * covers the road's separate coin card.
 */
#include <gtest/gtest.h>

#include "box/BoxWorld.h"
#include "box/FinalPoint.h"
#include "box/Mani.h"
#include "host/Animation.h"
#include "host/Button.h"
#include "host/NumberFormat.h"
#include "host/Text.h"
#include "trophy/RewardTrofei.h"

namespace {

using box_testing::BoxWorld;

// Unlocking starts at 2 because number 1 is not this helper's job, so an eligible of 1 unlocks
// nobody. For 0 the callers run CapFirstCharacter first, which takes the remaining character out
// of the count.
void ShapeForSummary(BoxWorld& w, int eligible, int outcome) {
    for (int n = 2; n <= eligible; ++n) w.Unlock(1, n);
    w.ForceOutcome(outcome);
    w.Step();
}

// Taps through the opening up to its summary and stops there.
void ToSummary(BoxWorld& w, int kind) {
    // The opening is started by setting the box fields directly, without a purchase, so no
    // currency or screen has to be prepared.
    w.box->OpBox = kind;
    w.box->Taps = box_testing::StartTaps(kind);
    for (int frame = 0; frame < 3000 && w.box->Taps != 0; ++frame) {
        w.Tap();
        w.Step();
    }
    // In a helper a failed ASSERT returns only from the helper, so the calling test goes on and
    // may report further failures after this one.
    ASSERT_EQ(w.box->Taps, 0);
}

struct Chain {
    std::vector<std::string> sounds;  // the cards' sounds, in the order they played
    std::vector<float> counter;       // every value the sequence counter took
};

// Call it right after ToSummary: sounds made by the tapping are dropped first, and the counter's
// starting value is kept as the first entry. Afterwards a value is added only when it differs from
// the last, so a counter resting at 2 for many frames appears once. The watch lasts a fixed 200
// frames, which must be enough for the longest chain.
Chain WatchSummary(BoxWorld& w) {
    Chain chain;
    w.runtime->TakeSounds();
    chain.counter.push_back(w.box->Start->Start);
    for (int frame = 0; frame < 200; ++frame) {
        w.Step();
        if (w.box->Start->Start != chain.counter.back()) chain.counter.push_back(w.box->Start->Start);
    }
    chain.sounds = w.runtime->TakeSounds();
    return chain;
}

TEST(Summary, CardsEnterOneAfterAnother) {
    struct Case {
        int kind, outcome, eligible;
        std::vector<std::string> sounds;
        std::vector<float> counter;
        float gifts;
    };
    // The counter ends at the number of cards that entered, coins included, while gifts leaves the
    // coins out. Two power point cards thus end at 3 with gifts 2. The -1 in the last row skips
    // the gifts check.
    const Case cases[] = {
        {1, 1, 2, {"Coin", "Pop", "Pop"}, {0, 1, 2, 3}, 2},        // two power point cards
        {2, 5, 1, {"Coin", "Pop", "NewFrayer"}, {0, 1, 2, 3}, 2},  // one card, then the character
        {1, 3, 1, {"Coin", "NewFrayer"}, {0, 1, 2}, 1},            // the character right after the coins
        {1, 1, 0, {"Coin"}, {0, 1}, -1},                           // nothing but the coins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", outcome " << c.outcome);
        BoxWorld w;
        if (c.eligible == 0) w.CapFirstCharacter();
        ShapeForSummary(w, c.eligible, c.outcome);
        ToSummary(w, c.kind);
        const Chain chain = WatchSummary(w);
        EXPECT_EQ(chain.sounds, c.sounds);
        EXPECT_EQ(chain.counter, c.counter);
        if (c.gifts > 0) {
            EXPECT_EQ(w.box->PadarocRezer, c.gifts);
        }
        // Slot 7 holds the new character's card, so it shows for outcomes 3 and 5 but not for 1.
        // Slot 8 belongs to star power, which no case here gives.
        EXPECT_EQ(w.box->OpFinal[7]->activeSelf(), c.outcome != 1);
        EXPECT_FALSE(w.box->OpFinal[8]->activeSelf());
    }
}

TEST(Summary, CardsWaitHiddenUntilTheirTurnInEveryOpening) {
    BoxWorld w;
    ShapeForSummary(w, 2, 1);
    // The second round runs in the same world, because cards left at full scale or a counter left
    // at 3 by the first would break the hidden start.
    for (int opening = 0; opening < 2; ++opening) {
        ToSummary(w, 1);
        w.Step(2);
        ASSERT_EQ(w.box->Start->Start, 0) << "the coins card is still entering";
        for (int i = 0; i < 2; ++i) {
            game::FinalPoint& card = *w.box->Fin1[size_t(i)];
            EXPECT_FALSE(card.Ani->IsPlaying()) << "card " << i;
            // A card that waits is active but scaled to 0, with its text already filled in, so its
            // scale and animation tell whether its turn has come.
            EXPECT_EQ(card.node()->scale().x, 0) << "card " << i;
            EXPECT_EQ(card.PoitTxt->text, host::FormatGeneral(w.box->Pointos[size_t(i)]));
        }
        EXPECT_FALSE(w.box->OpFinal[2]->activeSelf()) << "empty slots have no card";
        w.Step(60);
        EXPECT_EQ(w.box->Start->Start, 3);
        EXPECT_EQ(w.box->Fin1[1]->node()->scale().x, 1);
        // This tap closes the summary, and both the counter and the gift count must return to 0 or
        // the next opening would start in the middle of its sequence.
        w.Tap();
        w.Step();
        ASSERT_EQ(w.box->OpBox, 0);
        EXPECT_EQ(w.box->Start->Start, 0);
        EXPECT_EQ(w.box->PadarocRezer, 0);
    }
}

TEST(Summary, ACardShownByAnEarlierOpeningDoesNotStayBesideTheOther) {
    BoxWorld w;
    w.Unlock(5, 1, 1410);
    w.store->WriteFloat("МифичВоин_1Star", 1);
    // The first opening leaves the character card of slot 7 on. The second gives star power in
    // slot 8, so it has to switch slot 7 off as well as its own card on.
    w.ForceOutcome(3);
    ASSERT_TRUE(w.Open(1).finished);
    w.ForceOutcome(7);
    ToSummary(w, 1);
    EXPECT_TRUE(w.box->OpFinal[8]->activeSelf());
    EXPECT_FALSE(w.box->OpFinal[7]->activeSelf());
}

// However many cards an opening gives, they sit in centred rows of four, the featured card under
// them, and none overlaps another.
TEST(Summary, TheShownCardsAreCentredAndApart) {
    for (int eligible : {0, 2, 5}) {
        SCOPED_TRACE(testing::Message() << eligible << " eligible");
        BoxWorld w;
        if (eligible == 0) w.CapFirstCharacter();
        ShapeForSummary(w, eligible, eligible == 5 ? 5 : 1);
        ToSummary(w, eligible == 5 ? 3 : 1);
        WatchSummary(w);
        // Refreshes the world rectangles after the entrance animations, so the positions compared
        // below belong to the settled cards.
        w.runtime->Layout();
        std::vector<host::Rect> shown;
        float middle = 0;
        std::vector<host::Node*> cards(w.box->OpFinal.begin(), w.box->OpFinal.end());
        cards.push_back(w.box->Final->Find("Монеты"));
        for (host::Node* card : cards)
            if (card && card->activeInHierarchy()) shown.push_back(card->worldRect);
        ASSERT_FALSE(shown.empty());
        for (const host::Rect& r : shown) middle += r.x + r.w / 2;
        // The average of the card centres is compared with 540. The margin of 130 leaves room for
        // uneven card sizes and row lengths while still failing a row pushed to one side.
        EXPECT_NEAR(middle / static_cast<float>(shown.size()), 540, 130) << "no row leans to one side";
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t k = i + 1; k < shown.size(); ++k) {
                const host::Rect &a = shown[i], &b = shown[k];
                // Two rectangles overlap only if they cross on both axes. The comparisons are
                // strict, so cards that merely touch pass: with one spanning 0 to 100 and the next
                // starting at 100, the test 100 < 100 is false.
                EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) << i << " " << k;
            }
    }
}

TEST(Summary, TheRoadsCoinCard) {
    BoxWorld w;
    auto& road = w.Find<game::RewardTrofei>();
    auto& card = w.Find<game::Mani>();
    card.node()->SetActive(true);
    w.Step();
    EXPECT_FALSE(card.node()->activeSelf()) << "nothing to collect: the road keeps the card down";
    // All three fields are set before the step, because the road takes the card down again when no
    // coins are pending.
    road.SobytieMani = 1;
    road.Mani = 150;
    road.Activ = 2;
    w.Step();
    EXPECT_TRUE(card.But->interactable);
    EXPECT_EQ(card.ManiTxt->text, "150");
    ASSERT_TRUE(w.Tap(card.But));
    // The tap only releases the road. The 150 coins arrive on the following step, so the balance
    // is read after it and not here.
    EXPECT_EQ(road.SobytieMani, 0);
    EXPECT_EQ(road.Activ, 0);
    w.Step();
    EXPECT_EQ(w.F("RealMani"), 150) << "the main screen credits the coins once the road is idle";
    EXPECT_FALSE(card.node()->activeSelf());
}

}  // namespace
