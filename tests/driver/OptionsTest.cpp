/*
 * Checks how the driver's command-line words become options, without building a driver.
 * ParseDriveArguments returns either filled options or an error text, so each case first looks at
 * whether options is set. Errors are compared word for word.
 */
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessOptions.h"

namespace drivertest {
namespace {

using platform::headless::ParseDriveArguments;

// Options with a value take the next word, while the last two are bare flags.
TEST(DriveArguments, ReadEveryOption) {
    std::vector<std::string_view> args{"--save", "/tmp/x.db", "--seed", "42",         "--lang",
                                       "uk",     "--dt",      "0.05",   "--dev-keys", "--wall-clock"};
    auto parsed = ParseDriveArguments(args);
    // Must be an ASSERT: the lines below dereference options.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->savePath, "/tmp/x.db");
    EXPECT_EQ(parsed.options->seed, 42u);
    EXPECT_EQ(parsed.options->language, "uk");
    EXPECT_EQ(parsed.options->dt, 0.05f);
    EXPECT_TRUE(parsed.options->devKeys);
    EXPECT_TRUE(parsed.options->wallClock);
}

TEST(DriveArguments, DefaultToAMemoryStoreAtSixtyFrames) {
    auto parsed = ParseDriveArguments({});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->savePath);
    EXPECT_EQ(parsed.options->seed, 1u);
    EXPECT_EQ(parsed.options->language, "en");
    EXPECT_EQ(parsed.options->dt, 1.0f / 60);
    EXPECT_FALSE(parsed.options->devKeys);
    EXPECT_FALSE(parsed.options->wallClock);
}

// The arguments to refuse and the full error text expected.
struct Wrong {
    std::vector<std::string_view> args;
    const char* error;
};

class WrongArguments : public ::testing::TestWithParam<Wrong> {};

TEST_P(WrongArguments, AreRefused) {
    auto parsed = ParseDriveArguments(GetParam().args);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// A missing value and an empty one are told apart: --seed at the end needs a value, while --save
// "" needs a path. The word after an option is taken as its value even with a leading dash, so -1
// is reported as a bad seed, not as an unknown option.
INSTANTIATE_TEST_SUITE_P(DriveArguments, WrongArguments,
                         ::testing::Values(Wrong{{"--fast"}, "unknown option: --fast"},
                                           Wrong{{"--seed"}, "--seed needs a value"},
                                           Wrong{{"--seed", "-1"}, "--seed wants a whole number: -1"},
                                           Wrong{{"--dt", "0"}, "--dt wants a positive number of seconds: 0"},
                                           Wrong{{"--dt", "fast"}, "--dt wants a positive number of seconds: fast"},
                                           Wrong{{"--save", ""}, "--save needs a path"}));

}  // namespace
}  // namespace drivertest
