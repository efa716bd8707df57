/*
 * Builds small node trees, draws them offscreen and reads pixels back to check what the renderer
 * shows. The fixture gives each test a runtime with a backdrop over the whole 1080 x 1920 canvas,
 * and the test adds nodes to it, renders through an Offscreen and samples the result. Tests name
 * places in canvas units; At and CountWhere map these to output pixels, so the same point works at
 * any shot size. Where a picture cannot be loaded, the shared log is evidence too: its line count
 * tells whether and how often loading was tried.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include <unistd.h>

#include "TestTree.h"
#include "host/Button.h"
#include "host/FadeIn.h"
#include "host/Image.h"
#include "host/Log.h"
#include "host/Outline.h"
#include "host/Runtime.h"
#include "host/ScrollView.h"
#include "host/Text.h"
#include "platform/assets/Manifest.h"
#include "platform/core/Letterbox.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Renderer.h"

namespace platform::sdl {
namespace {

using test::Flat;
using test::Place;

// The three colours lie far apart in at least one channel, so Near cannot take one for another.
constexpr host::Color kBackdrop = host::Rgb(0x1b2a6b);
constexpr host::Color kPanel = host::Rgb(0xffc928);
constexpr host::Color kOther = host::Rgb(0x3ef2b0);

SDL_Color Sdl(host::Color c) {
    // Adding a half rounds to the nearest step; a bare cast would cut 26.99 down to 26.
    auto ch = [](float v) { return static_cast<Uint8>(v * 255 + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), 255};
}

::testing::AssertionResult Near(SDL_Color got, SDL_Color want, int tolerance = 3) {
    // Channels are compared one by one and the limit is inclusive: with a tolerance of 3, 40
    // against 43 passes and 40 against 44 does not. Alpha is not compared.
    auto off = [&](Uint8 a, Uint8 b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure() << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                             << " want " << int(want.r) << "," << int(want.g) << "," << int(want.b);
    return ::testing::AssertionSuccess();
}

// The order of the fields matters: the runtime holds the log's address and a callback that reads
// the manifest, so both are declared before it and destroyed after it.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ForgetDisplay();
        // The process id and the test's name keep tests running side by side out of each other's
        // files.
        m_dir =
            std::filesystem::temp_directory_path() / ("fray_sdl_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A parameterised test's name holds a slash, as in
        // "FilledImagesShowOnlyTheirShare/NothingAtZero", so more than one level may have to be
        // made.
        std::filesystem::create_directories(m_dir);
        // The manifest is asked when the callback runs, not now, so pictures a test adds later are
        // found too.
        m_runtime.Sprites().SetCatalog([this](std::string_view n) { return m_manifest.Has(n); });
        m_backdrop = &Place(m_runtime.Root(), "Backdrop", 0, 0, 1080, 1920);
        Flat(*m_backdrop, kBackdrop);
    }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    void AddPicture(const std::string& name, const std::string& file, const std::string& contents) {
        // The temporary stream closes at the end of this statement, so the contents are on disk
        // before the name is registered.
        std::ofstream(m_dir / file) << contents;
        m_manifest.Add(name, (m_dir / file).string());
    }

    // The shot's pixel under a canvas point.
    SDL_Color At(Offscreen& shot, float x, float y) {
        // The mapping is rebuilt from the shot's own size. At 540 x 960 the scale is 0.5 and
        // canvas (400, 550) is pixel (200, 275); at 1280 x 720 it is 0.375 with bars 437.5 wide,
        // and the same point is pixel (587, 206).
        core::Letterbox box(static_cast<float>(shot.Width()), static_cast<float>(shot.Height()));
        host::Vec2 p = box.ToOutput({x, y});
        return shot.Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // Counts output pixels, not canvas units, so a count grows with the shot: a 200 x 200 canvas
    // area holds 10000 pixels at 540 x 960 and 40000 at 1080 x 1920. The right and bottom edges
    // are left out.
    int CountWhere(Offscreen& shot, const host::Rect& canvas, auto&& test) {
        core::Letterbox box(static_cast<float>(shot.Width()), static_cast<float>(shot.Height()));
        host::Vec2 a = box.ToOutput({canvas.x, canvas.y}), b = box.ToOutput({canvas.x + canvas.w, canvas.y + canvas.h});
        int count = 0;
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
                if (test(shot.Pixel(x, y))) ++count;
        return count;
    }

    std::filesystem::path m_dir;
    Manifest m_manifest;
    host::MemoryLog m_log;
    host::Runtime m_runtime{host::Services{nullptr, nullptr, &m_log, nullptr, nullptr, nullptr, nullptr}};
    host::Node* m_backdrop = nullptr;
};

struct ShotSize {
    const char* name;
    int width, height;
};
// Found by GoogleTest through the argument's type, so a failing case is printed by name and not as
// raw bytes.
void PrintTo(const ShotSize& c, std::ostream* os) { *os << c.name; }

class ShotSizes : public RendererTest, public ::testing::WithParamInterface<ShotSize> {};

TEST_P(ShotSizes, ShotWithoutADisplayIsAPngOfTheAskedSizeShowingThePanel) {
    const ShotSize& size = GetParam();
    Flat(Place(*m_backdrop, "Panel", 200, 400, 400, 300), kPanel);
    std::string png = (m_dir / "shot.png").string();
    // RenderShot does the whole job in one call, and the file is checked for its size alone. The
    // colours are read from a second rendering below, through an Offscreen of the same size.
    ASSERT_TRUE(RenderShot(m_runtime, m_manifest, png, size.width, size.height));

    SDL_Surface* read = IMG_Load(png.c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    EXPECT_EQ(read->w, size.width);
    EXPECT_EQ(read->h, size.height);
    SDL_FreeSurface(read);

    Offscreen shot(m_manifest, &m_log, size.width, size.height);
    ASSERT_TRUE(shot.Render(m_runtime));
    EXPECT_TRUE(Near(At(shot, 400, 550), Sdl(kPanel)));
    EXPECT_TRUE(Near(At(shot, 100, 1500), Sdl(kBackdrop)));
}

// The first two sizes have the canvas's 9:16 shape and are filled; the wide one leaves room at the
// sides, the tall one above and below.
INSTANTIATE_TEST_SUITE_P(Sizes, ShotSizes,
                         ::testing::Values(ShotSize{"Default", 540, 960}, ShotSize{"Native", 1080, 1920},
                                           ShotSize{"Wide", 1280, 720}, ShotSize{"Tall", 300, 800}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, BarsBesideTheCanvasInAWideShot) {
    Offscreen shot(m_manifest, &m_log, 1280, 720);
    ASSERT_TRUE(shot.Render(m_runtime));
    // The canvas is 405 pixels wide here, from 437.5 to 842.5, so columns 5 and 1274 lie in the
    // bars and 640 in its middle.
    EXPECT_TRUE(Near(shot.Pixel(5, 360), Sdl(Renderer::kBarColor)));
    EXPECT_TRUE(Near(shot.Pixel(1274, 360), Sdl(Renderer::kBarColor)));
    EXPECT_TRUE(Near(shot.Pixel(640, 360), Sdl(kBackdrop)));
}

TEST_F(RendererTest, HiddenNodesAndTheirChildrenAreNotDrawn) {
    host::Node& hidden = Place(*m_backdrop, "Hidden", 100, 100, 300, 300);
    Flat(hidden, kPanel);
    hidden.SetActive(false);
    host::Node& parent = Place(*m_backdrop, "HiddenParent", 500, 100, 300, 300);
    // Only the parent is switched off. The child stays active itself, so it must vanish through
    // its parent.
    parent.SetActive(false);
    Flat(Place(parent, "Child", 0, 0, 300, 300), kOther);
    Flat(Place(*m_backdrop, "Shown", 100, 600, 300, 300), kOther);

    Offscreen shot(m_manifest, &m_log);
    ASSERT_TRUE(shot.Render(m_runtime));
    EXPECT_TRUE(Near(At(shot, 250, 250), Sdl(kBackdrop)));
    EXPECT_TRUE(Near(At(shot, 650, 250), Sdl(kBackdrop)));
    EXPECT_TRUE(Near(At(shot, 250, 750), Sdl(kOther)));
}

TEST_F(RendererTest, ScrollViewClipsWhatLiesOutsideItsViewport) {
    // The viewport spans y from 400 to 800. "Straddling" spans 700 to 900, so the samples at 750
    // and 850 fall on either side of the cut, and "Below" starts at 1100.
    host::Node& view = Place(*m_backdrop, "View", 100, 400, 600, 400);
    auto& scroll = view.Add<host::ScrollView>();
    host::Node& content = Place(view, "Content", 0, 0, 600, 1200);
    scroll.content = &content;
    Flat(Place(content, "Inside", 50, 50, 200, 200), kPanel);
    Flat(Place(content, "Below", 50, 700, 200, 200), kPanel);        // entirely below the viewport
    Flat(Place(content, "Straddling", 300, 300, 200, 200), kOther);  // half in, half out

    Offscreen shot(m_manifest, &m_log);
    ASSERT_TRUE(shot.Render(m_runtime));
    EXPECT_TRUE(Near(At(shot, 250, 550), Sdl(kPanel)));
    EXPECT_TRUE(Near(At(shot, 250, 1200), Sdl(kBackdrop)));
    EXPECT_TRUE(Near(At(shot, 500, 750), Sdl(kOther)));     // the part inside
    EXPECT_TRUE(Near(At(shot, 500, 850), Sdl(kBackdrop)));  // the part outside
}

// With motion on, a screen fades in from nothing over its fade time each time it is shown again.
TEST_F(RendererTest, AShownScreenFadesInWithMotionOnly) {
    host::Node& screen = Place(*m_backdrop, "Screen", 100, 100, 400, 400);
    Flat(screen, kPanel);
    screen.Add<host::FadeIn>().seconds = 0.2f;
    Offscreen shot(m_manifest, &m_log);
    ASSERT_TRUE(shot.Render(m_runtime));
    EXPECT_TRUE(Near(At(shot, 300, 300), Sdl(kPanel))) << "shots draw what the tree says";

    // Until here motion was off, and the screen was drawn at full strength despite its fade.
    shot.Drawing().SetMotion(true);
    screen.SetActive(false);
    // Draws one frame with the screen hidden, so that the next is the first to show it again. No
    // time passes between the two, so the fade stands at its start.
    ASSERT_TRUE(shot.Render(m_runtime));
    screen.SetActive(true);
    ASSERT_TRUE(shot.Render(m_runtime));
    EXPECT_TRUE(Near(At(shot, 300, 300), Sdl(kBackdrop))) << "just shown";
    m_runtime.Tick(0.1f);
    ASSERT_TRUE(shot.Render(m_runtime));
    SDL_Color half = At(shot, 300, 300);
    // Halfway through the 0.2 seconds the colour must be well away from both ends; its exact value
    // is left open, so another fade curve would pass as well.
    EXPECT_FALSE(Near(half, Sdl(kBackdrop), 20));
    EXPECT_FALSE(Near(half, Sdl(kPanel), 20));
    // Brings the time to 0.25 seconds, past the end of the fade.
    m_runtime.Tick(0.15f);
    ASSERT_TRUE(shot.Render(m_runtime));
    EXPECT_TRUE(Near(At(shot, 300, 300), Sdl(kPanel)));
}

TEST_F(RendererTest, NestedScrollViewsClipToBothViewports) {
    // The outer viewport covers 100 to 500 both ways and the inner 300 to 700, so the fill may
    // show only from 300 to 500.
    host::Node& outer = Place(*m_backdrop, "Outer", 100, 100, 400, 400);
    outer.Add<host::ScrollView>();
    host::Node& inner = Place(outer, "Inner", 200, 200, 400, 400);  // reaches past the outer's corner
    inner.Add<host::ScrollView>();
    Flat(Place(inner, "Fill", 0, 0, 400, 400), kPanel);

    Offscreen shot(m_manifest, &m_log);
    ASSERT_TRUE(shot.Render(m_runtime));
    EXPECT_TRUE(Near(At(shot, 400, 400), Sdl(kPanel)));     // inside both
    EXPECT_TRUE(Near(At(shot, 600, 400), Sdl(kBackdrop)));  // inside the inner only
    EXPECT_TRUE(Near(At(shot, 400, 600), Sdl(kBackdrop)));
}

TEST_F(RendererTest, MissingPicturesAreDrawnAsAPlaceholderAndReportedOnce) {
    m_manifest.Add("Broken", (m_dir / "absent.svg").string());  // named, but there is no file
    AddPicture("Garbage", "garbage.svg", "this is not an svg");
    float x = 100;
    // Three ways to fail: a name the manifest lacks, an entry without a file, and a file that
    // cannot be parsed. The nodes start at x 100, 400 and 700, which the counting loop below
    // repeats.
    for (const char* name : {"NotInTheManifest", "Broken", "Garbage"}) {
        host::Node& n = Place(*m_backdrop, name, x, 300, 200, 200);
        n.Add<host::Image>().sprite = m_runtime.Sprites().Get(name);
        x += 300;
    }
    Offscreen shot(m_manifest, &m_log);
    ASSERT_TRUE(shot.Render(m_runtime));
    // A second frame, to show that a failure already reported is not logged again.
    ASSERT_TRUE(shot.Render(m_runtime));
    for (float left : {100.0f, 400.0f, 700.0f}) {
        int magenta =
            CountWhere(shot, {left, 300, 200, 200}, [](SDL_Color c) { return c.r > 200 && c.g < 50 && c.b > 200; });
        int black =
            CountWhere(shot, {left, 300, 200, 200}, [](SDL_Color c) { return c.r < 30 && c.g < 30 && c.b < 30; });
        EXPECT_GT(magenta, 1000) << "at " << left;
        EXPECT_GT(black, 1000) << "at " << left;
    }
    EXPECT_EQ(m_log.Lines().size(), 3u);  // one per name, however many frames
}

// The start-up logo covers every screen starting under it; those are neither drawn nor are their
// pictures loaded, until the cover lets anything through.
TEST_F(RendererTest, WhatAnOpaqueCoverHidesIsNeitherDrawnNorLoaded) {
    host::Node& under = Place(*m_backdrop, "Under", 100, 300, 200, 200);
    // The missing picture serves as a probe: trying to load it leaves a log line, so an empty log
    // means the renderer never asked for it.
    under.Add<host::Image>().sprite = m_runtime.Sprites().Get("NotInTheManifest");
    host::Node& cover = Place(m_runtime.Root(), "Cover", 0, 0, 1080, 1920);
    host::Image& coat = Flat(cover, kPanel);
    Offscreen shot(m_manifest, &m_log);
    ASSERT_TRUE(shot.Render(m_runtime));
    EXPECT_TRUE(Near(At(shot, 200, 400), Sdl(kPanel)));
    EXPECT_TRUE(m_log.Lines().empty());

    coat.color.a = 0.5f;  // fading out: what lies under it shows through
    ASSERT_TRUE(shot.Render(m_runtime));
    EXPECT_EQ(m_log.Lines().size(), 1u);
    coat.color.a = 1;
    coat.cornerRadius = 24;  // its corners let the screen under it show
    ASSERT_TRUE(shot.Render(m_runtime));
    // Point (2, 2) is about 31 units from the corner arc's centre at (24, 24), beyond the radius
    // of 24, so the coat does not reach it.
    EXPECT_FALSE(Near(At(shot, 2, 2), Sdl(kPanel)));
}

TEST_F(RendererTest, PicturesFromTheManifestAreDrawnInTheirColours) {
    AddPicture("GreenSquare", "green.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
               R"(<rect x="0" y="0" width="64" height="64" fill="#3ef2b0"/></svg>)");
    host::Node& n = Place(*m_backdrop, "Pic", 300, 300, 400, 400);
    n.Add<host::Image>().sprite = m_runtime.Sprites().Get("GreenSquare");
    Offscreen shot(m_manifest, &m_log);
    ASSERT_TRUE(shot.Render(m_runtime));
    EXPECT_TRUE(Near(At(shot, 500, 500), Sdl(kOther)));
    // An empty log rules out a failed load.
    EXPECT_TRUE(m_log.Lines().empty());
}

// One way of filling an image, with a point that must be painted and one that must not. Where
// nothing is filled, filledAt is empty and that check is skipped.
struct FillCase {
    const char* name;
    host::FillMethod method;
    float amount;
    std::optional<host::Vec2> filledAt;  // canvas points inside the 400 x 400 panel at (300, 300)
    host::Vec2 emptyAt;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FillTable : public RendererTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTable, FilledImagesShowOnlyTheirShare) {
    const FillCase& c = GetParam();
    host::Image& image = Flat(Place(*m_backdrop, "Fill", 300, 300, 400, 400), kPanel);
    image.filled = true;
    image.fillMethod = c.method;
    image.fillAmount = c.amount;
    Offscreen shot(m_manifest, &m_log);
    ASSERT_TRUE(shot.Render(m_runtime));
    if (c.filledAt) {
        EXPECT_TRUE(Near(At(shot, c.filledAt->x, c.filledAt->y), Sdl(kPanel)));
    }
    EXPECT_TRUE(Near(At(shot, c.emptyAt.x, c.emptyAt.y), Sdl(kBackdrop)));
}

// The panel spans 300 to 700 both ways, centred on (500, 500). Half a horizontal fill ends at x
// 500, and half a vertical one covers y 500 to 700. A quarter turn clockwise from twelve paints
// the upper right quarter, and three quarters leave the upper left one empty. The zero cases
// sample close to where a fill would begin, so a thin leftover would be caught.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTable,
    ::testing::Values(
        FillCase{"HorizontalFromTheLeft", host::FillMethod::Horizontal, 0.5f, host::Vec2{350, 500}, {650, 500}},
        FillCase{"VerticalFromTheBottom", host::FillMethod::Vertical, 0.5f, host::Vec2{500, 650}, {500, 350}},
        FillCase{"RadialClockwiseFromTwelve", host::FillMethod::Radial360, 0.25f, host::Vec2{600, 400}, {400, 600}},
        FillCase{"RadialThreeQuarters", host::FillMethod::Radial360, 0.75f, host::Vec2{400, 600}, {400, 400}},
        FillCase{"NothingAtZero", host::FillMethod::Horizontal, 0.0f, std::nullopt, {310, 500}},
        FillCase{"NothingRadialAtZero", host::FillMethod::Radial360, 0.0f, std::nullopt, {510, 310}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, ButtonsShowTheirStates) {
    host::Node& off = Place(*m_backdrop, "Off", 100, 100, 400, 200);
    host::Image& offImage = Flat(off, host::Rgb(0xffffff));
    auto& offButton = off.Add<host::Button>();
    offButton.targetGraphic = &offImage;
    offButton.interactable = false;

    host::Node& held = Place(*m_backdrop, "Held", 100, 500, 400, 200);
    host::Image& heldImage = Flat(held, kPanel);
    auto& heldButton = held.Add<host::Button>();
    heldButton.targetGraphic = &heldImage;
    // The pressed state is set directly, without a tap through the runtime.
    heldButton.pressed = true;
    Flat(Place(held, "Icon", 0, 0, 40, 40), kOther);  // in the button's corner

    Offscreen shot(m_manifest, &m_log);
    ASSERT_TRUE(shot.Render(m_runtime));
    // Half strength: halfway between the backdrop and white.
    SDL_Color half{static_cast<Uint8>((Sdl(kBackdrop).r + 255) / 2), static_cast<Uint8>((Sdl(kBackdrop).g + 255) / 2),
                   static_cast<Uint8>((Sdl(kBackdrop).b + 255) / 2), 255};
    EXPECT_TRUE(Near(At(shot, 300, 200), half, 4));
    // Held: shrunk about its centre (its very edge now shows the backdrop) and darker.
    EXPECT_TRUE(Near(At(shot, 104, 600), Sdl(kBackdrop)));
    SDL_Color centre = At(shot, 300, 600);
    // The panel's channels add up to 496, so the held button must come in below 466.
    EXPECT_LT(centre.r + centre.g + centre.b, Sdl(kPanel).r + Sdl(kPanel).g + Sdl(kPanel).b - 30);
    // What the button carries shrinks with it.
    EXPECT_TRUE(Near(At(shot, 104, 504), Sdl(kBackdrop)));
    // The icon keeps its own colour: the darkening applies to the button's target graphic, not to
    // its children.
    EXPECT_TRUE(Near(At(shot, 130, 530), Sdl(kOther)));
}

TEST_F(RendererTest, RoundedBorderedPanelsAndGradients) {
    host::Image& card = Flat(Place(*m_backdrop, "Card", 100, 100, 600, 400), host::Rgb(0x24357f));
    card.cornerRadius = 48;
    card.borderWidth = 12;
    card.borderColor = host::Rgb(0x101a4a);
    host::Image& ramp = Flat(Place(*m_backdrop, "Ramp", 100, 800, 600, 800), host::Rgb(0xff0000));
    ramp.gradient = true;
    ramp.gradientBottom = host::Rgb(0x0000ff);

    // Drawn at canvas size, one pixel a unit, so the samples land exactly in the 12 unit border
    // and in the corner. Point (102, 102) is about 65 from the arc's centre at (148, 148), outside
    // the radius of 48.
    Offscreen shot(m_manifest, &m_log, 1080, 1920);
    ASSERT_TRUE(shot.Render(m_runtime));
    EXPECT_TRUE(Near(At(shot, 102, 102), Sdl(kBackdrop)));            // cut-off corner
    EXPECT_TRUE(Near(At(shot, 400, 106), Sdl(host::Rgb(0x101a4a))));  // border band
    EXPECT_TRUE(Near(At(shot, 400, 300), Sdl(host::Rgb(0x24357f))));  // body
    // Both samples lie 10 units from an end of the 800 unit ramp, where a straight blend gives
    // about 252 in the strong channel and 3 in the weak one.
    SDL_Color top = At(shot, 400, 810), bottom = At(shot, 400, 1590);
    EXPECT_GT(top.r, 230);
    EXPECT_LT(top.b, 25);
    EXPECT_GT(bottom.b, 230);
    EXPECT_LT(bottom.r, 25);
}

TEST_F(RendererTest, LabelsDrawTheirTextInTheirColoursAndHiddenOnesDoNot) {
    // Returns the component so that a caller can go on to change its node, as the hidden label
    // does.
    auto label = [&](const char* name, float y, const char* text) -> host::Text& {
        auto& t = Place(*m_backdrop, name, 100, y, 880, 200).Add<host::Text>();
        t.text = text;
        t.bestFitMax = 120;
        t.color = host::Rgb(0xffffff);
        return t;
    };
    label("Plain", 100, "МАГАЗИН");
    label("Marked", 400, "<color=#ff0000>КРАСНЫЙ</color>");
    label("Hidden", 700, "СКРЫТО").node()->SetActive(false);

    Offscreen shot(m_manifest, &m_log);
    ASSERT_TRUE(shot.Render(m_runtime));
    auto white = [](SDL_Color c) { return c.r > 240 && c.g > 240 && c.b > 240; };
    auto red = [](SDL_Color c) { return c.r > 240 && c.g < 30 && c.b < 30; };
    EXPECT_GT(CountWhere(shot, {100, 100, 880, 200}, white), 500);
    EXPECT_GT(CountWhere(shot, {100, 400, 880, 200}, red), 500);
    // The label's own colour is white, so a single white pixel here would mean that the tag's red
    // missed some letters or that the tag itself was drawn as text.
    EXPECT_EQ(CountWhere(shot, {100, 400, 880, 200}, white), 0);
    EXPECT_EQ(CountWhere(shot, {100, 700, 880, 200}, white), 0);
}

TEST_F(RendererTest, OutlineRimsTheText) {
    auto& t = Place(*m_backdrop, "Heading", 100, 100, 880, 200).Add<host::Text>();
    t.text = "IIII";
    t.bestFitMax = 150;
    t.color = host::Rgb(0xffffff);
    auto& rim = t.node()->Add<host::Outline>();
    rim.color = host::Rgb(0x000000);
    rim.distance = 8;
    Offscreen shot(m_manifest, &m_log);
    ASSERT_TRUE(shot.Render(m_runtime));
    // Neither the white letters nor the backdrop, with its blue of 107, can pass as black, so what
    // is counted comes from the rim.
    auto black = [](SDL_Color c) { return c.r < 20 && c.g < 20 && c.b < 20; };
    EXPECT_GT(CountWhere(shot, {100, 100, 880, 200}, black), 200);
}

TEST_F(RendererTest, RepeatedShotsFromOneOffscreenShowEachFramesTree) {
    host::Image& panel = Flat(Place(*m_backdrop, "Panel", 200, 200, 400, 400), kPanel);
    // One Offscreen takes both shots, so anything left over from the first frame would show up in
    // the second.
    Offscreen shot(m_manifest, &m_log);
    ASSERT_TRUE(shot.Shot(m_runtime, (m_dir / "a.png").string()));
    EXPECT_TRUE(Near(At(shot, 400, 400), Sdl(kPanel)));
    panel.color = kOther;
    // The panel moves from x 200 to 600 over to 500 to 900, so x 300 lies only in the old place
    // and x 700 only in the new one.
    panel.node()->EditLocalPosition().x += 300;  // moved: the old place must show the backdrop again
    ASSERT_TRUE(shot.Shot(m_runtime, (m_dir / "b.png").string()));
    EXPECT_TRUE(Near(At(shot, 300, 400), Sdl(kBackdrop)));
    EXPECT_TRUE(Near(At(shot, 700, 400), Sdl(kOther)));
}

TEST_F(RendererTest, ShotToAnUnwritablePathFailsWithALogLine) {
    Offscreen shot(m_manifest, &m_log);
    // The folders in this path were not created, so the file cannot be opened. The tree holds no
    // pictures, so the log line must come from the failed write.
    EXPECT_FALSE(shot.Shot(m_runtime, (m_dir / "no" / "such" / "dir" / "x.png").string()));
    EXPECT_FALSE(m_log.Lines().empty());
}

}  // namespace
}  // namespace platform::sdl
