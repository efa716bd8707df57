/*
 * Drives an AdOverlay by hand: a test initialises it, shows a placement, moves its clock with
 * Update, taps, and then checks the result given to the callback along with Showing or Drawing.
 * One table covers what closing reports after a given watch time, another the words drawn in each
 * language. The single tests cover taps elsewhere, refused shows, a show from inside a callback,
 * and the notice left by an early close. Words are checked through a canvas that records labels
 * instead of painting them. Initialize has to come before Show, or the callback gets Failed.
 */
#include "platform/core/AdOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/MemoryBackend.h"
#include "host/PrefStore.h"
#include "platform/core/Mesh.h"

namespace platform::core {
namespace {

// Taken from the overlay's own rectangle, so the taps follow the button if it moves: {900, 40, 80,
// 80} would give {940, 80}.
host::Vec2 CloseCentre() {
    host::Rect r = AdOverlay::CloseButton();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

struct AdCase {
    const char* name;
    const char* placement;
    float watchSeconds;                    // before the close button is tapped
    std::optional<host::AdResult> result;  // nullopt: still showing, nothing reported yet
};
// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const AdCase& c, std::ostream* os) { *os << c.name; }

class AdTable : public ::testing::TestWithParam<AdCase> {};

TEST_P(AdTable, ClosingReportsWhatWasWatched) {
    const AdCase& c = GetParam();
    AdOverlay ads;
    ads.Initialize("game", true);
    ASSERT_TRUE(ads.IsReady(c.placement));
    std::vector<host::AdResult> results;
    ads.Show(c.placement, [&](host::AdResult r) { results.push_back(r); });
    EXPECT_TRUE(ads.Showing());
    // A step of 0.25 is exact in a float, so the sum carries no rounding error and the overlay
    // gets just the time asked for: 2 seconds make 8 updates, 0 makes none.
    for (float t = 0; t < c.watchSeconds; t += 0.25f) ads.Update(0.25f);
    ads.TapAt(CloseCentre());
    // A refused close must leave both sides untouched: no callback and the ad still up. The size
    // is asserted first because results[0] is read after it.
    if (c.result) {
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], *c.result);
        EXPECT_FALSE(ads.Showing());
    } else {
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(ads.Showing());
    }
}

// The rewarded video may be closed at any time and only the result differs: a second short is
// Skipped, exactly kCountdownSeconds is already Finished. The interstitial ignores the button
// until its countdown is over.
INSTANTIATE_TEST_SUITE_P(Placements, AdTable,
                         ::testing::Values(AdCase{"RewardedClosedAtOnce", "rewardedVideo", 0, host::AdResult::Skipped},
                                           AdCase{"RewardedClosedEarly", "rewardedVideo",
                                                  AdOverlay::kCountdownSeconds - 1, host::AdResult::Skipped},
                                           AdCase{"RewardedWatchedToTheEnd", "rewardedVideo",
                                                  AdOverlay::kCountdownSeconds, host::AdResult::Finished},
                                           AdCase{"InterstitialCannotCloseEarly", "video", 2, std::nullopt},
                                           AdCase{"InterstitialAfterTheCountdown", "video",
                                                  AdOverlay::kCountdownSeconds + 1, host::AdResult::Finished}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdOverlay, TapsAwayFromTheCloseButtonDoNothing) {
    AdOverlay ads;
    ads.Initialize("game", true);
    int calls = 0;
    ads.Show("rewardedVideo", [&](host::AdResult) { ++calls; });
    // A rewarded video accepts a close from its first moment, so if this point counted as the
    // button, calls would be 1.
    ads.TapAt({540, 960});
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ads.Showing());
}

TEST(AdOverlay, ShowBeforeInitialiseOrWhileShowingFails) {
    AdOverlay ads;
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    std::vector<host::AdResult> results;
    // The refusal is delivered inside Show itself, since the list is checked right after with no
    // Update between.
    ads.Show("rewardedVideo", [&](host::AdResult r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<host::AdResult>{host::AdResult::Failed});
    EXPECT_FALSE(ads.Showing());

    ads.Initialize("game", true);
    ads.Show("rewardedVideo", [&](host::AdResult r) { results.push_back(r); });
    // The second request is refused at once and the ad already up carries on. The list then holds
    // one Failed from before Initialize and one from here.
    ads.Show("rewardedVideo", [&](host::AdResult r) { results.push_back(r); });
    EXPECT_EQ(results, (std::vector<host::AdResult>{host::AdResult::Failed, host::AdResult::Failed}));
    EXPECT_TRUE(ads.Showing());
}

TEST(AdOverlay, TheAnswerMayShowTheNextAdAtOnce) {
    AdOverlay ads;
    ads.Initialize("game", true);
    int shown = 0;
    // The callback re-enters the overlay while it is closing, so the first ad must be fully let go
    // before its callback runs. Otherwise the inner Show would be refused, its own callback would
    // run with Failed, and shown would reach 2.
    ads.Show("rewardedVideo", [&](host::AdResult) {
        ++shown;
        ads.Show("video", [&](host::AdResult) { ++shown; });
    });
    ads.TapAt(CloseCentre());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ads.Showing());  // the second one, not closed by the first's closing
}

// Records what the overlay draws: its words, and how many shapes.
class RecordingCanvas final : public OverlayCanvas {
public:
    float Scale() const override { return 0.5f; }
    void Fill(const Mesh&) override { ++fills; }
    void Picture(std::string_view sprite, const host::Rect&, host::Color) override { pictures.emplace_back(sprite); }
    void Label(const host::Rect&, std::string_view text, float, host::Color) override { labels.emplace_back(text); }
    // Matches a whole label, not a part of one: "5" is found only if some label is exactly "5".
    bool Says(std::string_view text) const { return std::find(labels.begin(), labels.end(), text) != labels.end(); }

    int fills = 0;
    std::vector<std::string> pictures, labels;
};

struct WordsCase {
    const char* name;
    int language;  // the saved "Local"; 0: never chosen
    const char* placement;
    float watchSeconds;
    // Each of these must be among the labels; further labels do not fail the case.
    std::vector<std::string> says;
};
void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

class OverlayWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(OverlayWords, SpeakTheGamesLanguage) {
    const WordsCase& c = GetParam();
    host::MemoryBackend backend;
    // The overlay holds on to the store and the store to the backend, so they are declared in this
    // order and destroyed in reverse.
    host::PrefStore store(&backend);
    // With 0 nothing is written, so the overlay meets a store without the key rather than one
    // holding a zero.
    if (c.language) store.WriteInt("Local", c.language);
    AdOverlay ads(&store);
    ads.Initialize("game", true);
    ads.Show(c.placement, nullptr);
    for (float t = 0; t < c.watchSeconds; t += 0.25f) ads.Update(0.25f);
    RecordingCanvas canvas;
    ads.Draw(canvas);
    for (const std::string& text : c.says) EXPECT_TRUE(canvas.Says(text)) << text;
    EXPECT_EQ(canvas.pictures, std::vector<std::string>{std::string(AdOverlay::kPicture)});
}

// The rewarded count starts at 5 and reads 4 after four steps of 0.25; at 5 seconds the check mark
// and the hint to close are there.
INSTANTIATE_TEST_SUITE_P(
    Languages, OverlayWords,
    ::testing::Values(
        WordsCase{"EnglishCountingDown", 2, "rewardedVideo", 0, {"REWARDED VIDEO", "5", "The reward comes at the end"}},
        WordsCase{"RussianCountingDown", 1, "rewardedVideo", 1, {"ВИДЕО С НАГРАДОЙ", "4", "Награда — в конце видео"}},
        WordsCase{"RussianRewardEarned", 1, "rewardedVideo", 5, {"\u2713", "Награда получена! Закройте видео"}},
        WordsCase{"EnglishInterstitial", 2, "video", 1, {"ADVERTISEMENT", "It can be closed at the end"}},
        WordsCase{"RussianInterstitialOver", 1, "video", 6, {"РЕКЛАМА", "Видео можно закрыть"}},
        WordsCase{"NoLanguageYetIsEnglish", 0, "rewardedVideo", 0, {"REWARDED VIDEO"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdOverlay, ClosingEarlySaysTheRewardNeedsTheWholeVideoThenGoes) {
    host::MemoryBackend backend;
    host::PrefStore store(&backend);
    store.WriteInt("Local", 1);
    AdOverlay ads(&store);
    ads.Initialize("game", true);
    ads.Show("rewardedVideo", nullptr);
    ads.Update(1);
    ads.TapAt(CloseCentre());
    // Showing and Drawing part here: the ad no longer takes taps, but the notice still has to be
    // painted.
    ASSERT_FALSE(ads.Showing());  // the game below takes taps again at once
    EXPECT_TRUE(ads.Drawing());
    RecordingCanvas canvas;
    ads.Draw(canvas);
    // Compares the whole list, so none of the ad's own words may remain beside the notice.
    EXPECT_EQ(canvas.labels, std::vector<std::string>{"Досмотрите до конца, чтобы получить награду"});
    // One step of exactly the notice's length must end it; the limit itself counts as over.
    ads.Update(AdOverlay::kNoticeSeconds);
    EXPECT_FALSE(ads.Drawing());

    // Watched to the end: no such notice.
    ads.Show("rewardedVideo", nullptr);
    ads.Update(AdOverlay::kCountdownSeconds);
    ads.TapAt(CloseCentre());
    EXPECT_FALSE(ads.Drawing());
}

}  // namespace
}  // namespace platform::core
