#include "host/Locale.h"
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace platform::sdl {
namespace {

struct LocaleCase {
    const char* name;
    const char* preferred;  // SDL's override of the system's list
    const char* language;
};
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class LocaleTable : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTable, FirstPreferredLocaleGivesTheLanguage) {
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, GetParam().preferred);
    SdlSystem system(nullptr);
    EXPECT_EQ(system.Language(), GetParam().language);
    SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleTable,
                         ::testing::Values(LocaleCase{"Russian", "ru_RU", "ru"},
                                           LocaleCase{"Ukrainian", "uk_UA,en_US", "uk"},
                                           LocaleCase{"Belarusian", "be", "be"},
                                           LocaleCase{"EnglishFirst", "en_GB,ru_RU", "en"},
                                           LocaleCase{"UpperCase", "DE-de", "de"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SdlSystem, NoLocaleAtAllIsNone) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    SdlSystem system(nullptr);
    EXPECT_EQ(system.Language(), "none");
    setenv("LANG", "C", 1);
    EXPECT_EQ(system.Language(), "none");
}

TEST(SdlSystem, LanguageOfLocaleNames) {
    EXPECT_EQ(host::LanguageOfLocale("ru_RU.UTF-8"), "ru");
    EXPECT_EQ(host::LanguageOfLocale("sr@latin"), "sr");
    EXPECT_EQ(host::LanguageOfLocale("RU"), "ru");
    EXPECT_EQ(host::LanguageOfLocale("POSIX"), "none");
    EXPECT_EQ(host::LanguageOfLocale(""), "none");
}

}  // namespace
}  // namespace platform::sdl
