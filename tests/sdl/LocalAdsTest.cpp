#include "platform/sdl/LocalAds.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Letterbox.h"

namespace platform::sdl {
namespace {

host::Vec2 CloseCentre() {
    host::Rect r = LocalAds::CloseButton();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

struct AdCase {
    const char* name;
    const char* placement;
    float watchSeconds;                    // before the close button is tapped
    std::optional<host::AdResult> result;  // nullopt: still showing, nothing reported yet
};
void PrintTo(const AdCase& c, std::ostream* os) { *os << c.name; }

class AdTable : public ::testing::TestWithParam<AdCase> {};

TEST_P(AdTable, ClosingReportsWhatWasWatched) {
    const AdCase& c = GetParam();
    LocalAds ads;
    ads.Initialize("game", true);
    ASSERT_TRUE(ads.IsReady(c.placement));
    std::vector<host::AdResult> results;
    ads.Show(c.placement, [&](host::AdResult r) { results.push_back(r); });
    EXPECT_TRUE(ads.Showing());
    for (float t = 0; t < c.watchSeconds; t += 0.25f) ads.Update(0.25f);
    ads.TapAt(CloseCentre());
    if (c.result) {
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], *c.result);
        EXPECT_FALSE(ads.Showing());
    } else {
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(ads.Showing());
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, AdTable,
                         ::testing::Values(AdCase{"RewardedClosedAtOnce", "rewardedVideo", 0, host::AdResult::Skipped},
                                           AdCase{"RewardedClosedEarly", "rewardedVideo",
                                                  LocalAds::kCountdownSeconds - 1, host::AdResult::Skipped},
                                           AdCase{"RewardedWatchedToTheEnd", "rewardedVideo",
                                                  LocalAds::kCountdownSeconds, host::AdResult::Finished},
                                           AdCase{"InterstitialCannotCloseEarly", "video", 2, std::nullopt},
                                           AdCase{"InterstitialAfterTheCountdown", "video",
                                                  LocalAds::kCountdownSeconds + 1, host::AdResult::Finished}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalAds, TapsAwayFromTheCloseButtonDoNothing) {
    LocalAds ads;
    ads.Initialize("game", true);
    int calls = 0;
    ads.Show("rewardedVideo", [&](host::AdResult) { ++calls; });
    ads.TapAt({540, 960});
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ads.Showing());
}

TEST(LocalAds, ShowBeforeInitialiseOrWhileShowingFails) {
    LocalAds ads;
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    std::vector<host::AdResult> results;
    ads.Show("rewardedVideo", [&](host::AdResult r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<host::AdResult>{host::AdResult::Failed});
    EXPECT_FALSE(ads.Showing());

    ads.Initialize("game", true);
    ads.Show("rewardedVideo", [&](host::AdResult r) { results.push_back(r); });
    ads.Show("rewardedVideo", [&](host::AdResult r) { results.push_back(r); });
    EXPECT_EQ(results, (std::vector<host::AdResult>{host::AdResult::Failed, host::AdResult::Failed}));
    EXPECT_TRUE(ads.Showing());
}

TEST(LocalAds, OverlaySwallowsInputOnlyWhileShowing) {
    LocalAds ads;
    ads.Initialize("game", true);
    core::Letterbox window(540, 960);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 270;
    down.button.y = 480;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(ads.HandleEvent(down, window));
    ads.Show("rewardedVideo", nullptr);
    EXPECT_TRUE(ads.HandleEvent(down, window));
    EXPECT_FALSE(ads.HandleEvent(quit, window));  // the window can still be closed

    // The close button in window coordinates closes it.
    host::Vec2 p = window.ToOutput(CloseCentre());
    down.button.x = static_cast<int>(p.x);
    down.button.y = static_cast<int>(p.y);
    EXPECT_TRUE(ads.HandleEvent(down, window));
    EXPECT_FALSE(ads.Showing());
}

TEST(LocalAds, TheAnswerMayShowTheNextAdAtOnce) {
    LocalAds ads;
    ads.Initialize("game", true);
    int shown = 0;
    ads.Show("rewardedVideo", [&](host::AdResult) {
        ++shown;
        ads.Show("video", [&](host::AdResult) { ++shown; });
    });
    ads.TapAt(CloseCentre());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ads.Showing());  // the second one, not closed by the first's closing
}

}  // namespace
}  // namespace platform::sdl
