/*
 * Sends press lines to the test scene and checks three kinds of answer: a press that goes through,
 * a press that finds its button but ends in a note, and a line refused as malformed. SceneTest
 * runs the first frame before each test, so the scene already exists when the line is executed.
 * The tests then read the counters back with Query, which shows whether a handler really ran. In
 * the tables a note leaves the exit status at 0, while a refusal turns it to 1.
 */
#include <string>

#include "SceneTest.h"

namespace drivertest {
namespace {

using Outcome = platform::headless::Result::Outcome;

struct Press {
    const char* line;
    const char* note;  // "" when the press goes through
    int count;         // alpha's count afterwards
};

class Presses : public SceneTest, public ::testing::WithParamInterface<Press> {};

TEST_P(Presses, ClickOnlyLiveButtons) {
    platform::headless::Result result = d.Execute(GetParam().line);
    EXPECT_TRUE(result.ok) << result;
    // The first character decides the branch, so a row without a note must give "" and not null.
    if (*GetParam().note) {
        EXPECT_EQ(result.outcome, Outcome::Noted);
        // The number is 2 because SetUp already executed "frames 1" on this driver. The whole
        // output is compared, so any change of wording fails the row.
        EXPECT_EQ(result.output, std::string("NOTE 2: ") + GetParam().note);
    } else {
        EXPECT_EQ(result.outcome, Outcome::Done) << result;
    }
    EXPECT_EQ(d.Query("f Counter[Title=alpha].Count"), std::to_string(GetParam().count));
    EXPECT_EQ(d.ExitStatus(), 0);
}

// The count starts at 0, so each number is what one press added. Pick on slot 2 adds the slot's
// id, 2, and Add(10) selects AddTen rather than AddBut, which is bound with 1. In the noted rows 0
// shows that Tap did not run.
INSTANTIATE_TEST_SUITE_P(
    Buttons, Presses,
    ::testing::Values(
        Press{"press /Canvas/Main/AddBut", "", 1}, Press{"press Counter[Title=alpha].AddBut", "", 1},  // a Button field
        Press{"press Counter[Title=alpha].Panel", "", 0},     // the one button below the node
        Press{"press Slot[Id=2]", "", 2},                     // the controller's node, its subtree
        Press{"press Slot[Id=2].Pick", "", 2},                // the button bound to that handler
        Press{"press Counter[Title=alpha].Add(10)", "", 10},  // picked by its arguments
        Press{"press /Canvas/Slots/Slot (1)/Pick", "", 1},
        Press{"press /Canvas/Hidden/Inside",
              "press /Canvas/Hidden/Inside: /Canvas/Hidden/Inside is hidden, nothing pressed", 0},
        Press{"press /Canvas/Locked", "press /Canvas/Locked: /Canvas/Locked is not interactable, nothing pressed", 0},
        Press{"press /Canvas/Disabled", "press /Canvas/Disabled: /Canvas/Disabled is not enabled, nothing pressed", 0},
        Press{"press /Canvas/Under", "press /Canvas/Under: /Canvas/Under is covered by /Canvas/Lid, nothing pressed",
              0}));

// Naming a handler still goes through its button, so hiding the slot stops Pick. Slot 3 is owned
// by beta, so beta's count is the one to read: 0 while hidden, then 3.
TEST_F(SceneTest, PressOfAHandlerOnAHiddenButtonIsANote) {
    ASSERT_TRUE(d.Execute("hide Slot[Id=3]").ok);
    platform::headless::Result result = d.Execute("press Slot[Id=3].Pick");
    EXPECT_EQ(result.outcome, Outcome::Noted) << result;
    EXPECT_EQ(d.Query("f Counter[Title=beta].Count"), "0");
    ASSERT_TRUE(d.Execute("show Slot[Id=3]").ok);
    EXPECT_EQ(d.Execute("press Slot[Id=3].Pick").outcome, Outcome::Done);
    EXPECT_EQ(d.Query("f Counter[Title=beta].Count"), "3");
}

TEST_F(SceneTest, ButtonStateChangedByTheScriptCounts) {
    ASSERT_TRUE(d.Execute("show /Canvas/Hidden").ok);
    EXPECT_EQ(d.Execute("press /Canvas/Hidden/Inside").outcome, Outcome::Done);
    EXPECT_EQ(d.Query("f Counter[Title=alpha].Count"), "1");
}

struct RefusedPress {
    const char* line;
    const char* error;
};

class RefusedPresses : public SceneTest, public ::testing::WithParamInterface<RefusedPress> {};

TEST_P(RefusedPresses, AreErrors) {
    platform::headless::Result result = d.Execute(GetParam().line);
    EXPECT_EQ(result.outcome, Outcome::Malformed);
    // Only a part of the message has to appear, so a row can give just the telling words.
    EXPECT_NE(result.output.find(GetParam().error), std::string::npos) << result;
    EXPECT_EQ(d.Query("f Counter[Title=alpha].Count"), "0");
    EXPECT_EQ(d.ExitStatus(), 1);
}

// Tap has six callers on alpha: Locked, Inside, Disabled, TwinA, TwinB and Under. Buttons that
// cannot be pressed still count, but Lid does not, since its onClick is cleared. Add(3) matches
// neither the 1 nor the 10 that alpha's buttons are bound with.
INSTANTIATE_TEST_SUITE_P(
    Buttons, RefusedPresses,
    ::testing::Values(RefusedPress{"press Counter[Title=alpha].Add", "2 buttons call Counter[Title=alpha].Add"},
                      RefusedPress{"press Counter[Title=alpha].Tap", "6 buttons call"},
                      RefusedPress{"press Counter[Title=alpha].Rename", "no button calls Counter[Title=alpha].Rename"},
                      RefusedPress{"press Counter[Title=alpha].Add(3)", "no button calls"},
                      RefusedPress{"press /Canvas/Twins", "2 buttons under /Canvas/Twins"},
                      RefusedPress{"press /Canvas/NameField", "no button on or under /Canvas/NameField"},
                      RefusedPress{"press Counter[Title=alpha].Fly", "Counter has no field Fly"},
                      RefusedPress{"press", "press wants a selector"}));

}  // namespace
}  // namespace drivertest
