/*
 * Checks how selectors find controllers, fields and nodes in the test scene, and how the answers
 * are written. A selector starts from a controller type, narrowed by field filters and a position,
 * or from a node path, and then follows fields, references and list elements. The first table
 * holds selectors that lead to one thing and the exact text printed for it. The second holds those
 * that lead to nothing, to several things or to the wrong kind of thing, which must give an error
 * instead of a guess. Both run after the scene's first frame, since no controller can be named
 * before it.
 */
#include <string>

#include "SceneTest.h"

namespace drivertest {
namespace {

// For the error cases answer is only a fragment of the message.
struct Answered {
    const char* query;
    const char* answer;
};

class Selectors : public SceneTest, public ::testing::WithParamInterface<Answered> {};

TEST_P(Selectors, NameWhatTheyShould) { EXPECT_EQ(d.Query(GetParam().query), GetParam().answer); }

// Filters apply before the position: beta is the second Counter in the tree, yet
// [On=1,Title=beta]#1 finds it as the first match. A chain goes one step at a time: alpha's
// Slots[0] has alpha as Owner, whose Partner is beta. Filters compare numbers as numbers, so
// Id=2.0 finds slot 2. Inside is active but not shown, because its parent is inactive. Label's
// node gives one colour through the Text field and another through the bare path, so the way a
// node is named matters.
INSTANTIATE_TEST_SUITE_P(
    Resolution, Selectors,
    ::testing::Values(
        // by type and fields, chains through references, lists, and k-th in tree order
        Answered{"f Counter[Title=alpha].Count", "0"}, Answered{"f Counter[Title=beta].Partner.Title", "alpha"},
        Answered{"f Counter[Partner.Title=alpha].Title", "beta"}, Answered{"f Counter#2.Title", "beta"},
        Answered{"f Counter[On=1]#1.Title", "alpha"}, Answered{"f Counter[On=1,Title=beta]#1.Title", "beta"},
        Answered{"f Counter[Title=alpha].Slots[1].Id", "2"},
        Answered{"f Counter[Title=alpha].Slots[0].Owner.Partner.Title", "beta"},
        Answered{"f Slot[Owner.Title=beta].Id", "3"}, Answered{"f Slot#2.Caption", "slot 2"},
        Answered{"f Slot[Id=2.0].Caption", "slot 2"}, Answered{"f Slot[Caption=slot 3].Id", "3"},
        // what f prints for each kind of field
        Answered{"f Counter[Title=alpha].Rate", "0.1"}, Answered{"f Counter[Title=alpha].On", "1"},
        Answered{"f Counter[Title=alpha].Panel", "/Canvas/Main/Panel"},
        Answered{"f Counter[Title=alpha].Label", "Text /Canvas/Main/Label"},
        Answered{"f Counter[Title=alpha].Icons", "3"}, Answered{"f Counter[Title=alpha].Icons[1]", "icon-b"},
        Answered{"f Counter[Title=alpha].Icons[2]", "null"}, Answered{"f Counter[Title=alpha].Nothing", "null"},
        Answered{"f Counter#1", "Counter /Canvas/Main"},
        // node paths, also with spaces and parentheses in names, and fields below a node
        Answered{"name /Canvas/Slots/Slot (2)", "Slot (2)"}, Answered{"f /Canvas/Slots/Slot (2).Id", "2"},
        Answered{"f /Canvas/Main.Title", "alpha"}, Answered{"f /", "/"},
        // a reference means its node; the element is looked up there
        Answered{"name Counter[Title=alpha].Label", "Label"}, Answered{"name Counter[Title=alpha].Icons[0]", "icon-a"},
        Answered{"text Counter[Title=alpha].Label", "alpha\\n0"}, Answered{"text Slot#3", "slot 3"},
        Answered{"sprite Counter[Title=alpha].Icon", "icon-a"}, Answered{"sprite Counter[Title=alpha].Label", "icon-a"},
        Answered{"sprite Counter[Title=alpha].Icons[1]", "icon-b"},
        Answered{"sprite Counter[Title=alpha].Icons[2]", "none"}, Answered{"sprite /Canvas/Second/Label", "none"},
        Answered{"slider Counter[Title=alpha].Bar", "0/100"},
        Answered{"color Counter[Title=alpha].Label", "1,0.5,0.25,1"}, Answered{"color /Canvas/Main/Label", "1,1,1,1"},
        Answered{"shown /Canvas/Hidden/Inside", "0"}, Answered{"active /Canvas/Hidden/Inside", "1"},
        Answered{"active /Canvas/Hidden", "0"}, Answered{"shown Counter[Title=alpha].Panel", "1"},
        Answered{"interactable /Canvas/Locked", "0"}, Answered{"enabled /Canvas/Disabled", "0"},
        Answered{"interactable /Canvas/Main/Panel", "1"}, Answered{"enabled Counter[Title=alpha].AddBut", "1"},
        Answered{"enabled Counter#2", "1"}));

class SelectorErrors : public SceneTest, public ::testing::WithParamInterface<Answered> {};

TEST_P(SelectorErrors, AreErrorsNotGuesses) {
    std::string answer = d.Query(GetParam().query);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(answer.rfind("ERROR ", 0), 0u) << answer;
    EXPECT_NE(answer.find(GetParam().answer), std::string::npos) << answer;
    // A query that fails counts against the whole run, as a failed command does.
    EXPECT_EQ(d.ExitStatus(), 1);
}

// Positions after # count from 1, so #0 is refused and #3 is too many for two Counters. List
// indexes count from 0, so [3] is the first one past a list of three. A filter that fits several
// controllers is an error unless a position picks one, and a null reference stops a chain with the
// name of the field that held it.
INSTANTIATE_TEST_SUITE_P(
    Resolution, SelectorErrors,
    ::testing::Values(Answered{"f Counter.Title", "ambiguous: 2 match"},
                      Answered{"f Slot[Owner.Title=alpha].Id", "ambiguous"},
                      Answered{"f Slot[Id=9].Id", "no Slot matches"}, Answered{"f Counter#3.Title", "only 2 match"},
                      Answered{"f Counter#0.Title", "counts from 1"},
                      Answered{"f Gadget.Title", "no controller of type Gadget"},
                      Answered{"f Counter[Title=alpha].Missing", "Counter has no field Missing"},
                      Answered{"f Slot[Colour=red].Id", "Slot has no field Colour"},
                      Answered{"f Counter[Title=alpha].Nothing.Title", "Nothing is null"},
                      Answered{"f Counter[Title=alpha].Icons[3]", "past the end (3 elements)"},
                      Answered{"f Counter[Title=alpha].Count[0]", "is not a list"},
                      Answered{"f Counter[Title=alpha].Count.Title", "is an int and has no fields"},
                      Answered{"f /Canvas/Nowhere/Else", "/Canvas has no child 'Nowhere'"},
                      Answered{"f /Canvas/Slots.Id", "no controller on /Canvas/Slots has a field Id"},
                      Answered{"text Counter[Title=alpha].Panel", "no Text on /Canvas/Main/Panel"},
                      Answered{"shown Counter[Title=alpha].Count", "not a node or a component"},
                      Answered{"interactable /Canvas/Twins", "2 buttons under /Canvas/Twins"},
                      Answered{"slider /Canvas/Main", "no Slider"}, Answered{"f Counter[Title=alpha", "unclosed ["},
                      Answered{"f Slot[Id]", "wants F=V"}, Answered{"tree /Canvas/Nope", "no node"}));

TEST_F(SceneTest, ListIndexFollowsTheListAsItIsNow) {
    // Index 1 is the second slot, whose Id 2 is added to alpha's count.
    ASSERT_TRUE(d.Execute("call Counter[Title=alpha].Slots[1].Pick").ok);
    EXPECT_EQ(d.Query("f Counter[Title=alpha].Count"), "2");
    // The filter reads the field's present value: alpha matches Count=2 only since the call above.
    EXPECT_EQ(d.Query("f Counter[Count=2].Title"), "alpha");
}

TEST(SelectorsBeforeTheFirstFrame, NameNothingYet) {
    platform::headless::Driver d(TestOptions(), BuildTestScene);
    // The same query is asked twice, and the early error must not keep it from being answered once
    // the frame has built the scene.
    std::string answer = d.Query("f Counter#1.Title");
    EXPECT_NE(answer.find("no scene before the launch's first frame"), std::string::npos) << answer;
    ASSERT_TRUE(d.Execute("frames 1").ok);
    EXPECT_EQ(d.Query("f Counter#1.Title"), "alpha");
}

}  // namespace
}  // namespace drivertest
