// Every reward path, played at random with launches cut short at random frames: each reward is
// credited exactly once, however often the game is started afterwards.
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/Services.h"
#include "pass/FrayPassPoint.h"
#include "pass/FrayPassStadion.h"
#include "pass/PassTables.h"
#include "scene/Scene.h"
#include "shop/AdRewards.h"
#include "shop/Store.h"
#include "trophy/RoadWorld.h"

namespace {

using Kind = game::RoadReward::Kind;

// Videos that play until the test says they ended; a launch cut short takes its video with it.
class HeldAds final : public host::Ads {
public:
    void Initialize(std::string_view, bool) override { m_ready = true; }
    bool IsInitialized() const override { return m_ready; }
    bool IsReady(std::string_view) const override { return m_ready; }
    void Show(std::string_view placement, std::function<void(host::AdResult)> done) override {
        if (placement == "rewardedVideo") m_playing = std::move(done);
    }
    bool Playing() const { return static_cast<bool>(m_playing); }
    void Finish() {
        auto done = std::move(m_playing);
        m_playing = nullptr;
        if (done) done(host::AdResult::Finished);
    }
    void Drop() { m_playing = nullptr; }

private:
    bool m_ready = false;
    std::function<void(host::AdResult)> m_playing;
};

// What the rewards can change, read from the save.
struct Wallet {
    float coins = 0, gems = 0, doubler = 0, points = 0, owned = 0;
    std::array<float, 4> opened{};  // boxes, big boxes, mega boxes, capsules
};

struct OnceWorld : road_testing::RoadWorld {
    HeldAds ads;

    OnceWorld() { Launch(false); }

    // A new launch on the save. A kill keeps only what the store has flushed; a quit keeps all.
    void Launch(bool kill) {
        if (!kill) store->Flush();
        ads.Drop();
        runtime.reset();
        if (kill) store = std::make_unique<host::PrefStore>(&backend, &log);
        host::Services s;
        s.store = store.get();
        s.random = &random;
        s.log = &log;
        s.system = &system;
        s.input = &input;
        s.ads = &ads;
        runtime = std::make_unique<host::Runtime>(s);
        game::BuildScene(*runtime);
        Bind();
        BindRoad();
    }

    Wallet Read() {
        Wallet w;
        w.coins = F("RealMani");
        w.gems = F("RealGems");
        w.doubler = F("2xJeton");
        for (const game::RosterEntry& e : game::Roster()) {
            w.points += F(Key(e.tier, e.number, "MAXopet"));
            w.owned += static_cast<float>(store->ReadInt(Key(e.tier, e.number, "Activate")));
        }
        for (size_t i = 0; i < w.opened.size(); ++i) w.opened[i] = F("Statistika_" + std::to_string(i + 1));
        return w;
    }

    bool Started() { return nav->Loading != 0; }

    // Something of a reward is on screen or on its way there.
    bool Busy() {
        return box->OpBox != 0 || road->Activ != 0 || road->Sobytie != 0 || road->SobytieMani != 0 ||
               road->SobytieBonus != 0 || road->SobytiePoit != 0 || points->PointReward != 0 ||
               points->Poinf->activeInHierarchy() || ads.Playing();
    }

    // One thing a player does in a frame with a reward on screen; false when there is none.
    bool TakeStep() {
        if (box->OpBox != 0) {
            Tap();
            Click(points->SkipBotton);
            return true;
        }
        if (Click(newFray->Activ)) return true;
        if (coinCard->node()->activeInHierarchy() && Click(coinCard->But)) return true;
        if (Click(bonus->But)) return true;
        if (points->PointRewerd->node()->activeInHierarchy()) {
            if (game::PowerPoinReward* pick = FirstPickable()) Click(pick->Spase);
            return true;
        }
        if (Click(points->SkipBotton)) return true;
        if (ads.Playing()) {
            ads.Finish();
            return true;
        }
        return Busy();
    }

    game::FrayPassPoint& Cell(int level) {
        auto& stadion = Find<game::FrayPassStadion>();
        return *stadion.ScrollContent->Find(game::FrayPassPoint::CellName(level))->Get<game::FrayPassPoint>();
    }
    void OpenPass() {
        if (nav->FrayPass->activeSelf()) return;
        nav->FrayPassStad();
        nav->NavigatinButton(game::kSeasonPass);
    }
    game::Store& AdTile(int slot) {
        for (host::Behaviour* b : runtime->Behaviours())
            if (auto* tile = dynamic_cast<game::Store*>(b); tile && tile->Tips == 6 && tile->All == slot) return *tile;
        throw std::logic_error("no such tile");
    }
};

struct Path {
    std::string name;
    std::function<void(OnceWorld&)> setUp;
    std::function<bool(OnceWorld&, const Wallet& start)> open;  // the reward can still be started
    std::function<void(OnceWorld&)> start;
    std::function<std::string(const Wallet& start, const Wallet& end)> once;  // "" when credited once
};

std::string Diff(const char* what, float got, float want) {
    return got == want ? "" : std::string(what) + " " + std::to_string(got) + ", not " + std::to_string(want);
}

// The wallet moved by exactly this one field.
std::string Only(const Wallet& a, const Wallet& b, float Wallet::*field, float amount) {
    for (auto [f, name] : {std::pair{&Wallet::coins, "coins"}, std::pair{&Wallet::gems, "gems"},
                           std::pair{&Wallet::doubler, "doubled taps"}, std::pair{&Wallet::points, "power points"},
                           std::pair{&Wallet::owned, "frayers"}}) {
        const std::string d = Diff(name, b.*f - a.*f, f == field ? amount : 0);
        if (!d.empty()) return d;
    }
    return "";
}

std::string Opened(const Wallet& a, const Wallet& b, size_t slot) {
    for (size_t i = 0; i < a.opened.size(); ++i) {
        const std::string d = Diff("opened", b.opened[i] - a.opened[i], i == slot ? 1 : 0);
        if (!d.empty()) return d + " (slot " + std::to_string(i) + ")";
    }
    return "";
}

// One frayer more; the coins its income brings in meanwhile are its own.
std::string Frayer(const Wallet& a, const Wallet& b) { return Diff("frayers", b.owned - a.owned, 1); }

// A capsule pays one of its outcomes: a box of some kind, or one amount in its range.
std::string OneCapsulePayout(const Wallet& a, const Wallet& b) {
    if (std::string d = Diff("capsules", b.opened[3] - a.opened[3], 1); !d.empty()) return d;
    int payouts = 0;
    for (size_t i = 0; i < 3; ++i) payouts += static_cast<int>(b.opened[i] - a.opened[i]);
    if (payouts > 0) return payouts == 1 ? "" : "boxes won " + std::to_string(payouts);
    struct Range {
        float Wallet::*field;
        float low, high;
    };
    for (Range r : {Range{&Wallet::coins, 60, 200}, Range{&Wallet::gems, 5, 20}, Range{&Wallet::doubler, 100, 350},
                    Range{&Wallet::points, 25, 75}}) {
        const float d = b.*r.field - a.*r.field;
        if (d == 0) continue;
        if (d < r.low || d > r.high) return "a payout of " + std::to_string(d) + " outside its range";
        ++payouts;
    }
    return payouts == 1 ? "" : std::to_string(payouts) + " payouts";
}

int FirstRoadLevel(Kind kind) {
    for (int level = 1; level <= game::kRoadLevels; ++level)
        if (game::RoadLevel(static_cast<float>(level))->reward.kind == kind) return level;
    return 0;
}

Path Road(const char* name, Kind kind, std::function<std::string(const Wallet&, const Wallet&, float)> once) {
    const int level = FirstRoadLevel(kind);
    const game::RoadStep step = *game::RoadLevel(static_cast<float>(level));
    return {name,
            [=](OnceWorld& w) {
                w.store->WriteFloat("LvlReawerd", static_cast<float>(level));
                w.store->WriteFloat("НачалВоин_1Trofei", step.threshold);
            },
            [=](OnceWorld& w, const Wallet&) { return w.F("LvlReawerd") == static_cast<float>(level); },
            [](OnceWorld& w) { w.PressCollect(); },
            [=](const Wallet& a, const Wallet& b) { return once(a, b, step.reward.amount); }};
}

Path Cell(int level, bool paid) {
    const game::pass::Reward reward = paid ? game::pass::CellAt(level)->paid : game::pass::CellAt(level)->free;
    const std::string key = "Point" + std::to_string(level) + "FP0" + (paid ? "Pass" : "Free");
    const float amount = static_cast<float>(reward.amount);
    std::function<std::string(const Wallet&, const Wallet&)> once;
    switch (reward.kind) {
    case game::pass::kBox:
    case game::pass::kBigBox:
    case game::pass::kMegaBox:
        once = [k = static_cast<size_t>(reward.kind)](const Wallet& a, const Wallet& b) { return Opened(a, b, k); };
        break;
    case game::pass::kCapsule:
        once = OneCapsulePayout;
        break;
    case game::pass::kCoins:
        once = [=](const Wallet& a, const Wallet& b) { return Only(a, b, &Wallet::coins, amount); };
        break;
    case game::pass::kGems:
        once = [=](const Wallet& a, const Wallet& b) { return Only(a, b, &Wallet::gems, amount); };
        break;
    case game::pass::kPowerPoints:
        once = [=](const Wallet& a, const Wallet& b) { return Only(a, b, &Wallet::points, amount); };
        break;
    case game::pass::kDoubler:
        once = [=](const Wallet& a, const Wallet& b) { return Only(a, b, &Wallet::doubler, amount); };
        break;
    default:  // the season's frayer
        once = Frayer;
        break;
    }
    return {std::string(paid ? "paid" : "free") + " cell " + std::to_string(level),
            [](OnceWorld& w) {
                w.store->WriteInt("LvlRewardPass", 70);
                w.store->WriteInt("FrayPass0Gold", 1);
            },
            [=](OnceWorld& w, const Wallet&) { return w.store->ReadInt(key) == 1; },
            [=](OnceWorld& w) {
                w.OpenPass();
                w.Step();
                w.Cell(level).ButtonReward(paid ? 1 : 0);
            },
            once};
}

Path Advert(int slot, std::function<std::string(const Wallet&, const Wallet&)> once) {
    return {"advertisement " + std::to_string(slot), [](OnceWorld&) {},
            [=](OnceWorld& w, const Wallet& start) { return !once(start, w.Read()).empty(); },
            [=](OnceWorld& w) {
                w.nav->NavigatinButton(game::kStore);
                w.Step();
                w.AdTile(slot).RefordActiv("");
            },
            once};
}

std::vector<Path> Paths() {
    std::vector<Path> paths{
        Road("road coins", Kind::Coins,
             [](const Wallet& a, const Wallet& b, float n) { return Only(a, b, &Wallet::coins, n); }),
        Road("road bonus", Kind::Bonus,
             [](const Wallet& a, const Wallet& b, float n) { return Only(a, b, &Wallet::doubler, n); }),
        Road("road power points", Kind::Points,
             [](const Wallet& a, const Wallet& b, float n) { return Only(a, b, &Wallet::points, n); }),
        Road("road frayer", Kind::Character, [](const Wallet& a, const Wallet& b, float) { return Frayer(a, b); }),
        Road("road box", Kind::Box, [](const Wallet& a, const Wallet& b, float) { return Opened(a, b, 0); }),
    };
    // Each kind on each side of the pass, the capsule and the frayer among them.
    for (auto [level, paid] : {std::pair{1, false},
                               {0, false},
                               {10, false},
                               {70, false},
                               {6, false},
                               {2, false},
                               {26, false},
                               {50, false},
                               {6, true},
                               {2, true},
                               {10, true},
                               {4, true},
                               {12, true},
                               {0, true},
                               {60, true}})
        paths.push_back(Cell(level, paid));
    paths.push_back(Advert(2, [](const Wallet& a, const Wallet& b) { return Only(a, b, &Wallet::coins, 250); }));
    paths.push_back(Advert(3, [](const Wallet& a, const Wallet& b) { return Only(a, b, &Wallet::gems, 10); }));
    paths.push_back(Advert(1, OneCapsulePayout));
    return paths;
}

TEST(ExactlyOnce, EveryRewardPathCreditsOnceAcrossLaunchesCutShortAtRandomFrames) {
    constexpr int kSeeds = 3;
    for (const Path& path : Paths()) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(path.name + ", seed " + std::to_string(seed));
            std::mt19937 rng(static_cast<unsigned>(seed * 7919 + static_cast<int>(path.name.size())));
            auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };
            OnceWorld w;
            w.Unlock(1, 7);
            w.Unlock(1, 8);
            w.store->WriteFloat("Lvl", 5);
            path.setUp(w);
            w.Launch(false);
            const Wallet start = w.Read();

            // Three launches cut short at a random frame of the play, each a kill that keeps
            // only what the store had flushed; batches end at random frames too.
            int kills = 0;
            int killAt = std::uniform_int_distribution<int>(20, 400)(rng);
            int frame = 0;
            for (; frame < 20000; ++frame) {
                if (kills < 3 && frame == killAt) {
                    w.Launch(true);
                    ++kills;
                    killAt = frame + std::uniform_int_distribution<int>(5, 500)(rng);
                }
                if (chance(0.1)) w.store->Flush();
                if (w.Started() && chance(0.6) && !w.TakeStep() && path.open(w, start)) path.start(w);
                w.Step();
                if (kills == 3 && w.Started() && !w.Busy() && !path.open(w, start)) break;
            }
            ASSERT_LT(frame, 20000) << "the play never settled";
            // Later launches, each played to its end with whatever they show taken. What the play
            // settled on is in the save by now, as the store's own delay would have put it there.
            w.store->Flush();
            for (int launch = 0; launch < 3; ++launch) {
                w.Launch(launch % 2 == 0);
                for (int i = 0; i < 600; ++i) {
                    if (w.Started()) w.TakeStep();
                    w.Step();
                }
            }
            EXPECT_EQ(path.once(start, w.Read()), "");
            EXPECT_FALSE(path.open(w, start)) << "the reward is still to be had";
        }
    }
}

// As it was found: doubled taps and a frayer's power points of the paid pass, taken on the main
// menu after a launch that handed them out again under the logo, paid again at every launch.
TEST(ExactlyOnce, APassRewardTakenAfterTheLogoIsNotPaidAgainAtTheNextLaunch) {
    for (int level : {0, 12}) {
        SCOPED_TRACE(level);
        OnceWorld w;
        w.Unlock(1, 2);
        w.store->WriteFloat("Lvl", 5);
        w.store->WriteInt("LvlRewardPass", 12);
        w.store->WriteInt("FrayPass0Gold", 1);
        w.Launch(false);
        w.SkipLogo();
        const Wallet start = w.Read();
        w.OpenPass();
        w.Step(2);
        w.Cell(level).ButtonReward(1);
        w.Launch(false);  // quit with the reward on screen
        for (int launch = 0; launch < 3; ++launch) {
            w.SkipLogo();
            for (int i = 0; i < 300 && w.TakeStep(); ++i) w.Step();
            w.Launch(false);
        }
        w.SkipLogo();
        EXPECT_FALSE(w.Busy());
        EXPECT_EQ(w.store->ReadInt("PassRewardPending"), 0);
        const Wallet end = w.Read();
        EXPECT_EQ(end.doubler - start.doubler, level == 0 ? 400 : 0);
        EXPECT_EQ(end.points - start.points, level == 12 ? 50 : 0);
    }
}

}  // namespace
