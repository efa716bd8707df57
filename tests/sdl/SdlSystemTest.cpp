/*
 * Checks how the preferred locale becomes a language code and how an address becomes something
 * that may be opened. The locale table drives Language() through an SDL hint, while the test after
 * it clears the environment so that no locale is left to find. Resolve() and LanguageOf() are
 * called as static functions, with no system object behind them.
 */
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
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; failures then print the case name.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class LocaleTable : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTable, FirstPreferredLocaleGivesTheLanguage) {
    // The hint belongs to the whole process. Without the reset at the end, NoLocaleAtAllIsNone
    // could still see the last case's locale.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, GetParam().preferred);
    SdlSystem system(nullptr);
    EXPECT_EQ(system.Language(), GetParam().language);
    SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
}

// The first entry decides: "uk_UA,en_US" gives "uk". "DE-de" shows that a hyphen also ends the
// language and that the result is lower case.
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
    // "C" is a locale name that carries no language, so it must give "none" and not "c".
    setenv("LANG", "C", 1);
    EXPECT_EQ(system.Language(), "none");
}

TEST(SdlSystem, LanguageOfLocaleNames) {
    EXPECT_EQ(SdlSystem::LanguageOf("ru_RU.UTF-8"), "ru");
    EXPECT_EQ(SdlSystem::LanguageOf("sr@latin"), "sr");
    EXPECT_EQ(SdlSystem::LanguageOf(""), "");
}

// Only addresses of the game's own settings reach the browser, and pages shipped with the game
// open from disk; anything that could reach a file elsewhere or smuggle in a command is refused.
TEST(SdlSystem, ResolvesTheGamesAddressesAndRefusesTheRest) {
    // An empty expected string means refusal. An accepted web address comes back unchanged, while
    // a page is joined to the asset folder, whose space becomes %20.
    const std::pair<const char*, const char*> cases[] = {
        {"https://t.me/frayboxes", "https://t.me/frayboxes"},
        {"http://example.org/a?b=c", "http://example.org/a?b=c"},
        {"pages/privacy.html", "file:///opt/fray%20boxes/assets/pages/privacy.html"},
        {"pages/../../etc/passwd", ""},
        {"/etc/passwd", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"pages/a b.html", ""},
        {"https://x.org/a b", ""},
        {"pages/a;rm -rf.html", ""},
        {"", ""},
    };
    for (auto [address, expected] : cases)
        EXPECT_EQ(SdlSystem::Resolve(address, "/opt/fray boxes/assets"), expected) << address;
    EXPECT_EQ(SdlSystem::Resolve("pages/privacy.html", "assets"), "") << "a relative folder makes no file address";
    EXPECT_EQ(SdlSystem::Resolve("pages/privacy.html", ""), "");
}

}  // namespace
}  // namespace platform::sdl
