#include <string>

#include "SceneTest.h"

namespace drivertest {
namespace {

using Outcome = platform::headless::Result::Outcome;
using platform::headless::Driver;

// The two counters are addressed in two ways, by a field's value and by node path, and each must
// receive only its own amount. The log query empties what it reports, so the first one also
// returns the line written at the scene's start and the second returns nothing.
TEST_F(SceneTest, CallPassesItsArguments) {
    ASSERT_TRUE(d.Run("call Counter[Title=alpha].Add 5\ncall /Canvas/Second.Add 7\ncall Probe.Say hello").ok);
    EXPECT_EQ(d.Query("f Counter[Title=alpha].Count"), "5");
    EXPECT_EQ(d.Query("f Counter[Title=beta].Count"), "7");
    EXPECT_EQ(d.Query("log"), "probe started | hello");
    EXPECT_EQ(d.Query("log"), "");  // only what came since the last time
    // A call reaches controllers whatever their buttons say.
    ASSERT_TRUE(d.Execute("call Counter[Title=alpha].Tap").ok);
    // Add left the count at 5 and Tap makes it 6. It is read from the store, not the field, with
    // no frame in between, so the handler itself must have saved it.
    EXPECT_EQ(d.Query("get int Count_alpha"), "6");
}

// One line the driver must refuse. The error leaves out the "ERROR 2: " prefix, which the test
// adds.
struct Refused {
    const char* line;
    const char* error;
};

// SceneTest is already a gtest fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base. Each case gets a fresh fixture, which keeps the
// line number at 2 throughout.
class RefusedLines : public SceneTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedLines, AreMalformed) {
    platform::headless::Result result = d.Execute(GetParam().line);
    EXPECT_EQ(result.outcome, Outcome::Malformed);
    EXPECT_EQ(result.output, std::string("ERROR 2: ") + GetParam().error);
    // A single malformed line is enough to make the whole session's exit status 1.
    EXPECT_EQ(d.ExitStatus(), 1);
}

// The limit is 3 x 86400 s x 60 frames = 15552000 frames. So wait 259201, one second over three
// days, comes to 15552060 and is refused. Order of checks matters to the wording: 1e12 is a whole
// number and is reported as too long, while 1.5 is reported as not whole. Messages are compared
// exactly, so rewording one in the driver means changing it here.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedLines,
    ::testing::Values(
        Refused{"call Counter[Title=alpha].Count 1", "Counter[Title=alpha] has no handler Count"},
        Refused{"call Counter[Title=alpha]", "Counter[Title=alpha] names no handler (SEL.Handler)"},
        Refused{"setf Counter[Title=alpha].Count many", "Counter[Title=alpha].Count is an int; 'many' is not"},
        Refused{"setf Counter[Title=alpha].On maybe", "Counter[Title=alpha].On is a bool: 1, 0, true or false"},
        Refused{"setf Counter[Title=alpha].Panel 1",
                "setf sets int, float, bool and string fields; Counter[Title=alpha].Panel is a reference or a list"},
        Refused{"set int K 1.5", "set int wants a whole number, not '1.5'"},
        Refused{"set double K 1", "set wants int, float or string, not 'double'"},
        Refused{"frames -1", "frames wants a whole number of frames, not '-1'"},
        Refused{"wait soon", "wait wants seconds, not 'soon'"},
        // Three days of play at most: a slip of a digit must not run for days.
        Refused{"frames 2147483647",
                "frames 2147483647 is too long: a command runs at most 15552000 frames (three days of play)"},
        Refused{"frames 1e12", "frames 1e12 is too long: a command runs at most 15552000 frames (three days of play)"},
        Refused{"frames 1.5", "frames wants a whole number of frames, not '1.5'"},
        Refused{"wait 259201", "wait 259201 is too long: a command runs at most 15552000 frames (three days of play)"},
        Refused{
            "key Tab down",
            "key wants Escape, Return, Left, Right, Home, End, Backspace, Delete, LeftControl or Keypad1, not 'Tab'"},
        Refused{"key Escape sideways", "key Escape wants down or up"}, Refused{"hold", "hold wants SEL SECONDS"},
        Refused{"hold Counter[Title=alpha].Bump soon", "hold wants SEL SECONDS"},
        Refused{"touch hold", "touch wants begin or end"}, Refused{"ads ready 2", "ads ready wants 0 or 1"},
        Refused{"ads result maybe", "ads result wants finished, skipped or failed"},
        Refused{"restart now", "restart takes no arguments"},
        Refused{"shot out.png", "shot needs the offscreen renderer, which this build of the driver lacks"},
        Refused{"jump 3", "unknown command 'jump'"}));

// The cap counts frames, not seconds, so a tiny frame time cannot stretch it. At 0.0001 s, wait
// 3600 needs 36 million frames and is refused, although it is only an hour of play. The number in
// the error is 1 because no fixture ran a line before it.
TEST(LongCommands, AreCappedInFramesWhateverTheFrameTime) {
    platform::headless::HeadlessOptions options = TestOptions();
    options.dt = 0.0001f;  // three days would be 2.6 billion frames
    Driver driver(options, BuildTestScene);
    EXPECT_EQ(driver.Execute("wait 3600").output,
              "ERROR 1: wait 3600 is too long: a command runs at most 15552000 frames (never more, even if that is "
              "less than three days of play)");
    // A refused line leaves the driver usable: a short run after it still succeeds.
    EXPECT_TRUE(driver.Execute("frames 2").ok);
}

// A setf line, the query that reads the field back, and the exact text expected.
struct FieldWrite {
    const char* line;
    const char* query;
    const char* answer;
};

class FieldWrites : public SceneTest, public ::testing::WithParamInterface<FieldWrite> {};

// No frame runs between write and read, so the answer is the field as setf left it, before any
// Update could touch it.
TEST_P(FieldWrites, ReadBackAsWritten) {
    ASSERT_TRUE(d.Execute(GetParam().line).ok);
    EXPECT_EQ(d.Query(GetParam().query), GetParam().answer);
}

// Bools read back as 1 or 0 however they were written, and a string value keeps its inner spaces.
// The renamed counter is read as Counter#2, since Title=beta no longer matches it after the write.
// Indexes in brackets count from 0 but # counts from 1, so Slots[1] is the same object as Slot#2.
INSTANTIATE_TEST_SUITE_P(
    Setf, FieldWrites,
    ::testing::Values(FieldWrite{"setf Counter[Title=alpha].Count -3", "f Counter[Title=alpha].Count", "-3"},
                      FieldWrite{"setf Counter[Title=alpha].Rate 48693.676", "f Counter[Title=alpha].Rate",
                                 "48693.676"},
                      FieldWrite{"setf Counter[Title=alpha].On false", "f Counter[Title=alpha].On", "0"},
                      FieldWrite{"setf Counter[Title=alpha].On 0", "f Counter[Title=alpha].On", "0"},
                      FieldWrite{"setf Counter[Title=beta].Title gamma ray", "f Counter#2.Title", "gamma ray"},
                      FieldWrite{"setf Counter[Title=alpha].Slots[1].Caption second", "f Slot#2.Caption", "second"},
                      FieldWrite{"setf /Canvas/Slots/Slot (3).Id 30", "f Slot#3.Id", "30"}));

// Hiding the panel leaves its child's own flag alone: active still answers 1, while shown also
// takes the ancestors into account and answers 0. Show is then given a controller's field instead
// of a path, and must reach the same node.
TEST_F(SceneTest, ShowAndHideSetTheNodesOwnFlag) {
    ASSERT_TRUE(d.Execute("hide /Canvas/Main/Panel").ok);
    EXPECT_EQ(d.Query("shown /Canvas/Main/Panel/ResetBut"), "0");
    EXPECT_EQ(d.Query("active /Canvas/Main/Panel/ResetBut"), "1");
    ASSERT_TRUE(d.Execute("show Counter[Title=alpha].Panel").ok);
    EXPECT_EQ(d.Query("shown /Canvas/Main/Panel/ResetBut"), "1");
}

// The limit counts characters, not bytes: "Вася Пуп" is 8 characters but 15 bytes in UTF-8. Typing
// replaces the old text rather than appending, so type with no text empties the field.
TEST_F(SceneTest, TypeReplacesTheFieldsTextWithinItsLimit) {
    ASSERT_TRUE(d.Execute("type /Canvas/NameField Вася Пупкин!").ok);
    EXPECT_EQ(d.Query("text /Canvas/NameField"), "Вася Пуп");
    ASSERT_TRUE(d.Execute("frames 1").ok);
    EXPECT_EQ(d.Query("text /Canvas/NameField/Text"), "Вася Пуп");  // the label follows at the frame
    ASSERT_TRUE(d.Execute("type /Canvas/NameField").ok);
    EXPECT_EQ(d.Query("text /Canvas/NameField"), "");
}

// The script steps one frame at a time because a phase must be seen in the very frame it lasts.
// The touch still counts as 1 in the frame that reports its end, and drops to 0 only in the frame
// after.
TEST_F(SceneTest, TouchPhasesLastOneFrameEach) {
    const char* script =
        "touch begin\nframes 1\nexpect f Probe.Phase == 1\nexpect f Probe.Touches == 1\n"
        "frames 1\nexpect f Probe.Phase == 3\n"
        "touch end\nframes 1\nexpect f Probe.Phase == 4\nexpect f Probe.Touches == 1\n"
        "frames 1\nexpect f Probe.Phase == 0\nexpect f Probe.Touches == 0";
    // A failed expect inside the script makes the whole result not ok, and printing the result
    // names the line that failed.
    platform::headless::Result result = d.Run(script);
    EXPECT_TRUE(result.ok) << result;
}

// Without the option a development key is dropped with a note, which is neither a failure nor an
// error: ok stays true and the exit status 0. The note says 2 because frames 1 was the first line.
TEST(DevKeys, ReachTheGameOnlyWhenAskedFor) {
    Driver plain(TestOptions(), BuildTestScene);
    platform::headless::Result result = plain.Run("frames 1\nkey Delete down\nframes 1");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.outcome, Outcome::Noted);
    EXPECT_EQ(result.output, "NOTE 2: key Delete ignored: the desktop shortcuts erase progress and need --dev-keys");
    EXPECT_EQ(plain.Query("f Probe.DeleteHeld"), "0");
    EXPECT_EQ(plain.ExitStatus(), 0);

    auto options = TestOptions();
    options.devKeys = true;
    Driver dev(options, BuildTestScene);
    // The frame after the key lines lets the probe see them. A key stays held until its own up
    // line, so releasing Keypad1 below must leave LeftControl down.
    ASSERT_TRUE(dev.Run("frames 1\nkey LeftControl down\nkey Keypad1 down\nframes 1").ok);
    EXPECT_EQ(dev.Query("f Probe.ControlHeld"), "1");
    EXPECT_EQ(dev.Query("f Probe.Keypad1Held"), "1");
    ASSERT_TRUE(dev.Run("key Keypad1 up\nframes 1").ok);
    EXPECT_EQ(dev.Query("f Probe.Keypad1Held"), "0");
    EXPECT_EQ(dev.Query("f Probe.ControlHeld"), "1");
}

// The trailing space after Empty gives an empty value, and has tells such a key from an absent
// one. A value is not converted on reading: Lvl holds the int 3, so get float answers 0.
TEST_F(SceneTest, StoreValuesReadBackWithTheirType) {
    ASSERT_TRUE(d.Run("set int Lvl 3\nset float Money 0.1\nset string Имя Вася Пупкин\nset string Empty ").ok);
    EXPECT_EQ(d.Query("get int Lvl"), "3");
    EXPECT_EQ(d.Query("get float Money"), "0.1");
    EXPECT_EQ(d.Query("get string Имя"), "Вася Пупкин");
    EXPECT_EQ(d.Query("has Empty"), "1");
    // Absent, or stored with another type: 0, 0, "".
    EXPECT_EQ(d.Query("get float Lvl"), "0");
    EXPECT_EQ(d.Query("get int Nowhere"), "0");
    EXPECT_EQ(d.Query("has Nowhere"), "0");
    ASSERT_TRUE(d.Execute("erase-all").ok);
    EXPECT_EQ(d.Query("has Lvl"), "0");
    EXPECT_EQ(d.Query("get string Имя"), "");
}

// Uses its own Driver because the fixture has already run the frame in which Start reads the
// store. Writing 41 first lets Start pick it up, and the same frame draws it into the label, whose
// newline is printed as \n.
TEST(StoreBeforeTheFirstFrame, IsWhatTheSceneStartsFrom) {
    Driver d(TestOptions(), BuildTestScene);
    ASSERT_TRUE(d.Run("set int Count_alpha 41\nexpect get int Count_alpha == 41\nframes 1").ok);
    EXPECT_EQ(d.Query("f Counter[Title=alpha].Count"), "41");
    EXPECT_EQ(d.Query("text Counter[Title=alpha].Label"), "alpha\\n41");
}

// The fixture's one frame plus 60 for a second gives 61. A wait of 0.01 s is 0.6 of a frame and
// rounds up to one, but zero seconds run none.
TEST_F(SceneTest, WaitRunsWholeFramesOfTheFrameTime) {
    ASSERT_TRUE(d.Execute("wait 1").ok);
    EXPECT_EQ(d.Query("f Probe.Frame"), "61");
    ASSERT_TRUE(d.Execute("wait 0.01").ok);  // a part of a frame is still a frame
    EXPECT_EQ(d.Query("f Probe.Frame"), "62");
    ASSERT_TRUE(d.Execute("wait 0").ok);
    EXPECT_EQ(d.Query("f Probe.Frame"), "62");
}

// Repeats are kept and reported in order, and reading a list empties it.
TEST_F(SceneTest, SoundsAndUrlsAreReportedOnce) {
    ASSERT_TRUE(d.Run("call Probe.Beep\ncall Probe.Beep\ncall Probe.OpenSite https://example.org/fray").ok);
    EXPECT_EQ(d.Query("sounds"), "beep | beep");
    EXPECT_EQ(d.Query("sounds"), "");
    EXPECT_EQ(d.Query("urls"), "https://example.org/fray");
    EXPECT_EQ(d.Query("urls"), "");
}

// Two drivers with the same seed must roll the same number, even living side by side in one
// process.
TEST(Services, FollowTheOptions) {
    auto options = TestOptions();
    options.language = "ru";
    options.seed = 77;
    Driver first(options, BuildTestScene);
    Driver second(options, BuildTestScene);
    ASSERT_TRUE(first.Execute("frames 1").ok);
    ASSERT_TRUE(second.Execute("frames 1").ok);
    EXPECT_EQ(first.Query("f Probe.Language"), "ru");
    EXPECT_EQ(first.Query("f Probe.Roll"), second.Query("f Probe.Roll"));
}

// The exact comparison fixes the order of children and components as well as the indent of two
// spaces a level, counted from the node asked for. Newlines in a label are escaped so that each
// node stays on one line.
TEST_F(SceneTest, TreeShowsFlagsComponentsAndWhatButtonsCall) {
    platform::headless::Result result = d.Execute("tree /Canvas/Main");
    ASSERT_TRUE(result.ok) << result;
    EXPECT_EQ(result.output,
              "Main  Counter\n"
              "  Label  Text \"alpha\\n0\"  Image icon-a\n"
              "  AddBut  Image  Button -> Counter.Add(1)\n"
              "  AddTen  Image  Button -> Counter.Add(10)\n"
              "  Panel\n"
              "    ResetBut  Image  Button -> Counter.Reset()\n"
              "  Bar  Slider 0/100");
    // Only fragments of the full tree are checked, so other nodes can be added to the scene
    // without breaking this. Hidden carries [off] but Inside does not, since the mark shows a
    // node's own flag.
    std::string whole = d.Execute("tree").output;
    EXPECT_NE(whole.find("\n    Hidden [off]\n      Inside  Image  Button -> Counter.Tap()"), std::string::npos)
        << whole;
    EXPECT_NE(whole.find("Locked  Image  Button [not interactable] -> Counter.Tap()"), std::string::npos);
    EXPECT_NE(whole.find("Disabled  Image  Button [disabled] -> Counter.Tap()"), std::string::npos);
}

}  // namespace
}  // namespace drivertest
