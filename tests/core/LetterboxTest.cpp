/*
 * Checks the mapping between window pixels and a fixed canvas of 1080 x 1920, which is scaled to
 * fit the window and centred, with bars on the sides left over. One table of window sizes feeds
 * two parameterised tests, so each new row is checked both for points on the canvas and for points
 * on its bars. A separate test covers a window of no size.
 */
#include "platform/core/Letterbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace platform::core {
namespace {

struct WindowCase {
    const char* name;
    float width, height;
    float scale;
    float barX, barY;  // width of the left bar, height of the top bar
};
// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name instead
// of its bytes, so it has to stay in the namespace of the struct.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class LetterboxCase : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LetterboxCase, CanvasCornersAndCentreMapBothWays) {
    const WindowCase& c = GetParam();
    Letterbox box(c.width, c.height);
    EXPECT_NEAR(box.Scale(), c.scale, 1e-4f);
    EXPECT_NEAR(box.CanvasArea().x, c.barX, 0.01f);
    EXPECT_NEAR(box.CanvasArea().y, c.barY, 0.01f);

    // The window's corners of the canvas area are the canvas's corners; its centre is the canvas's.
    const host::Rect& a = box.CanvasArea();
    host::Vec2 topLeft = box.ToCanvas({a.x, a.y});
    host::Vec2 bottomRight = box.ToCanvas({a.x + a.w, a.y + a.h});
    host::Vec2 centre = box.ToCanvas({c.width / 2, c.height / 2});
    EXPECT_NEAR(topLeft.x, 0, 0.01f);
    EXPECT_NEAR(topLeft.y, 0, 0.01f);
    EXPECT_NEAR(bottomRight.x, 1080, 0.05f);
    EXPECT_NEAR(bottomRight.y, 1920, 0.05f);
    EXPECT_NEAR(centre.x, 540, 0.05f);
    EXPECT_NEAR(centre.y, 960, 0.05f);

    // The canvas never spills out of the window, and one side always touches it.
    EXPECT_LE(a.w, c.width + 0.01f);
    EXPECT_LE(a.h, c.height + 0.01f);
    EXPECT_TRUE(std::fabs(a.w - c.width) < 0.01f || std::fabs(a.h - c.height) < 0.01f);

    for (host::Vec2 p : {host::Vec2{100, 200}, host::Vec2{1079, 1919}, host::Vec2{540, 5}}) {
        host::Vec2 back = box.ToCanvas(box.ToOutput(p));
        EXPECT_NEAR(back.x, p.x, 0.01f);
        EXPECT_NEAR(back.y, p.y, 0.01f);
    }
}

TEST_P(LetterboxCase, PointsOnTheBarsAreOffTheCanvas) {
    const WindowCase& c = GetParam();
    Letterbox box(c.width, c.height);
    // A row without a bar on this side has no such point to test. For "Wide" the bar is 656.25 px,
    // its middle is at 328.125, and that maps to (328.125 - 656.25) / 0.5625, about -583 on the
    // canvas.
    if (c.barX > 0.5f) {
        EXPECT_FALSE(box.OnCanvas({c.barX / 2, c.height / 2}));
        EXPECT_LT(box.ToCanvas({c.barX / 2, c.height / 2}).x, 0);
    }
    if (c.barY > 0.5f) {
        EXPECT_FALSE(box.OnCanvas({c.width / 2, c.barY / 2}));
        EXPECT_LT(box.ToCanvas({c.width / 2, c.barY / 2}).y, 0);
    }
    EXPECT_TRUE(box.OnCanvas({c.width / 2, c.height / 2}));
}

// The scale is the smaller of width / 1080 and height / 1920. "Wide" gives 1.78 and 0.5625, so the
// canvas is 1080 * 0.5625 = 607.5 px wide and the rest is split evenly.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxCase,
                         ::testing::Values(WindowCase{"Default", 540, 960, 0.5f, 0, 0},
                                           WindowCase{"Native", 1080, 1920, 1, 0, 0},
                                           WindowCase{"Wide", 1920, 1080, 0.5625f, (1920 - 607.5f) / 2, 0},
                                           WindowCase{"Square", 1000, 1000, 1000 / 1920.0f, (1000 - 562.5f) / 2, 0},
                                           WindowCase{"Tall", 600, 2000, 600 / 1080.0f, 0, (2000 - 1066.6667f) / 2},
                                           WindowCase{"TallPhone", 1080, 2400, 1, 0, 240},
                                           WindowCase{"Tiny", 9, 16, 1 / 120.0f, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, MinimisedWindowStillMapsToFiniteCanvasPoints) {
    // Mapping to the canvas undoes the scale, so a scale of zero would give points that are not
    // finite.
    Letterbox box(0, 0);
    host::Vec2 p = box.ToCanvas({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_GT(box.Scale(), 0);
}

}  // namespace
}  // namespace platform::core
