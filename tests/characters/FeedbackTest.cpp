// The marks the screens show on top of the game's rules follow the saved state and change nothing.
#include <gtest/gtest.h>

#include <utility>

#include "CharacterWorld.h"
#include "host/Animation.h"
#include "host/QuietSteps.h"
#include "shell/Feedback.h"
#include "shop/Store.h"

namespace characters_test {
namespace {

TEST(Feedback, PricesThePlayerCannotPayAreMarkedAndTheStoreButtonSaysWhenABoxIsAffordable) {
    CharacterWorld w;
    auto& afford = w.Find<game::Affordable>();
    // With no tiles the loop below would check nothing and still pass.
    ASSERT_FALSE(afford.Tiles.empty());
    struct Case {
        float tokens;
        bool boxShort, badge;
    };
    // The two amounts lie on either side of a price of 150: one token short marks the box, the
    // exact price clears the mark and lights the badge.
    for (Case c : {Case{149, true, false}, Case{150, false, true}}) {
        w.Set("RealJeton", c.tokens);
        w.Frames(1);
        for (size_t i = 0; i < afford.Tiles.size(); ++i) {
            // Tiles and Short run in parallel, so the index of a tile finds its own mark. Other
            // kinds of tile have other prices and are passed over.
            if (afford.Tiles[i]->Tips != 1) continue;
            EXPECT_EQ(afford.Short[i]->activeSelf(), c.boxShort) << c.tokens;
        }
        EXPECT_EQ(afford.Badge->activeSelf(), c.badge) << c.tokens << " tokens";
        EXPECT_EQ(w.Get("RealJeton"), c.tokens) << "nothing is spent";
    }
}

// One picker is keyed by a string and the other by an integer. Both must show exactly one mark,
// the one whose value equals the saved key.
TEST(Feedback, TheSavedColourAndIconAreMarkedInTheirPickers) {
    CharacterWorld w;
    w.store->WriteString("ColorName", "a2e4fe");
    w.store->WriteInt("IdIconsTaps", 0);
    w.Frames(1);
    int pickers = 0;
    for (host::Behaviour* b : w.runtime->Behaviours()) {
        auto* mark = dynamic_cast<game::ChosenMark*>(b);
        if (!mark) continue;
        ++pickers;
        int shown = 0;
        for (size_t i = 0; i < mark->Marks.size(); ++i)
            if (mark->Marks[i]->activeSelf()) {
                ++shown;
                // Values holds strings for the integer key as well, so the saved 0 is compared as
                // text.
                EXPECT_EQ(mark->Values[i], mark->IntKey ? "0" : "a2e4fe");
            }
        EXPECT_EQ(shown, 1) << mark->Key;
    }
    // Guards the loop above, which would pass without a single check if no picker were found.
    EXPECT_EQ(pickers, 2);
}

// The pickers' marks and the new marks rest while nothing they read changes: a value written through the store, as the
// driver's `set`, and a mark shown from outside, as its `show`, are followed in the next frame (with the debug build's
// check of the skip, and with the real skip).
TEST(Feedback, QuietMarksFollowTheStoreAndPutBackAMarkShownFromOutside) {
    for (const bool real : {false, true}) {
        SCOPED_TRACE(real ? "skipped for real" : "the debug build's check of the skip");
        const host::QuietSteps::Real skips(real);
        CharacterWorld w;
        w.store->WriteString("ColorName", "a2e4fe");
        // Several unchanged frames let the marks come to rest, so that the next change has to wake
        // them.
        w.Frames(3);
        game::ChosenMark* colour = nullptr;
        for (host::Behaviour* b : w.runtime->Behaviours())
            if (auto* mark = dynamic_cast<game::ChosenMark*>(b); mark && !mark->IntKey) colour = mark;
        ASSERT_NE(colour, nullptr);
        // Both the choice of another value and the swap further down use the first two entries.
        ASSERT_GE(colour->Marks.size(), 2u);
        // Joins the values of all shown marks with a plus sign, so two marks shown at once can
        // never equal a single expected value, and none shown gives an empty text.
        auto marked = [&] {
            std::string shown;
            for (size_t i = 0; i < colour->Marks.size(); ++i)
                if (colour->Marks[i]->activeSelf()) shown += (shown.empty() ? "" : "+") + colour->Values[i];
            return shown;
        };
        EXPECT_EQ(marked(), "a2e4fe");
        // The saved colour may stand first in the list, so this picks whichever of the first two
        // differs from it.
        const std::string other = colour->Values[0] == "a2e4fe" ? colour->Values[1] : colour->Values[0];
        w.store->WriteString("ColorName", other);
        w.Frames(1);
        EXPECT_EQ(marked(), other);
        w.Frames(3);
        // Showing every mark leaves the store untouched, so the picker has to notice the nodes
        // themselves and hide all but one.
        for (host::Node* mark : colour->Marks) mark->SetActive(true);
        w.Frames(1);
        EXPECT_EQ(marked(), other);
        // The saved colour stays the same but now belongs to the other of the two marks, so the
        // shown mark has to move although no key was written.
        std::swap(colour->Values[0], colour->Values[1]);  // the values set from outside, as `set` does
        w.Frames(1);
        EXPECT_EQ(marked(), other);

        auto& marks = w.Find<game::NewMarks>();
        host::Node* locked = nullptr;
        // Marks is indexed like Cards. Character 1/3 is used because a fresh game has it locked.
        for (size_t i = 0; i < marks.Cards.size() && !locked; ++i)
            if (marks.Cards[i]->Rage == 1 && marks.Cards[i]->FrayID == 3) locked = marks.Marks[i];
        ASSERT_NE(locked, nullptr);
        w.Frames(3);
        locked->SetActive(true);
        w.Frames(1);
        EXPECT_FALSE(locked->activeSelf()) << "a locked character is never new";
        w.Own(1, 3, 1);
        w.Frames(2);
        EXPECT_TRUE(locked->activeSelf()) << "unlocked in this launch";
        // The index itself is needed here, since Seen is written by the same position as the card
        // and its mark.
        size_t first = 0;
        while (first < marks.Cards.size() && !(marks.Cards[first]->Rage == 1 && marks.Cards[first]->FrayID == 1))
            ++first;
        ASSERT_LT(first, marks.Cards.size());
        w.Frames(3);
        EXPECT_FALSE(marks.Marks[first]->activeSelf());
        // The character is owned since the start and so is not marked. Zero in Seen makes it count
        // as last seen locked, which turns the same owned character into a new one.
        marks.Seen[first] = 0;  // as the driver's `set` of the field
        w.Frames(1);
        EXPECT_TRUE(marks.Marks[first]->activeSelf()) << "seen locked, now unlocked: new";
    }
}

// The burst must answer to a level rising on the same character. Character 1/2 has a higher level
// than 1/1, so a comparison of levels alone would burst on merely switching between them.
TEST(Feedback, AnUpgradeOfTheCharacterShownBurstsAndOpeningAnotherDoesNot) {
    CharacterWorld w;
    w.Own(1, 1, 1);
    w.Own(1, 2, 5);
    // Meets the need of 20 at level 1, and the coins below cover the price, so the tap really
    // upgrades.
    w.Set(CharacterWorld::Key(1, 1, "RealOpet"), 20);
    w.Set("RealMani", 1000);
    auto& celebrate = w.Find<game::Celebration>();
    ASSERT_TRUE(w.Open(1, 1));
    w.Frames(2);
    EXPECT_FALSE(celebrate.Burst->IsPlaying());
    ASSERT_TRUE(w.Tap(w.Detail().OpetButton));
    w.Frames(2);
    EXPECT_TRUE(celebrate.Burst->IsPlaying());
    // Lets the first burst run out, as otherwise the last check would still see it playing.
    w.Frames(60);
    ASSERT_TRUE(w.Open(1, 2));  // a higher level, but another character
    w.Frames(2);
    EXPECT_FALSE(celebrate.Burst->IsPlaying());
}

// Two owned characters differ only in when they were unlocked: 1/2 before the restart, 1/3 after
// it. Only the second may carry the mark, and opening its detail view takes the mark away.
TEST(Feedback, ACharacterUnlockedInThisLaunchIsNewUntilOpened) {
    CharacterWorld w;
    w.Own(1, 2, 1);
    w.Restart();  // owned before this launch: not new
    w.SkipLogo();
    auto& marks = w.Find<game::NewMarks>();
    auto markOf = [&](int tier, int number) {
        for (size_t i = 0; i < marks.Cards.size(); ++i)
            if (marks.Cards[i]->Rage == tier && marks.Cards[i]->FrayID == number) return marks.Marks[i];
        // The cast gives this return the same type as the one in the loop, which a lambda without
        // a declared return type requires.
        return static_cast<host::Node*>(nullptr);
    };
    ASSERT_NE(markOf(1, 3), nullptr);
    EXPECT_FALSE(markOf(1, 2)->activeSelf());
    w.Own(1, 3, 1);  // as a box would unlock it
    w.Frames(2);
    EXPECT_TRUE(markOf(1, 3)->activeSelf());
    // Checked again because unlocking one character must not mark another that was already owned.
    EXPECT_FALSE(markOf(1, 2)->activeSelf());
    ASSERT_TRUE(w.Open(1, 3));
    w.Frames(2);
    EXPECT_FALSE(markOf(1, 3)->activeSelf()) << "opened once: no longer new";
}

}  // namespace
}  // namespace characters_test
