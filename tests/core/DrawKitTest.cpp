/*
 * Checks the drawing helpers on small trees built by hand: the search for a node that hides all
 * beneath it, the alpha of a fade, the reading of a node's components into reusable buffers, and
 * the placing of a block in a box. World rectangles are written straight into the nodes, so no
 * layout has to run first. The fade and the buffers keep state between calls, so the order of the
 * steps in their tests matters.
 */
#include "platform/core/DrawKit.h"

#include <gtest/gtest.h>

#include <string>

#include "host/Button.h"
#include "host/FadeIn.h"
#include "host/Image.h"
#include "host/Node.h"
#include "host/Outline.h"
#include "host/Runtime.h"
#include "host/ScrollView.h"
#include "host/Sprite.h"
#include "host/Text.h"

namespace platform::core::draw {
namespace {

host::Node& Place(host::Node& parent, const char* name, host::Rect world) {
    host::Node& n = parent.AddChild(name);
    n.worldRect = world;
    return n;
}

constexpr host::Rect kWhole{0, 0, host::kCanvasWidth, host::kCanvasHeight};

TEST(DrawKitTest, CoverIsTheTopmostOpaquePictureOverTheWholeCanvas) {
    host::Sprite logo{"logo", false}, glass{"glass", false};
    // The callback tells the finder which sprites are opaque, here only "logo". A picture with no
    // sprite is judged by its colour, which is why the plain screen below is a cover.
    CoverFinder covers([](std::string_view name) { return name == "logo"; });
    host::Node root("root");
    root.worldRect = kWhole;
    host::Node& screen = Place(root, "screen", kWhole);
    screen.Add<host::Image>().color = {0.1f, 0.1f, 0.2f, 1};
    EXPECT_EQ(covers.Find(root), &screen);

    // Reaches 10 units past the canvas on every side: from -10, a width of kCanvasWidth + 20 ends
    // at kCanvasWidth + 10. A cover may be larger than the canvas.
    host::Node& splash = Place(root, "splash", {-10, -10, host::kCanvasWidth + 20, host::kCanvasHeight + 20});
    splash.Add<host::Image>().sprite = &logo;
    EXPECT_EQ(covers.Find(root), &splash) << "the later sibling lies on top";

    // Each of these hides nothing for sure; the splash stays the cover.
    struct Case {
        const char* what;
        void (*make)(host::Node&, const host::Sprite&);
    };
    const Case cases[] = {
        {"see-through picture", [](host::Node& n, const host::Sprite& s) { n.Add<host::Image>().sprite = &s; }},
        {"half transparent", [](host::Node& n, const host::Sprite&) { n.Add<host::Image>().color.a = 0.5f; }},
        {"rounded corners", [](host::Node& n, const host::Sprite&) { n.Add<host::Image>().cornerRadius = 8; }},
        {"a button that may shrink",
         [](host::Node& n, const host::Sprite&) {
             n.Add<host::Image>();
             n.Add<host::Button>();
         }},
        {"turned",
         [](host::Node& n, const host::Sprite&) {
             n.Add<host::Image>();
             n.rotation = 5;
         }},
        {"hidden",
         [](host::Node& n, const host::Sprite&) {
             n.Add<host::Image>();
             n.SetActive(false);
         }},
    };
    for (const Case& c : cases) {
        // Each candidate is added last and spans the whole canvas, so it would win over the splash
        // but for the one property under test.
        host::Node& over = Place(root, c.what, kWhole);
        c.make(over, glass);
        EXPECT_EQ(covers.Find(root), &splash) << c.what;
        // Switched off so that the next candidate is judged alone.
        over.SetActive(false);
    }

    // Short of the canvas by a pixel, or inside a scroll view that may clip it: no cover.
    host::Node& list = Place(root, "list", kWhole);
    list.Add<host::ScrollView>();
    Place(list, "page", kWhole).Add<host::Image>();
    EXPECT_EQ(covers.Find(root), &splash);
    // Starts at 1 and still ends at the bottom edge, 1 + (kCanvasHeight - 1), so just the first
    // row is left open.
    Place(root, "short", {0, 1, host::kCanvasWidth, host::kCanvasHeight - 1}).Add<host::Image>();
    EXPECT_EQ(covers.Find(root), &splash);
}

TEST(DrawKitTest, FadeRestartsWhenANodeMissesADraw) {
    host::FadeIn fade;
    fade.seconds = 0.2f;
    struct Step {
        double time;
        uint64_t draw;
        float alpha;
    };
    // Alpha is the time since the fade began over its length: at 1.1 it is 0.1 / 0.2 = 0.5. Draw 6
    // comes after 4, so the fade begins again at 2.0, and 2.05 gives 0.05 / 0.2 = 0.25.
    const Step steps[] = {
        {1.0, 1, 0.0f},                    // first shown
        {1.1, 2, 0.5f},   {1.3, 3, 1.0f},  // over, and stays at one
        {1.4, 4, 1.0f},   {2.0, 6, 0.0f},  // not drawn in draw 5: shown anew
        {2.05, 7, 0.25f},
    };
    for (const Step& s : steps) EXPECT_NEAR(FadeAlpha(fade, s.time, s.draw), s.alpha, 1e-4) << "draw " << s.draw;
    fade.seconds = 0;
    // Draw 20 after 7 is a gap too, so a fade with a positive length would start again from 0
    // here.
    EXPECT_EQ(FadeAlpha(fade, 3.0, 20), 1.0f) << "no length: shown at once";
}

TEST(DrawKitTest, PartsReadEnabledComponentsShadowsFirstAndKeepTheirBuffers) {
    host::Node node("label");
    // Added before the shadow on purpose: the expected order, shadow then rim, cannot come from
    // insertion order alone.
    auto& rim = node.Add<host::Outline>();
    auto& shadow = node.Add<host::Outline>();
    shadow.shadow = true;
    node.Add<host::Outline>().enabled = false;
    node.Add<host::Image>().enabled = false;
    auto& text = node.Add<host::Text>();

    PartsStack stack;
    NodeParts& parts = stack.At(2);
    parts.Read(node);
    EXPECT_EQ(parts.text, &text);
    EXPECT_EQ(parts.image, nullptr) << "a disabled picture is not drawn";
    ASSERT_EQ(parts.outlines.size(), 2u);
    EXPECT_EQ(parts.outlines[0], &shadow);
    EXPECT_EQ(parts.outlines[1], &rim);

    const auto* buffer = parts.outlines.data();
    // A caller may hold one level's parts while deeper levels are read, so growing the stack must
    // leave existing references valid.
    stack.At(7).Read(node);  // deeper levels do not move the shallower ones
    EXPECT_EQ(&stack.At(2), &parts);
    parts.Read(node);
    EXPECT_EQ(parts.outlines.data(), buffer) << "read again into the same buffer";

    host::Node bare("bare");
    // Reading a node without components must clear what the previous node left, or its text and
    // outlines would be drawn again.
    parts.Read(bare);
    EXPECT_EQ(parts.text, nullptr);
    EXPECT_TRUE(parts.outlines.empty());
}

TEST(DrawKitTest, BlocksArePlacedOnWholePixelsByAlignment) {
    const host::Rect box{10, 20, 100, 50};
    struct Case {
        host::Align align;
        host::Vec2 at;
    };
    // Positions round to the nearest pixel, in either direction. Centred, x is 10 + (100 - 29.6) /
    // 2 = 45.2, so 45, and y is 20 + (50 - 14.2) / 2 = 37.9, so 38. At the bottom right, 80.4 and
    // 55.8 become 80 and 56.
    const Case cases[] = {
        {host::Align::TopLeft, {10, 20}}, {host::Align::Center, {45, 38}}, {host::Align::BottomRight, {80, 56}},
        {host::Align::Left, {10, 38}},    {host::Align::Top, {45, 20}},    {host::Align::Bottom, {45, 56}},
    };
    for (const Case& c : cases) {
        // The qualifier is needed: a bare Place would find the node helper above and look no
        // further.
        host::Vec2 at = draw::Place(box, 29.6f, 14.2f, c.align);
        EXPECT_FLOAT_EQ(at.x, c.at.x) << static_cast<int>(c.align);
        EXPECT_FLOAT_EQ(at.y, c.at.y) << static_cast<int>(c.align);
    }
}

}  // namespace
}  // namespace platform::core::draw
