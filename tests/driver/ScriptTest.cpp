/*
 * Runs whole scripts through RunScript, each on a new driver, and compares both the returned
 * status and the complete printed text.
 */
#include <sstream>
#include <string>

#include "SceneTest.h"

namespace drivertest {
namespace {

struct Script {
    // Becomes the last part of the test's name, so it must be unique and hold only letters and
    // digits.
    const char* name;
    const char* text;
    int status;
    const char* output;
};

class Scripts : public ::testing::TestWithParam<Script> {};

TEST_P(Scripts, ExitWithTheirStatus) {
    // Built here and not taken from SceneTest, so no frame has run yet. A script that needs the
    // scene must start with "frames 1", and SceneBeforeItsFrame depends on that.
    platform::headless::Driver d(TestOptions(), BuildTestScene);
    std::istringstream in(GetParam().text);
    std::ostringstream out;
    EXPECT_EQ(d.RunScript(in, out), GetParam().status);
    EXPECT_EQ(out.str(), GetParam().output);
}

// Passing expectations print nothing, and a script goes on after an error or a failure. A newline
// inside an answer is printed as \n, which keeps each answer on one line. Numbers are joined by
// spaces but several strings by " | ", so the empty middle answer of "get string S A S" stays
// visible. A key set as an int reads as 0 when asked for as a float. "state K" picks keys by their
// beginning, which leaves Other out.
INSTANTIATE_TEST_SUITE_P(
    Drive, Scripts,
    ::testing::Values(
        Script{"Passing", "# a comment\n\nset int Count_alpha 2\nframes 1\nexpect f Counter[Title=alpha].Count == 2\n",
               0, ""},
        Script{"Queries", "frames 1\nf Slot#2.Id\ntext Counter#1.Label\r\n", 0, "2\nalpha\\n0\n"},
        Script{"DeadPress", "frames 1\npress /Canvas/Locked\n", 0,
               "NOTE 2: press /Canvas/Locked: /Canvas/Locked is not interactable, nothing pressed\n"},
        Script{"Failing", "frames 1\nexpect f Slot#2.Id == 3\nexpect f Slot#3.Id == 3\n", 1,
               "FAIL 2: f Slot#2.Id gave 2, expected 3\n"},
        Script{"Malformed", "frames one\nset int A 1\nexpect get int A == 1\n", 1,
               "ERROR 1: frames wants a whole number of frames, not 'one'\n"},
        Script{"SceneBeforeItsFrame", "press /Canvas/Main/AddBut\n", 1,
               "ERROR 1: there is no scene before the launch's first frame (frames 1 builds it)\n"},
        Script{"EmptyAnswersPrintEmptyLines", "get string Nobody\nset int A 4\nget int A\nget string A\n", 0,
               "\n4\n\n"},
        Script{"SeveralKeysAtOnce",
               "set int A 1\nset int B -2\nset string S x y\nget int A B Missing\nget float A B\nget string S\n"
               "get string S A S\n",
               0, "1 -2 0\n0 0\nx y\nx y |  | x y\n"},
        Script{"StateAsJson",
               "set int Ka 1\nset float Kb 0.5\nset string Kc say \"hi\"\\\nset int Other 3\nstate K\nstate Nothing\n",
               0, "{\"Ka\":1,\"Kb\":0.5,\"Kc\":\"say \\\"hi\\\"\\\\\"}\n{}\n"},
        Script{"KeepsGoingAfterAnError", "bogus\nframes 1\nf Counter#2.Title\n", 1,
               "ERROR 1: unknown command 'bogus'\nbeta\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drivertest
