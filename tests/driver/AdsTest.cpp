#include <string>

#include "SceneTest.h"

namespace drivertest {
namespace {

struct Advert {
    const char* setup;   // lines run before the advert is asked for
    const char* answer;  // what the game hears
    const char* shown;   // what `ads shown` reports
};

class Adverts : public SceneTest, public ::testing::WithParamInterface<Advert> {};

TEST_P(Adverts, AnswerWithinTheCallThatAsked) {
    ASSERT_TRUE(d.Run(GetParam().setup).ok);
    ASSERT_TRUE(d.Execute("call Probe.WatchAd rewardedVideo").ok);
    // No frame has run since the call: the answer came inside it.
    EXPECT_EQ(d.Query("f Probe.AdAnswer"), GetParam().answer);
    EXPECT_EQ(d.Query("f Probe.AdFrame"), "1");
    EXPECT_EQ(d.Query("ads shown"), GetParam().shown);
    EXPECT_EQ(d.Query("ads shown"), "");
}

INSTANTIATE_TEST_SUITE_P(Results, Adverts,
                         ::testing::Values(Advert{"", "finished", "rewardedVideo"},
                                           Advert{"ads result skipped", "skipped", "rewardedVideo"},
                                           Advert{"ads result failed", "failed", "rewardedVideo"},
                                           Advert{"ads result skipped\nads ready 0", "failed", ""},
                                           Advert{"ads ready 0\nads ready 1", "finished", "rewardedVideo"}));

TEST(AdvertsBeforeInitialising, AreNotReady) {
    platform::headless::Driver d(TestOptions(), BuildTestScene);
    EXPECT_FALSE(d.Host().Ads().IsReady("rewardedVideo"));
    ASSERT_TRUE(d.Execute("frames 1").ok);  // the probe initialises the service at start
    EXPECT_TRUE(d.Host().Ads().IsReady("rewardedVideo"));
    ASSERT_TRUE(d.Execute("restart").ok);
    EXPECT_FALSE(d.Host().Ads().IsReady("rewardedVideo"));
}

}  // namespace
}  // namespace drivertest
