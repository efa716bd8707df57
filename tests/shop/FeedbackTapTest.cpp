// Feedback where a tap did nothing before: a price the player cannot pay shakes and says so, an
// advertisement closed early says why nothing was paid, a counted pick continues with a tap.
#include <string>

#include <gtest/gtest.h>

#include "host/Node.h"
#include "host/Runtime.h"
#include "platform/headless/Driver.h"
#include "scene/Scene.h"

namespace {

class Buyer {
public:
    explicit Buyer(const std::string& setup) {
        Run("set float StartGame 1\nset int Local 2\nset float Lvl 6\n" + setup + "wait 4");
    }
    void Run(const std::string& lines) {
        const auto result = d.Run(lines);
        ASSERT_TRUE(result.ok) << result;
    }
    std::string Q(const std::string& query) { return d.Query(query); }
    float X(const std::string& path) { return d.Host().Runtime()->Root().Find(path)->localPosition().x; }

    platform::headless::Driver d{platform::headless::HeadlessOptions{}, game::BuildScene};
};

struct Price {
    const char* name;
    const char* open;   // lines that bring the price on screen
    const char* press;  // the tap on it
    const char* node;   // what shakes
    const char* rich;   // a setup that can pay it
};

TEST(PriceFeedback, APriceThePlayerCannotPayShakesAndSaysSo) {
    const std::string detail = "call FrayersID[Rage=1,FrayID=1].StatsFrays\nsetf Navigation.NavigationInt 4\nframes 2";
    const Price prices[] = {
        {"mega box", "setf Navigation.NavigationInt 7\nframes 2\nscroll Store[Tips=4]",
         "press Store[Tips=4].RefordActiv", "Canvas/Shell/Магазин/Витрина/Content/Мегаящик/Цена",
         "set float RealGems 100\n"},
        {"pass coin", "press Game.PassBut\nwait 1", "press FrayPassStadion.PassCoinAdd",
         "Canvas/Shell/FrayPass/ПанельМонет/PassCoinAdd", "set float RealJeton 10\n"},
        {"trophy", detail.c_str(), "press InforFrayers.BuiTrofei",
         "Canvas/Shell/ИнформацияВоина/Панель/ButtTrofeiObject", "set float RealMani 100\n"},
    };
    for (const Price& price : prices) {
        SCOPED_TRACE(price.name);
        Buyer poor("set float RealGems 0\nset float RealJeton 0\nset float RealMani 0\n");
        poor.Run(price.open);
        const float rest = poor.X(price.node);
        poor.Q("sounds");
        poor.d.Run(price.press);  // a NOTE for the detail's button, which cannot be pressed
        poor.Run("frames 6");
        EXPECT_NE(poor.Q("sounds").find("CantAfford"), std::string::npos);
        EXPECT_NE(poor.X(price.node), rest) << "shaking";
        poor.Run("wait 0.5");
        EXPECT_EQ(poor.X(price.node), rest) << "back at rest";

        Buyer rich(price.rich);
        rich.Run(price.open);
        rich.Q("sounds");
        rich.Run(std::string(price.press) + "\nframes 6");
        EXPECT_EQ(rich.Q("sounds").find("CantAfford"), std::string::npos);
    }
}

TEST(PickFeedback, ACountedPickContinuesWithATapAnywhere) {
    Buyer p("set int Local 1\nset float НачалВоин_1Trofei 220\n");
    p.Run(
        "setf RewardTrofei.LvlReawerd 9\nframes 2\npress RewardTrofei.ActivReward\nwait 1\n"
        "press PowerPoinReward[Rande=1,IdFray=1].ActivPower\nwait 2");
    EXPECT_EQ(p.Q("shown PickContinue.Layer"), "1");
    EXPECT_EQ(p.Q("text /Canvas/Overlays/ОткрытиеЯщика/Lpoint/ДальшеКасанием/Подсказка"), "НАЖМИ, ЧТОБЫ ПРОДОЛЖИТЬ");
    p.Run("press PickContinue.Continue\nframes 2");
    EXPECT_EQ(p.Q("shown PointFray.Poinf"), "0");
    EXPECT_EQ(p.Q("get float LvlReawerd"), "10");
}

}  // namespace
