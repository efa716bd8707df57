#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/Driver.h"
#include "scene/Scene.h"

namespace drivertest {
namespace {

// Every script in the scenario folder, run on the whole game as `fray drive` would run it.
std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(FRAY_SCRIPT_DIR, ec))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SceneScripts : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneScripts, Pass) {
    std::ifstream in(std::string(FRAY_SCRIPT_DIR) + "/" + GetParam() + ".txt");
    ASSERT_TRUE(in) << GetParam();
    platform::headless::HeadlessOptions options;
    platform::headless::Driver driver(options, game::BuildScene);
    std::ostringstream out;
    int status = driver.RunScript(in, out);
    // Queries may print answers; only FAIL and ERROR lines make a script fail.
    EXPECT_EQ(status, 0) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Game, SceneScripts, ::testing::ValuesIn(Scripts()), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SceneScripts);

// `--lang` is a locale name read as the window reads the system's: case, region, encoding and
// variant do not matter, and the C locale names no language.
TEST(DriveLanguage, IsReadAsTheWindowReadsTheLocale) {
    struct Case {
        const char* locale;
        const char* flag;
    };
    for (Case c : {Case{"RU", "1"}, Case{"ru_RU.UTF-8", "1"}, Case{"ru@petr1708", "1"}, Case{"Be-BY", "1"},
                   Case{"UK", "1"}, Case{"EN", "2"}, Case{"de_DE", "2"}, Case{"C", "2"}, Case{"", "2"}}) {
        platform::headless::HeadlessOptions options;
        options.language = c.locale;
        platform::headless::Driver driver(options, game::BuildScene);
        driver.Execute("frames 2");
        EXPECT_EQ(driver.Query("get int Local"), c.flag) << "--lang '" << c.locale << "'";
    }
}

}  // namespace
}  // namespace drivertest
