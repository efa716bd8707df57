/*
 * Checks how colour tags split a text into runs and how six hex digits become a colour. The
 * ParseMarkup table feeds each input through the parser with the same base colour, compares the
 * runs in text form, and then checks that StripMarkup gives the same text without the colours. The
 * ParseHexColor table covers accepted and refused digits, including what happens to the output on
 * refusal.
 */
#include "host/Markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

constexpr Color kBase{0.5f, 0.5f, 0.5f, 0.25f};
// A tag replaces red, green and blue but keeps the base's alpha, so the expected colours take
// theirs from kBase.
constexpr Color kRed{1, 0, 0, kBase.a};
constexpr Color kGreen{0, 1, 0, kBase.a};
constexpr Color kBlue{0, 0, 1, kBase.a};

struct MarkupCase {
    const char* name;
    std::string input;
    std::vector<TextRun> expected;
};

// Turns runs into one string so that a mismatch is readable. A red "b" gives
// "[b|1.000000,0.000000,0.000000,0.250000|tag]". Colours are thus compared to six decimals, and
// the tag mark tells a coloured run from a base one.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs)
        out += "[" + r.text + "|" + std::to_string(r.color.r) + "," + std::to_string(r.color.g) + "," +
               std::to_string(r.color.b) + "," + std::to_string(r.color.a) + (r.colored ? "|tag]" : "]");
    return out;
}

TEST(ParseMarkup, Table) {
    // Tags behave as a stack, and neighbouring runs of the same colour join. An empty or bad
    // colour still opens a level that repeats the current colour: in "a<COLOR=#>b</COLOR>c" inside
    // red, the close ends only that level, so "abc" is one red run. A tag without '>' is kept as
    // text up to the next '<', where parsing starts again.
    const MarkupCase cases[] = {
        {"empty", "", {}},
        {"plain", "Hello", {{"Hello", kBase, false}}},
        {"one tag", "a<COLOR=#FF0000>b</COLOR>c", {{"a", kBase, false}, {"b", kRed, true}, {"c", kBase, false}}},
        {"lower case and mixed hex", "<color=#00fF00>g</color>", {{"g", kGreen, true}}},
        {"mixed-case tag names", "<CoLoR=#0000ff>b</cOlOr>", {{"b", kBlue, true}}},
        {"nested: innermost wins, close pops",
         "<COLOR=#FF0000>r<COLOR=#00FF00>g</COLOR>r</COLOR>n",
         {{"r", kRed, true}, {"g", kGreen, true}, {"r", kRed, true}, {"n", kBase, false}}},
        {"unclosed tag colours to the end", "x<COLOR=#FF0000>y", {{"x", kBase, false}, {"y", kRed, true}}},
        {"empty colour keeps base and pairs with its close", "<COLOR=#>Bob</COLOR>: hi", {{"Bob: hi", kBase, false}}},
        {"empty colour inside a colour keeps that colour",
         "<COLOR=#FF0000>a<COLOR=#>b</COLOR>c</COLOR>d",
         {{"abc", kRed, true}, {"d", kBase, false}}},
        {"bad hex is consumed", "<COLOR=#zz>x</COLOR>y", {{"xy", kBase, false}}},
        {"too many digits", "<COLOR=#FF00001>x", {{"x", kBase, false}}},
        {"no hash", "<COLOR=FF0000>x", {{"x", kBase, false}}},
        {"stray close dropped", "a</COLOR>b", {{"ab", kBase, false}}},
        {"extra close after a pair", "<COLOR=#FF0000>a</COLOR></COLOR>b", {{"a", kRed, true}, {"b", kBase, false}}},
        {"missing '>' is literal", "<COLOR=#FF0000", {{"<COLOR=#FF0000", kBase, false}}},
        {"missing '>' before the next tag",
         "<COLOR=#FF0000x<COLOR=#00FF00>y",
         {{"<COLOR=#FF0000x", kBase, false}, {"y", kGreen, true}}},
        {"bare and foreign angle brackets", "a < b > c <b>d</b> <", {{"a < b > c <b>d</b> <", kBase, false}}},
        {"truncated close", "<COLOR=#FF0000>a</COLOR", {{"a</COLOR", kRed, true}}},
        {"newlines stay inside runs",
         "<COLOR=#FF0000>one\ntwo</COLOR>\n",
         {{"one\ntwo", kRed, true}, {"\n", kBase, false}}},
        {"UTF-8 untouched",
         "\xD0\x9F\xD1\x80<COLOR=#00FF00>\xE2\x82\xAC</COLOR>",
         {{"\xD0\x9F\xD1\x80", kBase, false}, {"\xE2\x82\xAC", kGreen, true}}},
        {"tags only", "<COLOR=#FF0000></COLOR>", {}},
        {"same colour twice merges", "<COLOR=#FF0000>a</COLOR><COLOR=#ff0000>b</COLOR>", {{"ab", kRed, true}}},
        {"tag matching the base colour is still marked",
         "<COLOR=#808080>x",
         {{"x", Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, kBase.a}, true}}},
    };
    for (const MarkupCase& c : cases) {
        std::vector<TextRun> runs = ParseMarkup(c.input, kBase);
        EXPECT_EQ(Describe(runs), Describe(c.expected)) << c.name;

        // Joined from the parser's own runs and not from the expected ones, so the two functions
        // must agree on what counts as a tag.
        std::string joined;
        for (const TextRun& r : runs) joined += r.text;
        EXPECT_EQ(StripMarkup(c.input), joined) << c.name;
    }
}

TEST(ParseHexColor, Table) {
    struct HexCase {
        const char* text;
        bool ok;
        Color color;
    };
    // Exactly six hex digits are accepted, without '#', and alpha becomes 1. "ff8000" has 0x80 =
    // 128 for green, hence 128 / 255. "#FFFFF", "00 000" and "0000-1" are six characters long, so
    // a length check alone would let them through.
    const HexCase cases[] = {
        {"000000", true, {0, 0, 0, 1}},
        {"FFFFFF", true, {1, 1, 1, 1}},
        {"ff8000", true, {1, 128 / 255.0f, 0, 1}},
        {"0a0B0c", true, {10 / 255.0f, 11 / 255.0f, 12 / 255.0f, 1}},
        {"", false, {}},
        {"FFFFF", false, {}},
        {"FFFFFFF", false, {}},
        {"#FFFFF", false, {}},
        {"GG0000", false, {}},
        {"00 000", false, {}},
        {"0000-1", false, {}},
    };
    // Its alpha of 0.4 matches no accepted colour, so a refused text that still wrote to the
    // output would show.
    const Color untouched{0.1f, 0.2f, 0.3f, 0.4f};
    for (const HexCase& c : cases) {
        Color out = untouched;
        EXPECT_EQ(ParseHexColor(c.text, out), c.ok) << c.text;
        // The comparison is exact, which is why the table writes channels as n / 255.0f and not as
        // rounded decimals.
        EXPECT_TRUE(out == (c.ok ? c.color : untouched)) << c.text;
    }
}

}  // namespace
}  // namespace host
