#include <string>

#include "SceneTest.h"

namespace drivertest {
namespace {

using Outcome = platform::headless::Result::Outcome;

struct Line {
    const char* line;
    Outcome outcome;
    const char* output;  // exactly what the line prints
};

// Every case starts from the same store: a float, an int and two strings.
class Expectations : public SceneTest, public ::testing::WithParamInterface<Line> {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ASSERT_TRUE(d.Run("set float F 48693.676\nset int I 7\nset string S two words\nset string N 007").ok);
    }
};

TEST_P(Expectations, JudgeTheAnswer) {
    platform::headless::Result result = d.Execute(GetParam().line);
    EXPECT_EQ(result.outcome, GetParam().outcome) << result;
    EXPECT_EQ(result.output, GetParam().output);
    EXPECT_EQ(result.ok, GetParam().outcome == Outcome::Done);
}

// The fixture's lines are 1..5 (frames 1 and four sets), so the line under test is line 6.
INSTANTIATE_TEST_SUITE_P(
    Operators, Expectations,
    ::testing::Values(
        Line{"expect get float F == 48693.676", Outcome::Done, ""},
        Line{"expect get float F == 48693.67", Outcome::Failed,
             "FAIL 6: get float F gave 48693.676, expected 48693.67"},
        Line{"expect get int I == 7.0", Outcome::Done, ""},  // numbers compare as numbers
        Line{"expect get string N == 7", Outcome::Done, ""},
        Line{"expect get string S == two words", Outcome::Done, ""},  // the VALUE keeps its spaces
        Line{"expect get string S == two", Outcome::Failed, "FAIL 6: get string S gave two words, expected two"},
        Line{"expect get string S != two", Outcome::Done, ""},
        Line{"expect get int I != 7", Outcome::Failed, "FAIL 6: get int I gave 7, expected != 7"},
        Line{"expect get int I != 7.5", Outcome::Done, ""},
        Line{"expect get string Absent == ", Outcome::Done, ""},  // an empty VALUE is the empty text
        Line{"expect get int I >= 7", Outcome::Done, ""},
        Line{"expect get int I >= 8", Outcome::Failed, "FAIL 6: get int I gave 7, expected >= 8"},
        Line{"expect get int I <= 7", Outcome::Done, ""},
        Line{"expect get int I <= 6.5", Outcome::Failed, "FAIL 6: get int I gave 7, expected <= 6.5"},
        Line{"expect get string S >= 1", Outcome::Failed, "FAIL 6: get string S gave two words, expected >= 1"},
        Line{"expect get float F ~= 48693.6761", Outcome::Done, ""},
        Line{"expect get float F ~= 48693.68", Outcome::Failed,
             "FAIL 6: get float F gave 48693.676, expected ~= 48693.68"},
        Line{"expect get int I >= seven", Outcome::Malformed, "ERROR 6: >= wants a number, not 'seven'"},
        Line{"expect get int I", Outcome::Malformed, "ERROR 6: expect wants QUERY ==|!=|>=|<=|~= VALUE"},
        Line{"expect get int I = 7", Outcome::Malformed, "ERROR 6: expect wants QUERY ==|!=|>=|<=|~= VALUE"},
        Line{"expect f Nobody.X == 1", Outcome::Malformed, "ERROR 6: no controller of type Nobody in the tree"},
        Line{"expect tree == x", Outcome::Malformed,
             "ERROR 6: tree prints several lines; it cannot be compared or substituted"},
        // a label with a newline compares in its one-line form
        Line{"expect text Counter[Title=alpha].Label == alpha\\n0", Outcome::Done, ""}));

}  // namespace
}  // namespace drivertest
