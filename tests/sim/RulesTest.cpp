// The player model's rules: what it does next for what it sees, and what a profile file may say.
#include <gtest/gtest.h>

#include <string>

#include "sim/Player.h"

namespace {

using sim::Act;
using sim::ActKind;
using sim::Profile;
using sim::View;

// The base profile of the tests below. The check is an EXPECT because an ASSERT cannot be used in
// a function that returns a value, so after a failure the test goes on with whatever p holds.
Profile Steady() {
    Profile p;
    EXPECT_TRUE(sim::BuiltInProfile("steady", p));
    return p;
}

// Someone who can afford everything at once: the order of the rules decides.
View Rich() {
    // Fields not set here keep View's defaults, and the rows switch on what they need, such as
    // roadReady or adFree. 5000 coins cover both the upgrade at 290 and trophies at 10, so only
    // the profile's order chooses between them.
    View v;
    v.tokens = 1000;
    v.coins = 5000;
    v.gems = 500;
    v.passOpen = true;
    v.passLevel = 10;
    v.passCoinsToLevel = 40;
    v.upgradeTier = 2, v.upgradeNumber = 3, v.upgradePrice = 290;
    v.trophyTier = 1, v.trophyNumber = 4, v.trophyPrice = 10;
    return v;
}

// One rule: profile and view edit a fresh Steady and Rich before the decision. They are plain
// function pointers, so the lambdas in the table must not capture anything.
struct Case {
    const char* name;
    void (*profile)(Profile&);
    void (*view)(View&);
    // After the kind come tier and number, then the count of trophies. An advertisement or pass
    // cell puts its index in the first place, and pass coins use only the last, for the amount.
    // Fields left out take Act's defaults and are compared too.
    Act expected;
};

// The rows run from collected rewards through coins and gems to tokens, and the token rows empty
// the coin and gem lists so that those do not answer first. A pass coin costs 2 tokens: 170 tokens
// give 85, while 60 give 30, short of the 40 to the next level, so nothing is bought. The pass has
// its share at 300 of 900 tokens, a third, and lacks it at 100 of 700, a seventh.
const Case kCases[] = {
    {"road reward first", [](Profile&) {}, [](View& v) { v.roadReady = true; }, {ActKind::Road}},
    {"road left alone",
     [](Profile& p) { p.collectRoad = false; },
     [](View& v) { v.roadReady = true; },
     {ActKind::Upgrade, 2, 3}},
    {"a free advertisement",
     [](Profile& p) { p.watchAds = true; },
     [](View& v) { v.adFree[1] = true; },
     {ActKind::Ad, 1}},
    {"advertisements not watched", [](Profile&) {}, [](View& v) { v.adFree[0] = true; }, {ActKind::Upgrade, 2, 3}},
    {"a pass reward", [](Profile&) {}, [](View& v) { v.passCell = 7; }, {ActKind::PassCell, 7}},
    {"the season ends when all is taken",
     [](Profile&) {},
     [](View& v) { v.passDone = true; },
     {ActKind::PassNextSeason}},
    {"coins: upgrades before trophies", [](Profile&) {}, [](View&) {}, {ActKind::Upgrade, 2, 3}},
    {"coins: trophies first when listed first",
     [](Profile& p) {
         // Both sinks can be paid, so swapping the list swaps the answer. The count of 20 is a
         // limit on one act, since 5000 coins at 10 would pay for far more.
         p.coins = {sim::CoinSink::Trophies, sim::CoinSink::Upgrades};
     },
     [](View&) {},
     {ActKind::Trophies, 1, 4, 20}},
    // The button takes taps while the coins are above the price: 50 coins buy 4 at 10.
    {"trophies stop above the price",
     [](Profile& p) { p.coins = {sim::CoinSink::Trophies}; },
     [](View& v) { v.coins = 50; },
     {ActKind::Trophies, 1, 4, 4}},
    {"the reserve is kept",
     [](Profile& p) { p.coins = {sim::CoinSink::Trophies}, p.coinReserve = 25; },
     [](View& v) { v.coins = 50; },
     {ActKind::Trophies, 1, 4, 2}},
    // An upgrade short of coins keeps them from the trophies: the player saves up for it.
    {"an upgrade short of coins holds them", [](Profile&) {}, [](View& v) { v.coins = 200; }, {ActKind::GoldPass}},
    {"the reserve is for upgrades",
     [](Profile& p) { p.coinReserve = 1000; },
     [](View& v) { v.coins = 300; },
     {ActKind::Upgrade, 2, 3}},
    {"a failed upgrade waits",
     [](Profile&) {},
     [](View& v) { v.blocked = 1u << static_cast<unsigned>(ActKind::Upgrade); },
     {ActKind::Trophies, 1, 4, 20}},
    {"gem packs, the largest paid",
     [](Profile& p) { p.coins = {sim::CoinSink::Gems}; },
     [](View& v) { v.coins = 700; },
     {ActKind::GemPack, 1}},
    {"gems: the paid pass", [](Profile& p) { p.coins.clear(); }, [](View&) {}, {ActKind::GoldPass}},
    {"gems: saved for the paid pass",
     [](Profile& p) { p.coins.clear(), p.passShare = 0; },
     [](View& v) { v.gems = 160; },
     {ActKind::Box}},
    {"gems: a mega box without the pass open",
     [](Profile& p) { p.coins.clear(); },
     [](View& v) { v.gems = 160, v.passOpen = false; },
     {ActKind::MegaBox}},
    {"gems: a mega box once the pass is owned",
     [](Profile& p) { p.coins.clear(); },
     [](View& v) { v.passGold = true; },
     {ActKind::MegaBox}},
    {"gems: pass levels",
     [](Profile& p) { p.coins.clear(), p.gems = {sim::GemSink::PassLevels}; },
     [](View& v) { v.gems = 30; },
     {ActKind::PassLevel}},
    {"tokens: pass coins up to the next level",
     [](Profile& p) { p.coins.clear(), p.gems.clear(); },
     [](View&) {},
     {ActKind::PassCoins, 0, 0, 40}},
    // In batches of the rest of the level or a box's worth (75 coins), as far as the tokens go.
    {"tokens: pass coins as far as the tokens go",
     [](Profile& p) { p.coins.clear(), p.gems.clear(); },
     [](View& v) { v.tokens = 170, v.passCoinsToLevel = 100; },
     {ActKind::PassCoins, 0, 0, 85}},
    {"tokens: too few for a batch of pass coins",
     [](Profile& p) { p.coins.clear(), p.gems.clear(); },
     [](View& v) { v.tokens = 60; },
     {}},
    {"tokens: a box once the pass has its share",
     [](Profile& p) { p.coins.clear(), p.gems.clear(); },
     [](View& v) { v.tokensOnPass = 300, v.tokensOnBoxes = 600; },
     {ActKind::Box}},
    {"tokens: the pass short of its share",
     [](Profile& p) { p.coins.clear(), p.gems.clear(); },
     [](View& v) { v.tokensOnPass = 100, v.tokensOnBoxes = 600; },
     {ActKind::PassCoins, 0, 0, 40}},
    {"tokens: boxes only",
     [](Profile& p) { p.coins.clear(), p.gems.clear(), p.passShare = 0; },
     [](View&) {},
     {ActKind::Box}},
    {"star tokens: a big box",
     [](Profile& p) { p.coins.clear(), p.gems.clear(), p.passShare = 0; },
     [](View& v) { v.tokens = 10, v.starTokens = 4; },
     {ActKind::BigBox}},
    {"nothing to pay for", [](Profile&) {}, [](View& v) { v = View{}, v.tokens = 100, v.coins = 10, v.gems = 20; }, {}},
};

TEST(SimRules, TheNextActFollowsTheProfile) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Profile p = Steady();
        c.profile(p);
        View v = Rich();
        c.view(v);
        const Act act = sim::Decide(p, v);
        EXPECT_EQ(static_cast<int>(act.kind), static_cast<int>(c.expected.kind));
        EXPECT_EQ(act, c.expected);
    }
}

TEST(SimRules, ThePickGoesWhereTheRuleSays) {
    using sim::PickRule;
    // Level 1 needs 20 points for level 2, level 3 needs 50, level 9 is past the bought levels.
    const std::vector<sim::PickCandidate> cards = {
        {1, 2, 3, 45},  // 5 short
        {1, 4, 1, 2},   // the lowest level, 18 short
        {2, 1, 1, 25},  // level 1 too, but further along; can already upgrade
        {5, 3, 9, 0},   // past the bought levels
        {5, 1, 4, 10},  // 70 short
    };
    // expected is an index into the row's own cards, not into the full list above, and -1 when
    // there are no candidates.
    struct PickCase {
        PickRule rule;
        std::vector<sim::PickCandidate> cards;
        int expected;
    };
    // LowestLevel meets level 1 at 1 and 2 and takes the card with 2 points over the one with 25.
    // NearestUpgrade takes 0, which is 5 points short, although 2 could upgrade at once: a ready
    // card counts only when none is short. HighestTier finds tier 5 at 3 and 4 and passes over 3,
    // whose level is past the bought ones. That card is still picked when it stands alone.
    const PickCase cases[] = {
        {PickRule::LowestLevel, cards, 1},
        {PickRule::NearestUpgrade, cards, 0},
        {PickRule::HighestTier, cards, 4},
        {PickRule::NearestUpgrade, {cards[2], cards[3]}, 0},  // nobody short: the one ready first
        {PickRule::NearestUpgrade, {cards[3]}, 0},
        {PickRule::LowestLevel, {}, -1},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        EXPECT_EQ(sim::ChoosePick(c.rule, c.cards), c.expected);
    }
}

TEST(SimRules, AProfileFileSaysTheRules) {
    Profile p = Steady();
    std::string error;
    ASSERT_TRUE(sim::ParseProfile(R"({"tapsPerSecond": 2.5, "coins": "gems, trophies", "gems": "none",
        "pick": "highestTier", "watchAds": true, "skipAds": 0.5, "passShare": 0})",
                                  p, error))
        << error;
    EXPECT_EQ(p.tapsPerSecond, 2.5f);
    EXPECT_EQ(p.coins, (std::vector<sim::CoinSink>{sim::CoinSink::Gems, sim::CoinSink::Trophies}));
    EXPECT_TRUE(p.gems.empty());
    EXPECT_EQ(p.pick, sim::PickRule::HighestTier);
    EXPECT_TRUE(p.watchAds);
    EXPECT_EQ(p.skipAds, 0.5f);
    EXPECT_TRUE(p.collectPass) << "what the file leaves out stays";

    // Refused are an unknown key, a rate above its range, an unknown sink, a sink named twice, an
    // unknown rule, a number for a bool, a negative share and a number for a list.
    for (const char* bad :
         {R"({"tapRate": 3})", R"({"tapsPerSecond": 31})", R"({"coins": "gold"})", R"({"coins": "trophies,trophies"})",
          R"({"pick": "random"})", R"({"watchAds": 1})", R"({"skipAds": -0.1})", R"({"coins": 3})"}) {
        SCOPED_TRACE(bad);
        Profile q = Steady();
        // Cleared so that a message left from the row before cannot satisfy the last check.
        error.clear();
        EXPECT_FALSE(sim::ParseProfile(bad, q, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(SimRules, TheBuiltInProfilesPlayDifferently) {
    Profile steady, casual, ads, none;
    ASSERT_TRUE(sim::BuiltInProfile("steady", steady));
    ASSERT_TRUE(sim::BuiltInProfile("casual", casual));
    ASSERT_TRUE(sim::BuiltInProfile("ads", ads));
    EXPECT_FALSE(sim::BuiltInProfile("lucky", none));
    View v = Rich();
    v.adFree[2] = true;
    EXPECT_EQ(sim::Decide(ads, v), (Act{ActKind::Ad, 2}));
    EXPECT_EQ(sim::Decide(steady, v), (Act{ActKind::Upgrade, 2, 3}));
    // With no coins to spend and 100 gems: steady saves them for the paid pass and buys pass
    // coins; casual buys a mega box.
    v.coins = 0;
    // The table shows steady still saving at 160 gems, so 100 cannot buy the paid pass either. It
    // turns to tokens and pays 80 of its 1000 for the 40 pass coins to the next level. The free
    // advertisement is still set, and neither profile takes it.
    v.gems = 100;
    EXPECT_EQ(sim::Decide(steady, v), (Act{ActKind::PassCoins, 0, 0, 40}));
    EXPECT_EQ(sim::Decide(casual, v), (Act{ActKind::MegaBox}));
}

}  // namespace
