/*
 * Checks how a damaged save is repaired at launch. Each load test writes a bad value into the
 * store, calls Restart so that the next launch meets it, and reads the same key back; good values
 * must come through unchanged. The log is checked as well, since a repair has to leave a trace
 * there. FirstCodePoints, which cuts text by characters, is also tested directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "core/Game.h"
#include "core/SavedValues.h"
#include "host/Text.h"
#include "support/SceneWorld.h"

namespace {

using testing_support::SceneWorld;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

bool Logged(SceneWorld& w, const std::string& part) {
    const auto& lines = w.log.Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
}

// A returning player whose save holds one spoilt float: the next launch puts the key's default in
// its place before anything reads it, and says so in the log.
TEST(SavedValues, ANonFiniteFloatBecomesTheKeysDefaultAtLoad) {
    struct Case {
        const char* key;
        float bad;
        float expected;
    };
    const Case cases[] = {
        {"RealJeton", kNaN, 0},
        {"RealMani", kInf, 0},
        {"RealGems", -kInf, 0},
        {"RealStarJeton", 3.4e38f, 0},  // a few such would overflow when summed or credited
        {"ЛегенВоин_1Trofei", -1e13f, 0},
        {"2xJeton", kNaN, 0},
        {"Lvl", kNaN, 1},
        {"maxOpet", kInf, 26 + 4 * 3},  // the need of the saved level 4
        {"LvlReawerd", kNaN, 1},
        {"StartGame", kNaN, 1},
        {"Rare1", kNaN, 2},      // the two tier 1 characters below the lifetime cap
        {"RareFray", -kInf, 1},  // one tier 2 character unlocked
        {"Rare2", kInf, 0},      // ... which has every power point
        {"НачалВоин_2MAXopet", kNaN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SceneWorld w;
        host::PrefStore& s = *w.store;
        s.WriteFloat("StartGame", 1);
        s.WriteFloat("Lvl", 4);
        // The need that belongs to level 4, 26 + 4 * 3 = 38, so the maxOpet row must arrive at the
        // number that was there before the damage.
        s.WriteFloat("maxOpet", 38);
        s.WriteInt("НачалВоин_1Activate", 1);
        s.WriteInt("НачалВоин_2Activate", 1);
        s.WriteFloat("НачалВоин_2MAXopet", 100);
        s.WriteInt("РедкийВоин_1Activate", 1);
        // The count for Rare2 is 0 because this character has reached its total, while tier 1 has
        // two characters short of theirs.
        s.WriteFloat("РедкийВоин_1MAXopet", 1410);
        // Written last, so that it replaces the good value when the row's key is one of those
        // above.
        s.WriteFloat(c.key, c.bad);
        w.Restart();
        // Read without running a frame: the repair is done within the restart.
        EXPECT_EQ(s.ReadFloat(c.key), c.expected);
        EXPECT_TRUE(Logged(w, std::string("\"") + c.key + "\" held"));
        EXPECT_EQ(s.ReadFloat("Lvl"), c.key == std::string("Lvl") ? 1 : 4) << "other keys are left alone";
    }
}

TEST(SavedValues, ASpoiltWalletIsShownAndSpentAsZeroNotForEver) {
    SceneWorld w;
    w.store->WriteFloat("StartGame", 1);
    w.store->WriteFloat("RealJeton", kNaN);
    w.store->WriteFloat("RealMani", kInf);
    w.Restart();
    w.SkipLogo();
    game::Game& game = w.Find<game::Game>();
    // One tap added to NaN would stay NaN; the text 1 below is possible only if the wallet was
    // reset to zero first.
    game.Clickes();
    w.Frames(2);
    EXPECT_EQ(game.JetonTxt->text, "1");
    EXPECT_EQ(game.ManiTxt->text, "0");
    // A range, because income is also credited while the frames run; a NaN would fail both
    // comparisons.
    EXPECT_GE(w.store->ReadFloat("RealJeton"), 1) << "the tap and a few income credits";
    EXPECT_LT(w.store->ReadFloat("RealJeton"), 1.1f);
}

TEST(SavedValues, ALongNameIsCutAtLoadOnACharacterBoundary) {
    struct Case {
        std::string saved, kept;
    };
    std::string cyrillic;
    // This letter takes two bytes in UTF-8, so the 16 characters kept are the first 32 bytes.
    for (int i = 0; i < 10000; ++i) cyrillic += "Ж";
    const Case cases[] = {
        {std::string(10000, 'a'), std::string(16, 'a')},
        {std::string(1 << 20, 'W'), std::string(16, 'W')},
        {cyrillic, cyrillic.substr(0, 32)},
        {"Аня", "Аня"},
        {std::string(16, 'x'), std::string(16, 'x')},
    };
    for (const Case& c : cases) {
        SceneWorld w;
        w.store->WriteString("PlayerName", c.saved);
        w.Restart();
        EXPECT_EQ(w.store->ReadString("PlayerName"), c.kept);
        // The log line must appear exactly when the name was shortened; a name of just 16
        // characters passes silently.
        EXPECT_EQ(Logged(w, "saved name was"), c.saved != c.kept);
    }
}

TEST(SavedValues, FirstCodePointsCountsCharactersNotBytes) {
    EXPECT_EQ(game::FirstCodePoints("ЖЖЖ", 2), "ЖЖ");
    // The emoji is four bytes in UTF-8 but counts as one character.
    EXPECT_EQ(game::FirstCodePoints("a🙂b", 2), "a🙂");
    EXPECT_EQ(game::FirstCodePoints("ab", 5), "ab");
    EXPECT_EQ(game::FirstCodePoints("ab", 0), "");
}

TEST(SavedValues, AColourThatIsNoColourIsCleared) {
    // Only six hexadecimal digits pass: these are no digits, one too few, a whole tag, and two too
    // many.
    for (const char* bad : {"zz", "ffcc0", "<COLOR=#ff0000>", "ffcc00ff"}) {
        SceneWorld w;
        w.store->WriteString("ColorName", bad);
        w.Restart();
        EXPECT_EQ(w.store->ReadString("ColorName"), "") << bad;
    }
    // The counterpart: a valid colour survives the same restart.
    SceneWorld w;
    w.store->WriteString("ColorName", "a2e4fe");
    w.Restart();
    EXPECT_EQ(w.store->ReadString("ColorName"), "a2e4fe");
}

}  // namespace
