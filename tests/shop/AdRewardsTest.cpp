#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/headless/Driver.h"
#include "scene/Scene.h"
#include "shop/AdRewards.h"
#include "support/TestWorld.h"

namespace {

// The whole game on the headless host, past its logo and on the store screen, with the
// advertising service answering as the script tells it.
class Adverts : public ::testing::Test {
protected:
    void SetUp() override { Run("set float StartGame 1\nwait 4\nsetf Navigation.NavigationInt 7\nframes 2"); }
    void Run(const std::string& lines) {
        const auto result = d.Run(lines);
        ASSERT_TRUE(result.ok) << result;
    }
    std::string Q(const std::string& query) { return d.Query(query); }
    // A tile's request, as its button asks.
    void Ask(int slot) { Run("call Store[Tips=6,All=" + std::to_string(slot) + "].RefordActiv Coin"); }

    platform::headless::Driver d{platform::headless::HeadlessOptions{}, game::BuildScene};
};

TEST_F(Adverts, AFinishedVideoPaysItsSlotOnceThenTheSlotCoolsDown) {
    struct Case {
        int slot;
        const char* query;
        const char* paid;
    };
    for (Case c :
         {Case{2, "get float RealMani", "250"}, Case{3, "get float RealGems", "10"}, Case{1, "f OpenBox.OpBox", "4"}}) {
        SCOPED_TRACE(c.slot);
        const std::string i = std::to_string(c.slot - 1);
        Ask(c.slot);
        Run("frames 1");
        EXPECT_EQ(Q("ads shown"), "rewardedVideo");
        EXPECT_EQ(Q(c.query), c.paid);
        EXPECT_EQ(Q("f AdRewards.idAds[" + i + "]"), "0");
        EXPECT_EQ(Q("f AdRewards.adCompleted"), "0");
        Run("frames 1");
        EXPECT_EQ(Q("f AdRewards.AdZabloc[" + i + "]"), "2");
        // The text is written before the step that starts the cooldown, so it shows the count a
        // frame later; the slot's timer keeps its own second, so that may already be one down.
        Run("frames 1");
        const std::string countdown = Q("text AdRewards.AdText[" + i + "]");
        EXPECT_TRUE(countdown == "0 : 30" || countdown == "0 : 29") << countdown;
        EXPECT_EQ(Q("color AdRewards.AdBlockImageZabl[" + i + "]"), "1,1,1,0.6");

        Ask(c.slot);  // cooling down: the tile asks for nothing
        Run("frames 1");
        EXPECT_EQ(Q("ads shown"), "");
        EXPECT_EQ(Q(c.query), c.paid);

        Run("wait 15");
        EXPECT_EQ(Q("f AdRewards.AdZabloc[" + i + "]"), "2");
        Run("wait 16");
        EXPECT_EQ(Q("f AdRewards.AdZabloc[" + i + "]"), "0");
        EXPECT_EQ(Q("color AdRewards.AdBlockImageZabl[" + i + "]"), "1,1,1,0");
        if (c.slot == 1) Run("setf OpenBox.OpBox 0\nsetf OpenBox.Taps 0\nframes 2");
    }
    EXPECT_EQ(Q("f ProfilStation.StatiProgres[3]"), "1") << "the capsule";
    EXPECT_EQ(Q("f ProfilStation.StatiProgres[4]"), "250");
    EXPECT_EQ(Q("f ProfilStation.StatiProgres[5]"), "10");
}

TEST_F(Adverts, ASkippedOrFailedVideoPaysNothingAndNeverLater) {
    for (const char* result : {"skipped", "failed"}) {
        SCOPED_TRACE(result);
        Run(std::string("ads result ") + result);
        Ask(2);
        Run("frames 2");
        EXPECT_EQ(Q("ads shown"), "rewardedVideo");
        EXPECT_EQ(Q("f AdRewards.idAds[1]"), "0") << "the slot may be asked again";
        EXPECT_EQ(Q("f AdRewards.AdZabloc[1]"), "0");
        EXPECT_EQ(Q("get float RealMani"), "0");
    }
    // A later video watched to the end pays its own slot only.
    Run("ads result finished");
    Ask(3);
    Run("frames 2");
    EXPECT_EQ(Q("get float RealGems"), "10");
    EXPECT_EQ(Q("get float RealMani"), "0");
}

TEST_F(Adverts, ARequestWaitsUntilAVideoIsReady) {
    Run("ads ready 0");
    Ask(3);
    Run("frames 30");
    EXPECT_EQ(Q("f AdRewards.idAds[2]"), "1");
    EXPECT_EQ(Q("ads shown"), "");
    Run("ads ready 1\nframes 1");
    EXPECT_EQ(Q("ads shown"), "rewardedVideo");
    EXPECT_EQ(Q("get float RealGems"), "10");
}

// A slot whose countdown passes 0 between two frame steps still comes free.
TEST_F(Adverts, ACountdownThatPassesZeroUnseenStillFreesTheSlot) {
    Run("setf AdRewards.AdZabloc[0] 2\nsetf AdRewards.AdTime[0] -3\nframes 1");
    EXPECT_EQ(Q("f AdRewards.AdZabloc[0]"), "0");
    EXPECT_EQ(Q("f AdRewards.AdTimes[0]"), "1");
}

TEST_F(Adverts, TheInterstitialComesAfterFifteenBoxes) {
    Run("setf AdRewards.AdFullImageBox 14\nframes 2");
    EXPECT_EQ(Q("ads shown"), "");
    Run("setf AdRewards.AdFullImageBox 15\nframes 1");
    EXPECT_EQ(Q("ads shown"), "video");
    EXPECT_EQ(Q("f AdRewards.AdFullImageBox"), "0");
    Run("ads ready 0\nsetf AdRewards.AdFullImageBox 17\nframes 5");
    EXPECT_EQ(Q("f AdRewards.AdFullImageBox"), "17") << "the counter grows on while nothing is ready";
    Run("ads ready 1\nframes 1");
    EXPECT_EQ(Q("ads shown"), "video");
    EXPECT_EQ(Q("f AdRewards.AdFullImageBox"), "0");
}

TEST(AdvertCounter, ALoadedCounterAbove11ComesBackAs10) {
    for (auto [saved, loaded] : {std::pair{"12", "10"}, {"11", "11"}, {"0", "0"}, {"40", "10"}}) {
        platform::headless::Driver d{platform::headless::HeadlessOptions{}, game::BuildScene};
        ASSERT_TRUE(d.Run(std::string("set int AdFullImageBox ") + saved + "\nframes 2").ok);
        EXPECT_EQ(d.Query("f AdRewards.AdFullImageBox"), loaded) << saved;
    }
}

// A service whose video is still showing: it keeps the answer until the test gives it.
class ShowingAds final : public host::Ads {
public:
    void Initialize(std::string_view, bool) override { initialized = true; }
    bool IsInitialized() const override { return initialized; }
    bool IsReady(std::string_view) const override { return true; }
    void Show(std::string_view, std::function<void(host::AdResult)> done) override { answer = std::move(done); }

    bool initialized = false;
    std::function<void(host::AdResult)> answer;
};

// The answer of a video reaches its controller while the scene stands, and nothing once the
// scene was rebuilt under the video (ASan sees a call into the destroyed controller).
TEST(AdvertAnswer, AVideoStillShowingWhenTheSceneIsRebuiltAnswersIntoNothing) {
    for (bool rebuilt : {false, true}) {
        SCOPED_TRACE(rebuilt);
        testing_support::TestWorld world;
        ShowingAds ads;
        auto scene = [&] {
            host::Services services = world.runtime->GetServices();
            services.ads = &ads;
            world.runtime = std::make_unique<host::Runtime>(services);
            return &world.Root().AddChild("System").Add<game::AdRewards>();
        };
        game::AdRewards* rewards = scene();
        world.Frames(1);
        rewards->idAds[1] = 1;
        world.Frames(1);
        ASSERT_TRUE(ads.answer) << "the video shows";
        ASSERT_EQ(rewards->idAds[1], 2);
        if (rebuilt) rewards = scene();  // the old runtime and its controller are gone
        ads.answer(host::AdResult::Finished);
        EXPECT_EQ(rewards->adCompleted, !rebuilt);
    }
}

}  // namespace

namespace {

// The store's and the box's number labels keep their last composed text and compose again only
// when a value changes: a value the driver sets shows in the very next frame.
TEST_F(Adverts, WhatTheDriverSetsShowsOnTheStoreInTheNextFrame) {
    struct Case {
        const char* set;
        const char* query;
        const char* shown;
    };
    const Case cases[] = {
        {"setf Store[Tips=1].price 999", "text Store[Tips=1].priceText", "999"},
        {"setf Store[Tips=5,All=55].All 12.5", "text Store[Tips=5,All=12.5].AllText", "12.5"},
        {"setf AdRewards.AdTimeMin[2] 7\nsetf AdRewards.AdTimeSec[2] 12", "text AdRewards.AdText[2]", "7 : 12"},
        {"setf AdRewards.AdTimeMin[2] 3", "text AdRewards.AdText[2]", "3 : 12"},
        {"setf OpenBox.Padaroc 3", "text OpenBox.PadrocTxt", "3"},
        {"setf OpenBox.Padaroc 2.5", "text OpenBox.PadrocTxt", "2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        Run(std::string(c.set) + "\nframes 1");
        EXPECT_EQ(Q(c.query), c.shown);
    }
}

}  // namespace
