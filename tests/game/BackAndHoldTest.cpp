// Escape (a phone's back) closes what lies on top before it goes back a screen, and a finger held
// on the trophy and pass-coin buttons keeps buying, each repeat the purchase a tap makes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/Button.h"
#include "host/Runtime.h"
#include "platform/headless/Driver.h"
#include "scene/Scene.h"

namespace {

class Player {
public:
    explicit Player(const std::string& setup = "") {
        Run("set float StartGame 1\nset int Local 2\nset float Lvl 6\n" + setup + "wait 4");
    }
    void Run(const std::string& lines) {
        const auto result = d.Run(lines);
        ASSERT_TRUE(result.ok) << result;
    }
    std::string Q(const std::string& query) { return d.Query(query); }
    double Number(const std::string& query) { return std::stod(Q(query)); }

    platform::headless::Driver d{platform::headless::HeadlessOptions{}, game::BuildScene};
};

struct Layer {
    const char* name;
    const char* open;   // lines that open it from its screen
    const char* shown;  // the query that says it is open: 1 while open, 0 once closed
};

// Each layer on its screen: the first Escape closes it and keeps the screen, the second goes back.
TEST(BackKey, ClosesWhatLiesOnTopBeforeGoingBack) {
    const std::string cog = "press /Canvas/Shell/Магазин/НастройкиКнопка\nwait 1\n";
    const Layer layers[] = {
        {"settings", "", "f Setings.activ"},
        {"language panel", "press /Canvas/Overlays/Setings/Слайд/Окно/Язык/Выбрать\nframes 1",
         "f Setings.activLocalPanel"},
        {"content policy", "press Setings.polCont(0)\nframes 1", "f Setings.activPolitic"},
    };
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.name);
        Player p;
        p.Run("setf Navigation.NavigationInt 7\nframes 2\n" + cog + layer.open);
        EXPECT_NE(p.Q(layer.shown), "0");
        p.Run("key Escape down\nkey Escape up\nwait 1");
        EXPECT_EQ(p.Q(layer.shown), "0");
        EXPECT_EQ(p.Q("f Navigation.NavigationInt"), "7") << "the screen under it stays";
        if (std::string(layer.name) != "settings") {
            EXPECT_EQ(p.Q("f Setings.activ"), "2") << "the settings under the panel stay open";
            p.Run("key Escape down\nwait 1");
            EXPECT_EQ(p.Q("f Setings.activ"), "0");
        }
        p.Run("key Escape down\nframes 2");
        EXPECT_EQ(p.Q("f Navigation.NavigationInt"), "0");
    }
    // The language panel closed by Escape keeps the language.
    Player p;
    p.Run("setf Navigation.NavigationInt 7\nframes 2\n" + cog +
          "press /Canvas/Overlays/Setings/Слайд/Окно/Язык/Выбрать\nframes 1\nkey Escape down\nframes 1");
    EXPECT_EQ(p.Q("get int Local"), "2");
}

TEST(BackKey, ClosesThePassPanelsBeforeLeavingThePass) {
    const Layer panels[] = {
        {"purchase", "press FrayPassStadion.PanelBuyFrayPass(0)", "shown FrayPassStadion.PanelBuyFpObj"},
        {"skip", "press /Canvas/Shell/FrayPass/ПанельМонет/ButtonNextLvl", "shown FrayPassStadion.PanelNextLvlObj"},
        {"warning", "show FrayPassStadion.WarbingObj", "shown FrayPassStadion.WarbingObj"},
    };
    for (const Layer& panel : panels) {
        SCOPED_TRACE(panel.name);
        Player p;
        p.Run("press Game.PassBut\nwait 1\n" + std::string(panel.open) + "\nframes 1");
        ASSERT_EQ(p.Q(panel.shown), "1");
        p.Run("key Escape down\nframes 2");
        EXPECT_EQ(p.Q(panel.shown), "0");
        EXPECT_EQ(p.Q("f Navigation.NavigationInt"), "9");
        p.Run("key Escape down\nframes 2");
        EXPECT_EQ(p.Q("f Navigation.NavigationInt"), "0");
    }
}

// Nothing to close and nowhere to go back to: the first launch's name editor and the main menu.
TEST(BackKey, DoesNothingWithoutAWayOut) {
    Player first("set float StartGame 0\n");
    first.Run("key Escape down\nframes 2");
    EXPECT_EQ(first.Q("f Navigation.NavigationInt"), "5");
    Player menu;
    menu.Run("key Escape down\nframes 2");
    EXPECT_EQ(menu.Q("f Navigation.NavigationInt"), "0");
    EXPECT_EQ(menu.Q("f Setings.activ"), "0");
}

// The player's keys need no --dev-keys; the shortcuts that erase progress still do.
TEST(BackKey, PlayerKeysNeedNoDevKeysButTheShortcutsDo) {
    Player p("set float RealMani 77\n");
    p.Run("setf Navigation.NavigationInt 2\nframes 2\nkey Escape down\nframes 2");
    EXPECT_EQ(p.Q("f Navigation.NavigationInt"), "0");
    const auto result = p.d.Run("key Delete down\nframes 2\nkey Delete up");
    EXPECT_NE(result.output.find("NOTE"), std::string::npos) << result;
    EXPECT_EQ(p.Q("get float RealMani"), "77");
}

// Tokens spent by a finger held on the pass-coin button, second by second.
TEST(HoldRepeat, APassCoinHeldBuysFasterTheLongerItIsHeld) {
    Player p("set float RealJeton 100000\n");
    p.Run("press Game.PassBut\nwait 1");
    host::Runtime& runtime = *p.d.Host().Runtime();
    host::Button* button = runtime.Root().Find("Canvas/Shell/FrayPass/ПанельМонет/PassCoinAdd")->Get<host::Button>();
    ASSERT_NE(button, nullptr);

    // A short tap buys one coin, on release, however long the finger rested under the first repeat.
    p.Run("hold FrayPassStadion.PassCoinAdd 0.3");
    EXPECT_EQ(p.Q("get float RealJeton"), "99998");

    ASSERT_EQ(runtime.HoldButton(*button).result, host::Runtime::TapResult::Pressed);
    std::vector<double> perSecond;
    double before = p.Number("get float RealJeton");
    for (int second = 0; second < 4; ++second) {
        p.Run("wait 1");
        const double now = p.Number("get float RealJeton");
        perSecond.push_back((before - now) / 2);
        before = now;
    }
    runtime.Release();
    p.Run("frames 1");
    EXPECT_EQ(p.Number("get float RealJeton"), before) << "lifting the finger after repeats buys nothing more";
    EXPECT_GE(perSecond[0], 1) << perSecond[0] << " " << perSecond[1] << " " << perSecond[2] << " " << perSecond[3];
    EXPECT_LT(perSecond[0], perSecond[1]);
    EXPECT_LE(perSecond[1], perSecond[2]);
    EXPECT_NEAR(perSecond[3], 1 / host::HoldRepeat::kShortest, 1) << "the top rate";
    // Each repeat is a purchase: two tokens a coin, the coins toward the levels gained.
    const double coins = (100000 - 2 - before) / 2 + 1;
    const double levels = p.Number("get int LvlRewardPass");
    EXPECT_GE(levels, 2);
    EXPECT_LT(p.Number("get int PassCoin"), p.Number("get int PassCoinMax"));
    EXPECT_EQ(p.Q("get float RealJeton"), std::to_string(static_cast<int>(100000 - 2 * coins)));
}

// A hold on the trophy button and as many taps leave the same save: same trophies, rank and coins.
TEST(HoldRepeat, EachRepeatIsTheTrophyATapBuys) {
    const std::string open = "call FrayersID[Rage=1,FrayID=1].StatsFrays\nsetf Navigation.NavigationInt 4\nframes 2\n";
    Player held("set float RealMani 400\n");
    held.Run(open + "hold InforFrayers.BuiTrofei 6\nframes 2");
    const int bought = std::stoi(held.Q("get float НачалВоин_1Trofei"));
    ASSERT_GT(bought, 20);

    Player tapped("set float RealMani 400\n");
    tapped.Run(open);
    for (int i = 0; i < bought; ++i) tapped.Run("press InforFrayers.BuiTrofei\nframes 1");
    tapped.Run("frames 2");
    for (const char* key : {"get float RealMani", "get float НачалВоин_1Trofei", "get float НачалВоин_1Rang",
                            "get float НачалВоин_1LvlTrofei"})
        EXPECT_EQ(held.Q(key), tapped.Q(key)) << key;
}

}  // namespace
