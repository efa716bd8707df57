// The player model playing the real game headless: what it counts is what the game did.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/PrefStore.h"
#include "platform/headless/Driver.h"
#include "scene/Scene.h"
#include "sim/Player.h"
#include "stats/PlayStats.h"

namespace {

using platform::headless::Driver;

// A game on its main screen, with a player that plays it at the sim's frame time.
class Play {
public:
    explicit Play(const sim::Profile& profile) : m_driver(Options(), game::BuildScene) {
        m_driver.Run("set float StartGame 1\nset int ReducedMotion 1\nframes 1\nwait 3");
        m_player.emplace(m_driver, profile, 7);
    }
    void Frames(int n, bool player = true) {
        for (int i = 0; i < n; ++i, m_t += kDt) {
            if (player) m_player->Frame(m_t, kDt);
            m_driver.Host().Frames(1);
        }
    }
    Driver& driver() { return m_driver; }
    sim::Player& player() { return *m_player; }
    host::PrefStore& store() { return m_driver.Host().Store(); }

    static constexpr double kDt = 0.1;

private:
    static platform::headless::HeadlessOptions Options() {
        platform::headless::HeadlessOptions o;
        o.dt = static_cast<float>(kDt);
        return o;
    }
    Driver m_driver;
    std::optional<sim::Player> m_player;
    double m_t = 0;
};

// Nothing to buy or collect: the player only taps the frayer.
sim::Profile OnlyTaps() {
    sim::Profile p;
    p.tapsPerSecond = 5;
    p.buyBoxes = false;
    p.coins.clear();
    p.gems.clear();
    p.collectRoad = false;
    p.collectPass = false;
    return p;
}

TEST(SimPlayer, ATapThatMissesTheFrayerCostsOnlyItself) {
    Play play(OnlyTaps());
    // 5 taps a second at 0.1 s a frame: the credit reaches one tap every second frame.
    const std::string stage = "/Canvas/Shell/НачальноеМеню/Сцена";
    ASSERT_EQ(play.driver().Execute("hide " + stage).outcome, platform::headless::Result::Outcome::Done);
    play.Frames(3);  // the second frame's tap finds the frayer hidden
    play.driver().Execute("show " + stage);
    const int before = game::stats::Taps(play.store());
    play.Frames(10);
    EXPECT_EQ(game::stats::Taps(play.store()) - before, 5);
}

TEST(SimPlayer, WatchedAndSkippedAdvertisementsAreTheOnesThatPaidAndDidNot) {
    sim::Profile p = OnlyTaps();
    p.watchAds = true;
    p.skipAds = 0.5f;
    Play play(p);
    play.Frames(2400);       // four minutes
    play.Frames(20, false);  // the last shown are paid
    play.Frames(3);          // and counted at the player's next look
    const host::PrefStore& store = play.store();
    using game::Currency, game::Earned;
    // A box every fifteen would bring an interstitial, which pays nothing either way.
    ASSERT_LT(store.ReadFloat("Statistika_1") + store.ReadFloat("Statistika_2") + store.ReadFloat("Statistika_3"), 15);
    const float paid = game::stats::EarnedFrom(store, Currency::Coins, Earned::Ads) / 250 +
                       game::stats::EarnedFrom(store, Currency::Gems, Earned::Ads) / 10 +
                       store.ReadFloat("Statistika_4");
    ASSERT_GT(play.player().adsSkipped(), 0);
    EXPECT_EQ(static_cast<float>(play.player().adsWatched()), paid);
}

}  // namespace
