// A box opens with taps anywhere, and the player taps on after it: those taps must never spend gems.
// Only a tile's price buys, and for a moment after a box closes taps do not reach the store under it.
#include <string>

#include <gtest/gtest.h>

#include "host/Node.h"
#include "host/Runtime.h"
#include "platform/headless/Driver.h"
#include "scene/Scene.h"

namespace {

class StoreVisit {
public:
    explicit StoreVisit(const std::string& setup) {
        Run("set float StartGame 1\n" + setup + "wait 4\nsetf Navigation.NavigationInt 7\nframes 2");
    }
    void Run(const std::string& lines) {
        const auto result = d.Run(lines);
        ASSERT_TRUE(result.ok) << result;
    }
    std::string Q(const std::string& query) { return d.Query(query); }
    host::Runtime& Runtime() { return *d.Host().Runtime(); }
    // A finger's tap at the centre of a node, through the input queue, pressable button or not.
    void TapOn(const std::string& path) {
        host::Runtime& runtime = Runtime();
        runtime.Layout();
        host::Node* node = runtime.Root().Find(path);
        ASSERT_NE(node, nullptr) << path;
        const host::Rect r = node->worldRect;
        runtime.PointerDown({r.x + r.w / 2, r.y + r.h / 2});
        runtime.PointerUp({r.x + r.w / 2, r.y + r.h / 2});
        runtime.FlushInput();
    }
    bool BoxOpen() { return Q("f OpenBox.OpBox") != "0"; }

    platform::headless::Driver d{platform::headless::HeadlessOptions{}, game::BuildScene};
};

constexpr const char* kMega = "Canvas/Shell/Магазин/Витрина/Content/Мегаящик";

TEST(StrayTaps, TappingThroughABoxSpendsNoGems) {
    StoreVisit v("set float RealJeton 150\nset float RealGems 156\n");
    // The mega tile's picture and its banner show, they do not buy.
    v.TapOn(std::string(kMega) + "/Picture");
    v.Run("frames 2");
    EXPECT_EQ(v.Q("f Navigation.NavigationInt"), "6");
    EXPECT_EQ(v.Q("f Navigation.BoxId"), "3");
    v.Run("setf Navigation.NavigationInt 7\nframes 2");
    v.TapOn(std::string(kMega) + "/Ценность");
    v.Run("frames 2");
    EXPECT_EQ(v.Q("f Navigation.NavigationInt"), "7");

    // A box bought at its price, then opened by taps on the mega tile's place, and tapped on past
    // its end the way an impatient thumb does.
    v.Run("press Store[Tips=1].RefordActiv\nframes 2");
    ASSERT_TRUE(v.BoxOpen());
    int taps = 0;
    for (int frame = 0; frame < 1800 && (v.BoxOpen() || taps < 40); ++frame) {
        if (frame % 5 == 0) {
            v.TapOn(kMega);
            v.TapOn(std::string(kMega) + "/Picture");
            if (!v.BoxOpen()) ++taps;
        }
        v.Run("frames 1");
    }
    EXPECT_FALSE(v.BoxOpen());
    EXPECT_EQ(v.Q("get float RealGems"), "156");
    EXPECT_EQ(v.Q("get float Statistika_3"), "0") << "no mega box bought";
}

TEST(StrayTaps, TheStoreTakesNoTapForAMomentAfterABox) {
    StoreVisit v("set float RealJeton 300\n");
    v.Run("press Store[Tips=1].RefordActiv\nframes 2");
    for (int frame = 0; frame < 3600 && v.BoxOpen(); ++frame)
        v.Run(frame % 30 == 0 ? "press OpenBox.But\nframes 1" : "frames 1");
    ASSERT_FALSE(v.BoxOpen());
    EXPECT_EQ(v.Q("get float Statistika_1"), "1");
    // The store is back, the guard over it: the tap on the price stops there.
    const auto blocked = v.d.Run("press Store[Tips=1].RefordActiv\nframes 1");
    EXPECT_NE(blocked.output.find("covered"), std::string::npos) << blocked;
    EXPECT_EQ(v.Q("get float Statistika_1"), "1");
    v.Run("wait 0.6\npress Store[Tips=1].RefordActiv\nframes 2");
    EXPECT_EQ(v.Q("get float Statistika_1"), "2") << "a moment later the price buys again";
}

}  // namespace
