// What a typed name becomes: spaces at either end trimmed, a name of only spaces refused, and the
// characters the game's font cannot draw kept out of the field as they are typed or pasted.
#include <string>

#include <gtest/gtest.h>

#include "host/FontCoverage.h"
#include "host/InputField.h"
#include "platform/headless/Driver.h"
#include "profile/EditorName.h"
#include "scene/Scene.h"

namespace {

struct NameCase {
    const char* typed;  // through the field, as typed or pasted
    const char* field;  // what the field keeps
    const char* saved;  // what confirming saves; "" = Confirm stays hidden
};

const NameCase kNames[] = {
    {"Ника", "Ника", "Ника"},
    {"  Ника  ", "  Ника  ", "Ника"},
    {"Анна Мария", "Анна Мария", "Анна Мария"},
    {"   ", "   ", ""},
    {"\u00a0\u2009 \u00a0", "\u00a0\u2009 \u00a0", ""},
    {"", "", ""},
    {"Ника\U0001F389", "Ника", "Ника"},             // a party popper: the font has none
    {"\U0001F389\U0001F680", "", ""},               // nothing left to save
    {"Zoë ☺ Ωμέγα", "Zoë ☺ Ωμέγα", "Zoë ☺ Ωμέγα"},  // the font has these
    {"名前", "", ""},                               // no CJK in the font
    {"Tab\there", "Tabhere", "Tabhere"},            // control characters never
    {" \U0001F389 Ника \U0001F389 ", "  Ника  ", "Ника"},
};

TEST(Name, TheFieldKeepsWhatTheFontDrawsAndConfirmSavesItTrimmed) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.typed);
        platform::headless::Driver d{platform::headless::HeadlessOptions{}, game::BuildScene};
        ASSERT_TRUE(d.Run("set int Local 2\nwait 4").ok);
        ASSERT_EQ(d.Query("f Navigation.NavigationInt"), "5") << "a first launch opens the name editor";
        // Typed key by key (the window's text events), then pasted whole over a cleared field.
        host::InputField& field =
            *d.Host().Runtime()->Root().Find("Canvas/Shell/EditorName/Панель/InFid")->Get<host::InputField>();
        const std::string typed = c.typed;
        for (size_t i = 0; i < typed.size();) {
            size_t n = 1;
            while (i + n < typed.size() && (static_cast<unsigned char>(typed[i + n]) & 0xc0) == 0x80) ++n;
            d.Host().Runtime()->TextInput(typed.substr(i, n));
            i += n;
        }
        ASSERT_TRUE(d.Run("frames 2").ok);
        EXPECT_EQ(field.text, c.field);
        field.SetText("");
        d.Host().Runtime()->TextInput(typed);
        ASSERT_TRUE(d.Run("frames 2").ok);
        EXPECT_EQ(field.text, c.field);
        const bool confirmable = *c.saved != 0;
        EXPECT_EQ(d.Query("shown EditorName.But"), confirmable ? "1" : "0");
        ASSERT_TRUE(d.Run("key Return down\nframes 2").ok);
        EXPECT_EQ(d.Query("get string PlayerName"), c.saved);
        EXPECT_EQ(d.Query("f Navigation.NavigationInt"), confirmable ? "0" : "5");
    }
}

TEST(Name, TheFontTableAtItsEdges) {
    const std::pair<char32_t, bool> cases[] = {
        {U' ', true},   {U'~', true},    {0x7f, false},    {U'Ё', true},    {U'я', true},      {0x2e9, true},
        {0x2ea, false}, {0x1f600, true}, {0x1f389, false}, {0x4e00, false}, {0x10ffff, false}, {0x1f, false},
    };
    for (auto [c, has] : cases) EXPECT_EQ(host::FontHas(c), has) << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(game::EditorName::Trimmed("\u200b Ника\u3000"), "Ника");
}

}  // namespace
