// The window draws a frame only when it would differ from the last one: every change a player could
// see must change the frame's fingerprint, and changes too fine to show must not.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "TestTree.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/Log.h"
#include "host/Outline.h"
#include "host/Runtime.h"
#include "host/Text.h"
#include "platform/assets/Manifest.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Renderer.h"

namespace platform::sdl {
namespace {

// A small tree that each case builds afresh and then changes. The log comes before the runtime
// because members are built in order and destroyed in reverse, so the log outlives the runtime
// that is given its address.
struct Screen {
    host::MemoryLog log;
    host::Runtime runtime{host::Services{nullptr, nullptr, &log, nullptr, nullptr, nullptr, nullptr}};
    host::Node* panel = nullptr;
    host::Image* image = nullptr;
    host::Text* label = nullptr;
    host::Button* button = nullptr;

    Screen() {
        host::Node& backdrop = test::Place(runtime.Root(), "Backdrop", 0, 0, 1080, 1920);
        test::Flat(backdrop, host::Rgb(0x1b2a6b));
        panel = &test::Place(backdrop, "Panel", 100, 200, 400, 300);
        image = &test::Flat(*panel, host::Rgb(0xffc928));
        // The caption is a child of the panel, so a change to the panel's node can reach the text
        // as well as the image and button.
        host::Node& caption = test::Place(*panel, "Caption", 0, 0, 400, 100);
        label = &caption.Add<host::Text>();
        label->text = "150";
        button = &panel->Add<host::Button>();
    }
};

struct Change {
    // Also used as the test's name suffix, so it must be unique and hold only letters and digits.
    const char* name;
    std::function<void(Screen&)> apply;
    // True when the fingerprint must differ after apply, false when it must stay the same.
    bool shows;
};
// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class FrameChange : public ::testing::TestWithParam<Change> {};

TEST_P(FrameChange, TheFingerprintFollowsWhatAPlayerCouldSee) {
    test::ForgetDisplay();
    Manifest manifest;
    Screen screen;
    Offscreen shot(manifest, &screen.log);
    ASSERT_TRUE(shot.Ok());
    uint64_t before = shot.Fingerprint(screen.runtime);
    // A fingerprint that varied by itself would let every case that shows pass for no reason, so
    // stability is checked before the change.
    EXPECT_EQ(shot.Fingerprint(screen.runtime), before) << "the same tree twice";
    GetParam().apply(screen);
    uint64_t after = shot.Fingerprint(screen.runtime);
    // Moving x by 4 is two output pixels and must count, while 0.4 on y is a fifth of one and must
    // not. Alpha lowered by 0.001 is about 0.26 of a step on a 0 to 255 scale, so it must not
    // count either.
    if (GetParam().shows)
        EXPECT_NE(after, before);
    else
        EXPECT_EQ(after, before);
}

// At the default 540 x 960 window one output pixel is two canvas pixels.
INSTANTIATE_TEST_SUITE_P(
    Changes, FrameChange,
    ::testing::Values(Change{"Nothing", [](Screen&) {}, false},
                      Change{"Text", [](Screen& s) { s.label->text = "151"; }, true},
                      Change{"Colour", [](Screen& s) { s.image->color.g -= 0.1f; }, true},
                      Change{"FadeBelowOneStep", [](Screen& s) { s.image->color.a -= 0.001f; }, false},
                      Change{"Hidden", [](Screen& s) { s.panel->SetActive(false); }, true},
                      Change{"MovedTwoPixels", [](Screen& s) { s.panel->EditLocalPosition().x += 4; }, true},
                      Change{"DriftedUnderAPixel", [](Screen& s) { s.panel->EditLocalPosition().y += 0.4f; }, false},
                      Change{"Grown",
                             [](Screen& s) {
                                 s.panel->EditScale() = {1.1f, 1.1f};
                             },
                             true},
                      Change{"Turned", [](Screen& s) { s.panel->rotation = 5; }, true},
                      Change{"Pressed", [](Screen& s) { s.button->pressed = true; }, true},
                      Change{"Dimmed", [](Screen& s) { s.button->interactable = false; }, true},
                      Change{"Filled",
                             [](Screen& s) {
                                 // Both fields change in one case, so it does not tell which of
                                 // them moved the fingerprint.
                                 s.image->filled = true;
                                 s.image->fillAmount = 0.5f;
                             },
                             true},
                      Change{"Outlined", [](Screen& s) { s.panel->Add<host::Outline>(); }, true},
                      Change{"NewChild",
                             [](Screen& s) {
                                 test::Flat(test::Place(*s.panel, "Badge", 0, 0, 40, 40), {1, 0, 0, 1});
                             },
                             true},
                      Change{"DisabledComponent", [](Screen& s) { s.image->enabled = false; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameChange, TheCaretBlinksWithTheRuntimesClock) {
    EXPECT_TRUE(Renderer::CaretOn(0.2));
    EXPECT_FALSE(Renderer::CaretOn(0.7));
    EXPECT_TRUE(Renderer::CaretOn(1.2));
}

}  // namespace
}  // namespace platform::sdl
