// A box cut short by a quit or a kill at any step of its opening is resumed by the next launch:
// the player never pays for nothing and is never given anything twice. A kill loses what was not
// yet flushed (up to a second of play); a quit flushes first. Either way, once the resumed opening
// ends, the save holds exactly one opening's worth: the price once, the experience once, the coins
// once, one card's worth of points per card shown, one character for a character card.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "box/BoxWorld.h"
#include "characters/TimeResurcesFray.h"
#include "scene/Scene.h"
#include "shop/AdRewards.h"
#include "shop/Store.h"
#include "trophy/RewardTrofei.h"
#include "trophy/RoadWorld.h"

namespace {

using box_testing::BoxWorld;

enum class Cut { Quit, Kill };

// What a save holds that an opening changes.
struct Holdings {
    float paid = 0;  // the currency the box is bought with
    float coins = 0, experience = 0, coinsEarned = 0, finished = 0;
    int recorded = 0;  // entries of the luck history
    std::map<std::string, float> lifetimes;
    std::set<std::string> unlocked, starred;
};

const char* PaidWith(int kind) { return kind == 1 ? "RealJeton" : kind == 2 ? "RealStarJeton" : "RealGems"; }

Holdings Hold(BoxWorld& w, int kind) {
    Holdings h;
    h.paid = w.F(PaidWith(kind));
    h.coins = w.F("RealMani");
    h.experience = w.F("Opet");
    h.coinsEarned = w.F("Statistika_5");
    h.finished = static_cast<float>(w.store->ReadInt("AdFullImageBox"));
    h.recorded = w.store->ReadInt("LuckLogNext");
    for (const std::string& key : game::RosterKeys()) {
        h.lifetimes[key] = w.F(key + "MAXopet");
        if (w.store->ReadInt(key + "Activate") == 1) h.unlocked.insert(key);
        if (w.F(key + "Lvl") == 10) h.starred.insert(key);
    }
    return h;
}

game::Store& Tile(BoxWorld& w, int kind) {
    const float tips = kind == 1 ? 1 : kind == 2 ? 2 : 4;
    for (host::Behaviour* b : w.runtime->Behaviours())
        if (auto* tile = dynamic_cast<game::Store*>(b); tile && !tile->AdBool && tile->Tips == tips) return *tile;
    throw std::logic_error("no tile");
}

// The timed income would blur every currency's count; it has its own tests.
void NoIncome(BoxWorld& w) { w.Find<game::TimeResurcesFray>().enabled = false; }

// A new launch. A kill drops whatever the store had not handed to its backend yet.
void Relaunch(BoxWorld& w, Cut cut, int outcome) {
    if (cut == Cut::Quit) {
        w.Restart();
    } else {
        w.runtime.reset();
        w.store = std::make_unique<host::PrefStore>(&w.backend, &w.log);
        w.runtime = w.MakeRuntime();
        game::BuildScene(*w.runtime);
        w.Bind();
    }
    NoIncome(w);
    // The chances' weight that makes the outcome certain lives in a field, not in the save.
    w.ForceOutcome(outcome);
}

struct Case {
    const char* name;
    int kind, outcome, eligible;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Enough to buy every kind, `eligible` characters that take points, and for a star power four
// waiting for theirs (they take no more points, so they do not count as eligible).
void Shape(BoxWorld& w, const Case& c) {
    NoIncome(w);
    w.store->WriteFloat("RealJeton", 100000);
    w.store->WriteFloat("RealStarJeton", 1000);
    w.store->WriteFloat("RealGems", 100000);
    for (int n = 2; n <= c.eligible; ++n) w.Unlock(1, n);
    for (int n = 1; n <= (c.outcome == 7 ? 4 : 0); ++n) {
        w.Unlock(6, n, 1410);
        w.store->WriteFloat(BoxWorld::Key(6, n, "Star"), 1);
        w.store->WriteFloat(BoxWorld::Key(6, n, "Lvl"), 9);
    }
    w.ForceOutcome(c.outcome);
    w.Step(2);
    w.store->Flush();  // the shaped collection is on the "disk" before anything is cut
}

// One purchase played to its end, tapping as fast as the game lets through, with the launch cut
// after `cutAfter` frames (none when negative). Frames at which the state changed are collected.
struct Played {
    bool ended = false;
    float summaryPoints = 0;  // the power points the summary's cards showed
    std::vector<int> changes;
};

Played BuyAndPlay(BoxWorld& w, int kind, int outcome, int cutAfter, Cut cut) {
    Played out;
    Tile(w, kind).RefordActiv("");
    std::string last;
    for (int frame = 0; frame < 8000; ++frame) {
        if (frame == cutAfter) Relaunch(w, cut, outcome);
        if (w.box->OpBox == 0 && frame > cutAfter && frame > 0) {
            out.ended = true;
            break;
        }
        w.Tap();
        w.Step();
        if (const std::string state = w.State(); state != last) {
            out.changes.push_back(frame);
            last = state;
        }
        if (w.box->Taps == 0 && w.box->OpBox != 0) {
            out.summaryPoints = 0;
            for (size_t i = 0; i < 7; ++i)
                if (w.box->OpFinal[i]->activeSelf()) out.summaryPoints += w.box->Pointos[i];
        }
    }
    return out;
}

void CheckOneOpening(BoxWorld& w, const Case& c, const Holdings& before, const Played& played) {
    const Holdings after = Hold(w, c.kind);
    const float price = Tile(w, c.kind).price;
    const float experience[] = {0, 1, 3, 10};
    ASSERT_TRUE(played.ended) << "the opening came to an end";
    if (before.paid - after.paid < price / 2) {
        // Killed before the purchase reached the save: nothing paid, nothing given.
        EXPECT_EQ(after.experience, before.experience);
        EXPECT_EQ(after.coins, before.coins);
        EXPECT_EQ(after.unlocked, before.unlocked);
        EXPECT_EQ(after.lifetimes, before.lifetimes);
        EXPECT_EQ(after.finished, before.finished);
        EXPECT_EQ(after.recorded, before.recorded) << "nothing opened, nothing recorded";
        return;
    }
    EXPECT_NEAR(before.paid - after.paid, price, 0.5f) << "paid once";
    EXPECT_EQ(after.finished, before.finished + 1) << "finished once";
    EXPECT_EQ(after.experience - before.experience, experience[c.kind]) << "experience once";
    const float gold = after.coins - before.coins;
    EXPECT_EQ(after.coinsEarned - before.coinsEarned, gold) << "the coins counted once and taken over once";
    EXPECT_GE(gold, c.kind == 1 ? 10 : c.kind == 2 ? 35 : 86);

    float given = 0;
    for (const auto& [key, lifetime] : after.lifetimes) given += lifetime - before.lifetimes.at(key);
    EXPECT_EQ(given, played.summaryPoints) << "each card's points given once, and only those";
    if (c.outcome == 1) {
        EXPECT_GT(given, 0);
    }
    const bool character = c.outcome >= 2 && c.outcome <= 6;

    // The luck history holds the opening once, as it really went, however often it was cut.
    ASSERT_EQ(after.recorded, before.recorded + 1) << "recorded once";
    const std::vector<game::Opening> history = game::luck::Recent(*w.store);
    ASSERT_FALSE(history.empty());
    const game::Opening& entry = history.back();
    EXPECT_EQ(entry.kind, c.kind);
    EXPECT_EQ(entry.from, game::BoxSource::Store);
    EXPECT_EQ(entry.outcome, c.outcome);
    EXPECT_EQ(entry.amount, gold);
    float recordedPoints = 0;
    for (const game::OpeningGift& gift : entry.gifts) recordedPoints += gift.points;
    EXPECT_EQ(recordedPoints, given) << "the gifts as given";
    EXPECT_GT(entry.chances[static_cast<size_t>(c.outcome - 1)], 0) << "the chances the roll faced";
    EXPECT_EQ(after.unlocked.size() - before.unlocked.size(), character ? 1u : 0u) << "one character";
    EXPECT_EQ(after.starred.size() - before.starred.size(), c.outcome == 7 ? 1u : 0u) << "one star power";
}

class Resume : public testing::TestWithParam<Case> {};

TEST_P(Resume, ACutAtAnyStepOfAnOpeningGivesItsRewardsExactlyOnce) {
    const Case& c = GetParam();
    // An opening played through once shows where its steps change.
    std::vector<int> changes;
    {
        BoxWorld w;
        Shape(w, c);
        const Holdings before = Hold(w, c.kind);
        const Played played = BuyAndPlay(w, c.kind, c.outcome, -1, Cut::Quit);
        CheckOneOpening(w, c, before, played);
        changes = played.changes;
    }
    ASSERT_GE(changes.size(), 4u);
    // A quit as each step begins; a kill a few frames into it (in the middle of a count), which
    // also loses the frames since the last flush.
    for (Cut cut : {Cut::Quit, Cut::Kill}) {
        for (int change : changes) {
            const int at = cut == Cut::Quit ? change : change + 3;
            SCOPED_TRACE(testing::Message() << (cut == Cut::Quit ? "quit" : "kill") << " after frame " << at);
            BoxWorld w;
            Shape(w, c);
            const Holdings before = Hold(w, c.kind);
            const Played played = BuyAndPlay(w, c.kind, c.outcome, at, cut);
            CheckOneOpening(w, c, before, played);
            if (testing::Test::HasFailure()) return;
        }
    }
}

// A capsule from a watched advertisement, cut at each of its steps: after the next launch it pays
// one of its outcomes, once: coins, gems, doubled taps, a power point pick, or a box that opens.
TEST(Resume, ACapsuleCutAtAnyStepPaysOneOutcomeOnce) {
    int resumedClosed = 0, resumedResult = 0;
    for (int seed = 1; seed <= 4; ++seed) {
        for (Cut cut : {Cut::Quit, Cut::Kill}) {
            for (int at : {1, 4, 30, 40, 60, 75, 90}) {  // 30: the frame after the capsule opens, at its result
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << (cut == Cut::Quit ? ", quit" : ", kill") << " after frame " << at);
                BoxWorld w;
                w.random.Seed(static_cast<uint64_t>(seed));
                NoIncome(w);
                w.store->Flush();
                const float coins = w.F("RealMani"), gems = w.F("RealGems"), doubler = w.F("2xJeton");
                const int finished = w.store->ReadInt("AdFullImageBox");
                w.Find<game::AdRewards>().idAds[0] = 3;  // the advertisement of the first slot has finished
                bool picked = false;
                for (int frame = 0; frame < 4000; ++frame) {
                    if (frame == at) {
                        Relaunch(w, cut, 1);
                        w.Step();
                        resumedClosed += w.box->OpBox == 4 && w.box->Taps == 2;
                        resumedResult += w.box->OpBox == 4 && w.box->Taps == 1;
                    }
                    w.Tap();
                    w.Step();
                    const game::RewardTrofei& road = w.Find<game::RewardTrofei>();
                    picked = picked || (road.SobytiePoit == 1 && road.Capsul == 1);
                    if (frame > at && w.box->OpBox == 0) break;
                }
                ASSERT_EQ(w.box->OpBox, 0) << "the capsule and what it gave came to an end";
                const bool box = w.store->ReadInt("AdFullImageBox") == finished + 1;
                const int outcomes = box + (!box && w.F("RealMani") > coins) + (w.F("RealGems") > gems) +
                                     (w.F("2xJeton") > doubler) + picked;
                const bool lostToTheKill = cut == Cut::Kill && outcomes == 0 && !w.store->Contains("OpenBoxKind");
                EXPECT_TRUE(outcomes == 1 || lostToTheKill) << outcomes << " outcomes";
                if (!box && w.F("RealMani") > coins) {
                    EXPECT_GE(w.F("RealMani") - coins, 60);
                    EXPECT_LE(w.F("RealMani") - coins, 200);
                }
            }
        }
    }
    EXPECT_GT(resumedClosed, 0);
    EXPECT_GT(resumedResult, 0);
}

// The trophy road's box, cut short: the resumed box moves the road on once when it ends, and the
// road neither hands the box out again nor counts it twice.
TEST(Resume, ARoadBoxCutShortMovesTheRoadOnOnce) {
    for (int at : {1, 15, 30, 45, 60, 70}) {
        SCOPED_TRACE(testing::Message() << "quit after frame " << at);
        road_testing::RoadWorld w;
        NoIncome(w);
        w.SetTrophies(5);  // the first level's reward is a box
        const float level = w.F("LvlReawerd");
        ASSERT_TRUE(w.PressCollect());
        for (int frame = 0; frame < at; ++frame) {
            w.Tap();
            w.Step();
        }
        ASSERT_NE(w.box->OpBox, 0) << "still opening when cut";
        w.Restart();
        NoIncome(w);
        w.Step();
        // Cut before the box reached the save: the road has not moved, and hands it out again.
        if (w.box->OpBox == 0) {
            EXPECT_EQ(w.F("LvlReawerd"), level);
            ASSERT_TRUE(w.PressCollect());
            w.Step(2);
        }
        for (int frame = 0; frame < 3000 && w.box->OpBox != 0; ++frame) {
            w.Tap();
            w.Step();
        }
        w.Step(5);
        EXPECT_EQ(w.box->OpBox, 0);
        EXPECT_EQ(w.F("LvlReawerd"), level + 1);
        EXPECT_EQ(w.F("Statistika_1"), 1) << "one box opened";
        EXPECT_EQ(w.store->ReadInt("AdFullImageBox"), 1);
        EXPECT_EQ(w.road->Activ, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Resume,
                         testing::Values(Case{"BoxPoints", 1, 1, 2}, Case{"BoxCharacter", 1, 3, 2},
                                         Case{"BigBoxPointsThenCharacter", 2, 5, 3}, Case{"MegaBoxPoints", 3, 1, 7},
                                         Case{"MegaBoxPointsThenStar", 3, 7, 3}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
