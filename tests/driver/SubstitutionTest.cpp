/*
 * Runs script lines containing braces on the test scene and checks that an inner query's answer
 * replaces its braces before the line runs. The tests change state through Run or Execute and read
 * it back through Query.
 */
#include <string>

#include "host/PrefStore.h"

#include "SceneTest.h"

namespace drivertest {
namespace {

TEST_F(SceneTest, SubstitutesQueriesAnywhereInALine) {
    // The first name becomes PanelSeen. In the second line Counter#2 gives beta, so the outer
    // query reads the title of beta's partner, alpha.
    ASSERT_TRUE(d.Run("set int {name Counter[Title=alpha].Panel}Seen {f Slot#3.Id}\n"
                      "set string Who {f Counter[Title={f Counter#2.Title}].Partner.Title}")
                    .ok);
    EXPECT_EQ(d.Query("get int PanelSeen"), "3");
    EXPECT_EQ(d.Query("get string Who"), "alpha");  // the inner query ran first
    EXPECT_TRUE(d.Execute("expect get int {name /Canvas/Main/Panel}Seen == {f Slot#3.Id}").ok);
}

TEST_F(SceneTest, InsertsAnswersAsPlainText) {
    // The stored text looks like a query itself; reading the answer a second time would turn it
    // into 2.
    d.Host().Store().WriteString("Braces", "{f Slot#2.Id}");
    ASSERT_TRUE(d.Execute("setf Slot#3.Caption {get string Braces}").ok);
    EXPECT_EQ(d.Query("f Slot#3.Caption"), "{f Slot#2.Id}");
    // A brace that closes nothing is text.
    ASSERT_TRUE(d.Execute("setf Slot#1.Caption {f Slot#2.Id}{x").ok);
    EXPECT_EQ(d.Query("f Slot#1.Caption"), "2{x");
}

TEST_F(SceneTest, SubstitutedTextWithNewlinesStaysOneLine) {
    ASSERT_TRUE(d.Execute("set string Shown {text Counter[Title=alpha].Label}").ok);
    // The expected answer holds a backslash and an n, not a line break.
    EXPECT_EQ(d.Query("get string Shown"), "alpha\\n0");
}

TEST_F(SceneTest, AFailingInnerQueryStopsTheLine) {
    platform::headless::Result result = d.Execute("set int Never {f Slot.Id}");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.output, "ERROR 2: Slot is ambiguous: 3 match; narrow it with [F=V] or #k");
    // The key is absent because the set did not run once its inner query had failed.
    EXPECT_EQ(d.Query("has Never"), "0");
    EXPECT_FALSE(d.Execute("set int Empty {}").ok);
}

TEST_F(SceneTest, BracesNestedTooDeepAreRefusedNotFollowed) {
    // Nested as deep as any script would, and deeper than the stack of a recursive reading allows.
    EXPECT_TRUE(d.Execute("setf Slot#1.Caption " + std::string(60, '{') + "x").ok);
    EXPECT_EQ(d.Query("f Slot#1.Caption"), std::string(60, '{') + "x");
    // 65 is the first depth past the limit of 64.
    for (size_t braces : {65, 40000, 1000000}) {
        platform::headless::Result result = d.Execute("setf Slot#1.Caption " + std::string(braces, '{'));
        EXPECT_FALSE(result.ok) << braces;
        EXPECT_NE(result.output.find("braces nested more than 64 deep"), std::string::npos) << result.output;
    }
    EXPECT_EQ(d.Query("f Slot#1.Caption"), std::string(60, '{') + "x") << "a refused line does nothing";
}

TEST_F(SceneTest, CommentsAreNotRun) {
    // Slot.Id is ambiguous in this scene, so reading the braces would fail the line.
    platform::headless::Result result = d.Execute("# {f Slot.Id} would be an error if it ran");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(d.ExitStatus(), 0);
}

}  // namespace
}  // namespace drivertest
