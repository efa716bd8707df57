#include <gtest/gtest.h>

#include <limits>

#include "CharacterWorld.h"
#include "characters/TimeResurcesFray.h"
#include "host/NumberFormat.h"
#include "host/Text.h"
#include "profile/ProfilStation.h"

namespace {

using characters_test::CharacterWorld;
using game::TimeResurcesFray;

constexpr int kSecond = 60;  // frames of 1/60 s

// The main menu: no card runs there, so rates written into the store stay as written.
struct IncomeWorld : CharacterWorld {
    // The first frame brings the scene up; taking the log afterwards keeps start-up lines out of
    // the counts.
    IncomeWorld() {
        Frames(1);
        log.Take();
    }
    // Looked up on each call, so that no reference is held across a Restart.
    TimeResurcesFray& Income() { return Find<TimeResurcesFray>(); }
    std::vector<float>& Statistics() { return Find<game::ProfilStation>().StatiProgres; }
};

TEST(Income, FreshGameEarnsOnlyTokensFromTheFirstCharacter) {
    testing_support::SceneWorld w;
    w.Frames(3);  // the card writes its level-1 rate from its second frame
    TimeResurcesFray& income = w.Find<TimeResurcesFray>();
    EXPECT_FLOAT_EQ(income.Jeton, 0.1f);
    EXPECT_EQ(income.Mani, 0);
    EXPECT_EQ(income.Gem, 0);
    // Slot 0 is the token routine, 1 the coin routine and 2 the gem routine; a 1 means it has been
    // started.
    EXPECT_EQ(income.Activ, (std::vector<float>{1, 0, 0, 0}));
    EXPECT_EQ(income.JetonTex->text, "0.1");

    w.log.Take();
    const float before = w.store->ReadFloat("RealJeton");
    w.Frames(10 * kSecond);
    const std::vector<std::string> lines = w.log.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "h"), 10);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "m"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "g"), 0);
    // Ten credits of 0.1 / 60 come to about 0.0167 tokens.
    EXPECT_NEAR(w.store->ReadFloat("RealJeton") - before, 10 * 0.1 / 60, 1e-6);
}

TEST(Income, EachCurrencyCreditsASixtiethOfItsTotalPerSecond) {
    IncomeWorld w;
    w.Set("МифичВоин_1Man", 2.5f);
    w.Set("ЛегенВоин_2Gem", 0.3f);
    w.Set("ЛегенВоин_2Jet", 1.3f);
    w.Frames(1);  // the totals are read, the coin and gem routines start
    ASSERT_EQ(w.Income().Activ, (std::vector<float>{1, 1, 1, 0}));
    const float coins = w.Get("RealMani"), gems = w.Get("RealGems"), tokens = w.Get("RealJeton");
    // This must be a copy: Statistics returns the live list, and a reference would compare it with
    // itself.
    const std::vector<float> stats = w.Statistics();
    w.log.Take();

    w.Frames(kSecond);
    EXPECT_EQ(w.CountLog("m"), 1);
    EXPECT_NEAR(w.Get("RealMani") - coins, 2.5 / 60, 1e-6);
    EXPECT_NEAR(w.Get("RealGems") - gems, 0.3 / 60, 1e-6);
    EXPECT_NEAR(w.Get("RealJeton") - tokens, 1.4 / 60, 1e-6);  // with the first character's 0.1
    // The statistics keep another order than Activ: entry 4 follows coins, 5 gems and 6 tokens.
    EXPECT_NEAR(w.Statistics()[4] - stats[4], 2.5 / 60, 1e-6);
    EXPECT_NEAR(w.Statistics()[5] - stats[5], 0.3 / 60, 1e-6);
    EXPECT_NEAR(w.Statistics()[6] - stats[6], 1.4 / 60, 1e-6);
}

TEST(Income, CoinAndGemRoutinesStartAtATenthAndNeverStop) {
    IncomeWorld w;
    w.Set("НачалВоин_1Man", 0.09f);
    w.Frames(2 * kSecond);
    EXPECT_EQ(w.Income().Activ[1], 0) << "below a tenth no coin routine runs";
    EXPECT_EQ(w.CountLog("m"), 0);

    w.Set("НачалВоин_1Man", 0.1f);  // exactly one rate of a tenth passes
    w.Frames(1);
    EXPECT_EQ(w.Income().Activ[1], 1);
    w.Set("НачалВоин_1Man", 0);
    const float coins = w.Get("RealMani");
    // The routine still logs each second, but a credit of 0 / 60 leaves the balance exactly as it
    // was.
    w.Frames(3 * kSecond);
    EXPECT_EQ(w.CountLog("m"), 3) << "once started it keeps running with a total of 0";
    EXPECT_EQ(w.Get("RealMani"), coins);
}

TEST(Income, GemsAreSummedOverTheFirstCharacterAndTiersFourToSeven) {
    IncomeWorld w;
    // These three keys lie outside the gem sum. If even one were read, Gem would be at least 5 and
    // the gem routine would start.
    w.Set("РедкийВоин_1Gem", 5);
    w.Set("СверхВоин_5Gem", 5);
    w.Set("НачалВоин_2Gem", 5);
    w.Frames(1);
    EXPECT_EQ(w.Income().Gem, 0);
    EXPECT_EQ(w.Income().Activ[2], 0);
    w.Set("НачалВоин_1Gem", 0.1f);
    w.Set("ЭпикВоин_1Gem", 0.2f);
    w.Set("ХромВоин_4Gem", 0.5f);
    w.Frames(1);
    // 0.1 + 0.2 + 0.5, with none of the three fives above.
    EXPECT_FLOAT_EQ(w.Income().Gem, 0.8f);
    EXPECT_EQ(w.Income().Activ[2], 1);
}

TEST(Income, TotalsAreFloatSumsShownToTheHundredth) {
    IncomeWorld w;
    w.Set("РедкийВоин_1Jet", 0.2f);  // with the first character's 0.1
    w.Frames(1);
    EXPECT_EQ(w.Income().Jeton, 0.1f + 0.2f);
    EXPECT_GT(static_cast<double>(w.Income().Jeton), 0.3) << "slightly above 0.3";
    EXPECT_EQ(w.Income().JetonTex->text, "0.3");
    EXPECT_EQ(w.Income().ManiTex->text, "0");

    // Eight frayers earning a tenth of a gem each: the float total drifts to 0.80000007.
    for (const char* key : {"НачалВоин_1Gem", "МифичВоин_1Gem", "МифичВоин_2Gem", "МифичВоин_3Gem", "МифичВоин_4Gem",
                            "МифичВоин_5Gem", "МифичВоин_6Gem", "ЛегенВоин_1Gem"})
        w.Set(key, 0.1f);
    w.Frames(1);
    ASSERT_EQ(host::FormatGeneral(w.Income().Gem), "0.8000001");
    EXPECT_EQ(w.Income().GemTex->text, "0.8");
}

// A new rate counts from the next credit, on any screen, without restarting the routine.
TEST(Income, KeepsFlowingOnEveryScreenWithTheCurrentTotal) {
    IncomeWorld w;
    w.Go(game::kProfile);
    w.Set("МифичВоин_3Man", 6);
    w.Frames(1);
    float coins = w.Get("RealMani");
    w.Frames(kSecond);
    // A total of 6 pays 6 / 60 = 0.1 a second; after the change to 12 below, the same routine pays
    // 0.2.
    EXPECT_NEAR(w.Get("RealMani") - coins, 0.1, 1e-6);

    w.Go(game::kStore);
    w.Set("МифичВоин_3Man", 12);
    w.Frames(1);
    coins = w.Get("RealMani");
    w.Frames(kSecond);
    EXPECT_NEAR(w.Get("RealMani") - coins, 0.2, 1e-6);
}

TEST(Income, AnUpgradeRaisesTheIncomeThroughTheCard) {
    IncomeWorld w;
    w.Own(3, 1, 1);
    // Enough for the step from level 1 to 2, which takes 20 power points and 20 coins.
    w.Set(CharacterWorld::Key(3, 1, "RealOpet"), 20);
    w.Set("RealMani", 100);
    w.Open(3, 1);
    w.Frames(2);
    EXPECT_FLOAT_EQ(w.Income().Mani, 0.1f);
    ASSERT_TRUE(w.Tap(w.Detail().OpetButton));
    w.Frames(3);  // the card reads the level, then writes its rates, then the totals pick them up
    EXPECT_FLOAT_EQ(w.Income().Mani, 0.2f);
    // The first character's 0.1 plus the 0.5 of the upgraded one, which earned 0.4 at level 1.
    EXPECT_FLOAT_EQ(w.Income().Jeton, 0.1f + 0.5f);
}

// One rate spoilt in the save must not spoil the wallet with it; the income comes back with good
// rates.
TEST(Income, ARateThatIsNoGoodNumberCreditsNothing) {
    // Three different ways to be bad: NaN fails every ordered comparison, infinity passes any
    // lower bound, and -1e30 is finite but would wipe out the balance.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1e30f}) {
        SCOPED_TRACE(bad);
        IncomeWorld w;
        w.Set("RealJeton", 50);
        w.Set("RealMani", 50);
        w.Set("RealGems", 50);
        w.Set("МифичВоин_3Man", 6);
        w.Set("МифичВоин_3Gem", 6);
        w.Frames(1);  // the coin and gem routines start
        for (const char* rate : {"ЛегенВоин_2Jet", "ЛегенВоин_2Man", "ЛегенВоин_2Gem"}) w.Set(rate, bad);
        const std::vector<float> stats = w.Statistics();
        w.Frames(3 * kSecond);
        EXPECT_EQ(w.CountLog("h"), 3) << "the routines keep running";
        // The good rates of 6 would have paid 0.1 a second. One bad rate holds back the whole
        // total of its currency, so the balances stay at exactly 50.
        for (const char* currency : {"RealJeton", "RealMani", "RealGems"}) EXPECT_EQ(w.Get(currency), 50) << currency;
        EXPECT_EQ(w.Statistics(), stats);

        for (const char* rate : {"ЛегенВоин_2Jet", "ЛегенВоин_2Man", "ЛегенВоин_2Gem"}) w.Set(rate, 0);
        // The extra frame lets the totals read the repaired rates, leaving a full second for one
        // credit: 50 + 6 / 60 = 50.1 coins.
        w.Frames(kSecond + 1);
        EXPECT_NEAR(w.Get("RealMani"), 50.1, 1e-4);
        EXPECT_NEAR(w.Get("RealJeton"), 50 + 0.1 / 60, 1e-4);
    }
}

TEST(Income, StartsAgainAfterARestart) {
    IncomeWorld w;
    w.Set("МифичВоин_1Man", 3);
    w.Frames(kSecond);
    w.Restart();
    w.Frames(2);
    // The routines are started anew from the saved rates: tokens from the first character, coins
    // from the rate of 3, and no gems.
    EXPECT_EQ(w.Income().Activ, (std::vector<float>{1, 1, 0, 0}));
    w.log.Take();
    const float coins = w.Get("RealMani");
    w.Frames(kSecond);
    EXPECT_EQ(w.CountLog("m"), 1);
    EXPECT_NEAR(w.Get("RealMani") - coins, 0.05, 1e-6);
}

// The totals are summed again only after the store changed, or after someone set them: a rate
// written, erased or wiped, and a total overwritten, each shows in the next frame.
TEST(Income, TotalsFollowEveryChangeOfTheRates) {
    IncomeWorld w;
    w.Frames(1);
    const float first = w.Income().Jeton;
    w.Set("РедкийВоин_1Jet", 0.5f);
    w.Frames(1);
    EXPECT_EQ(w.Income().Jeton, first + 0.5f);
    w.Income().Jeton = 99;
    w.Frames(1);
    EXPECT_EQ(w.Income().Jeton, first + 0.5f) << "summed again over a total set from outside";
    w.store->Erase("РедкийВоин_1Jet");
    w.Frames(1);
    EXPECT_EQ(w.Income().Jeton, first);
    w.store->EraseAll();
    w.Frames(1);
    EXPECT_EQ(w.Income().JetonTex->text, "0") << "wiped";
}

}  // namespace
