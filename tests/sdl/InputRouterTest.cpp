/*
 * Feeds hand-made SDL events to an InputRouter and checks what they leave in the shared
 * InputState, in buttons, in a text field and in a scrolling list. The fixture owns that state and
 * the runtime given its address, and each test builds its own router over both. Keys and pointer
 * positions are read straight after Handle, while clicks, field edits and scrolling are checked
 * after a Tick. Tests that follow a touch across frames also call Touch().Age() after the tick,
 * which moves the touch to its next phase.
 */
#include "platform/sdl/InputRouter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TestTree.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/Runtime.h"
#include "host/ScrollView.h"
#include "host/Text.h"
#include "platform/core/Letterbox.h"

namespace platform::sdl {
namespace {

// SDL_Event is a union, so the position has to go into the member that matches the type. Any type
// other than motion is filled in as a left button event.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// The modifier field stays zero, so a test that needs Ctrl sets it on the returned event.
SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The input state is declared before the runtime, so it is built first and destroyed last, and the
// address the runtime gets stays valid for its whole life.
class InputRouterTest : public ::testing::Test {
protected:
    host::InputState m_input;
    host::Runtime m_runtime{host::Services{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_input}};
    // A wide window: 1920 x 1080 shows the canvas at 0.5625 with 656.25 px bars at the sides.
    core::Letterbox m_window{1920, 1080};
};

struct DevKeyCase {
    const char* name;
    SDL_Scancode code;
    host::KeyCode key;
};
void PrintTo(const DevKeyCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class DevKeyTable : public InputRouterTest, public ::testing::WithParamInterface<DevKeyCase> {};

TEST_P(DevKeyTable, ReachTheGameOnlyWhenDevKeysAreOn) {
    const DevKeyCase& c = GetParam();
    for (DevKeys mode : {DevKeys::Off, DevKeys::On}) {
        // Both passes share the fixture's input state, so it is cleared to keep the first from
        // affecting the second.
        m_input = {};
        InputRouter router(m_runtime, m_input, mode);
        router.Handle(Key(SDL_KEYDOWN, c.code), m_window);
        EXPECT_EQ(m_input.KeyHeld(c.key), mode == DevKeys::On);
        // One key down must not mark another as held, in either mode.
        for (int k = 0; k < static_cast<int>(host::KeyCode::Count); ++k) {
            if (k != static_cast<int>(c.key)) {
                EXPECT_FALSE(m_input.keys[k]);
            }
        }
        router.Handle(Key(SDL_KEYUP, c.code), m_window);
        EXPECT_FALSE(m_input.KeyHeld(c.key));
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, DevKeyTable,
                         ::testing::Values(DevKeyCase{"Delete", SDL_SCANCODE_DELETE, host::KeyCode::Delete},
                                           DevKeyCase{"LeftControl", SDL_SCANCODE_LCTRL, host::KeyCode::LeftControl},
                                           DevKeyCase{"Keypad1", SDL_SCANCODE_KP_1, host::KeyCode::Keypad1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Near neighbours of the dev keys: the other Ctrl, the 1 of the top row, End and Backspace. Each
// has a scancode of its own, so none may count as a dev key.
TEST_F(InputRouterTest, OtherKeysAreNotDevKeys) {
    InputRouter router(m_runtime, m_input, DevKeys::On);
    for (SDL_Scancode code : {SDL_SCANCODE_RCTRL, SDL_SCANCODE_1, SDL_SCANCODE_END, SDL_SCANCODE_BACKSPACE})
        router.Handle(Key(SDL_KEYDOWN, code), m_window);
    for (bool held : m_input.keys) EXPECT_FALSE(held);
}

// Calls ReleaseAll directly instead of sending a focus event. No key-up follows, so the key is let
// go by that call alone.
TEST_F(InputRouterTest, FocusLostLetsGoOfHeldKeys) {
    InputRouter router(m_runtime, m_input, DevKeys::On);
    router.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_LCTRL), m_window);
    router.ReleaseAll();
    EXPECT_FALSE(m_input.KeyHeld(host::KeyCode::LeftControl));
}

// The centre maps to (960 - 656.25) / 0.5625 = 540 across and 540 / 0.5625 = 960 down. The second
// point is 0.75 and 1 window pixels inside the canvas, which gives 1.33 and 1.78.
TEST_F(InputRouterTest, MousePositionsArriveInCanvasPixels) {
    InputRouter router(m_runtime, m_input, DevKeys::Off);
    router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 960, 540), m_window);  // the window's centre
    EXPECT_NEAR(m_input.pointer.x, 540, 0.5f);
    EXPECT_NEAR(m_input.pointer.y, 960, 0.5f);
    router.Handle(Mouse(SDL_MOUSEMOTION, 657, 1), m_window);  // just inside the canvas's top-left
    EXPECT_NEAR(m_input.pointer.x, 1.33f, 0.1f);
    EXPECT_NEAR(m_input.pointer.y, 1.78f, 0.1f);
}

TEST_F(InputRouterTest, TouchPhasesLastAFrameEach) {
    InputRouter router(m_runtime, m_input, DevKeys::Off);
    // One frame: the events that arrive in it, then what the input state must hold before the
    // tick. On the Ended frame the touch is still counted although the pointer is no longer held.
    struct Step {
        std::vector<SDL_Event> events;
        host::TouchPhase phase;
        int count;
        bool held;
    };
    const std::vector<Step> steps{
        {{}, host::TouchPhase::None, 0, false},
        {{Mouse(SDL_MOUSEBUTTONDOWN, 900, 500)}, host::TouchPhase::Began, 1, true},
        {{}, host::TouchPhase::Stationary, 1, true},
        {{Mouse(SDL_MOUSEMOTION, 910, 520)}, host::TouchPhase::Moved, 1, true},
        {{}, host::TouchPhase::Stationary, 1, true},
        {{Mouse(SDL_MOUSEBUTTONUP, 910, 520)}, host::TouchPhase::Ended, 1, false},
        {{}, host::TouchPhase::None, 0, false},
        // A click inside one frame: Began in it, Ended in the next.
        {{Mouse(SDL_MOUSEBUTTONDOWN, 900, 500), Mouse(SDL_MOUSEBUTTONUP, 900, 500)}, host::TouchPhase::Began, 1, true},
        {{}, host::TouchPhase::Ended, 1, false},
        {{}, host::TouchPhase::None, 0, false},
        // Motion without a press is no touch.
        {{Mouse(SDL_MOUSEMOTION, 1000, 600)}, host::TouchPhase::None, 0, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        for (auto& e : steps[i].events) router.Handle(e, m_window);
        EXPECT_EQ(m_input.touchPhase, steps[i].phase) << "frame " << i;
        EXPECT_EQ(m_input.touchCount, steps[i].count) << "frame " << i;
        EXPECT_EQ(m_input.pointerHeld, steps[i].held) << "frame " << i;
        // The tick runs before Age so that the runtime sees the phase just checked. Ageing first
        // would replace Began or Ended before a tick had met it.
        m_runtime.Tick(1.0f / 60);
        router.Touch().Age();  // as the frame driver does after every tick
    }
}

TEST_F(InputRouterTest, AClickInsideOneFramePressesTheButtonOnce) {
    host::Node& n = test::Place(m_runtime.Root(), "Buy", 0, 0, 1080, 1920);
    n.Add<host::Image>();
    auto& button = n.Add<host::Button>();
    int clicks = 0;
    button.onClick.push_back({nullptr, "buy", {}, [&] { ++clicks; }});
    InputRouter router(m_runtime, m_input, DevKeys::Off);
    router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 960, 540), m_window);
    router.Handle(Mouse(SDL_MOUSEBUTTONUP, 960, 540), m_window);
    m_runtime.Tick(1.0f / 60);
    EXPECT_EQ(clicks, 0);  // held through the first frame, as a finger would be
    EXPECT_TRUE(button.pressed);
    // Brings out the release kept back from the first frame. Without it the second tick would
    // still find the pointer held and no click would follow.
    router.Touch().Age();
    m_runtime.Tick(1.0f / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.pressed);
}

// Each Cyrillic letter takes two bytes in UTF-8. Two backspaces must remove two letters, leaving
// four of the eight bytes; removing single bytes would take away only the last letter.
TEST_F(InputRouterTest, TypedTextAndBackspaceReachTheFocusedField) {
    host::Node& n = test::Place(m_runtime.Root(), "Name", 0, 0, 1080, 300);
    auto& field = n.Add<host::InputField>();
    // Focus is set by hand, so no click on the field is needed first.
    field.focused = true;
    InputRouter router(m_runtime, m_input, DevKeys::Off);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Вася", sizeof text.text.text);
    router.Handle(text, m_window);
    router.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE), m_window);
    router.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, true), m_window);  // held: repeats count
    m_runtime.Tick(1.0f / 60);
    EXPECT_EQ(field.text, "Ва");
}

// The editing keys and paste reach the field; Enter confirms through its submit button, which a
// held Enter does not press again.
TEST_F(InputRouterTest, CaretKeysPasteAndEnterEditAndConfirmTheField) {
    host::Node& n = test::Place(m_runtime.Root(), "Name", 0, 0, 1080, 300);
    auto& field = n.Add<host::InputField>();
    field.focused = true;
    field.text = "ab";
    host::Node& ok = test::Place(m_runtime.Root(), "Ok", 0, 600, 1080, 300);
    int confirmed = 0;
    auto& button = ok.Add<host::Button>();
    button.onClick.push_back({nullptr, "count", {}, [&] { ++confirmed; }});
    field.submit = &button;
    InputRouter router(m_runtime, m_input, DevKeys::Off);
    // The line break is there to be dropped: a single-line field should receive "xy".
    SDL_SetClipboardText("x\ny");
    SDL_Event paste = Key(SDL_KEYDOWN, SDL_SCANCODE_V);
    paste.key.keysym.mod = KMOD_LCTRL;
    // With a working clipboard the text goes from a|b to axy|b on paste, to axyb| on End, to axy|b
    // on Left and to ax|b on Backspace. Without one, Backspace removes the a and leaves b.
    for (const SDL_Event& e : {Key(SDL_KEYDOWN, SDL_SCANCODE_HOME), Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT), paste,
                               Key(SDL_KEYDOWN, SDL_SCANCODE_END), Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT),
                               Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE), Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN),
                               Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, true)})
        EXPECT_TRUE(router.Handle(e, m_window));
    m_runtime.Tick(1.0f / 60);
    // With a clipboard (a display) the pasted text lands after the first letter, line break dropped.
    std::string pasted;
    // SDL hands over a copy that the caller must free, and an empty string when it has no text.
    // Reading it back shows whether the paste had anything to insert.
    if (char* clip = SDL_GetClipboardText()) {
        pasted = *clip ? "xy" : "";
        SDL_free(clip);
    }
    EXPECT_EQ(field.text, pasted.empty() ? "b" : "axb") << "a|b, paste, End, Left, Backspace";
    EXPECT_EQ(confirmed, 1);
}

TEST_F(InputRouterTest, TheWheelScrollsTheListUnderThePointer) {
    host::Node& viewport = test::Place(m_runtime.Root(), "View", 0, 0, 1080, 1000);
    auto& view = viewport.Add<host::ScrollView>();
    host::Node& content = viewport.AddChild("Content");
    // Anchored and pivoted at its top-left corner, the content starts at y = 0 and its y grows as
    // the list scrolls down.
    content.EditRect().anchorMin = content.EditRect().anchorMax = content.EditRect().pivot = {0, 1};
    content.EditRect().size = {1080, 3000};
    view.content = &content;
    InputRouter router(m_runtime, m_input, DevKeys::Off);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise amount is set and the whole-notch field stays zero, so the fraction must be
    // read. At 160 canvas pixels a notch, 1.5 notches give 240, well within the 2000 the content
    // can travel.
    wheel.wheel.preciseY = -1.5f;  // towards the player: further down the list
    wheel.wheel.mouseX = 960;      // the canvas point (540, 500)
    wheel.wheel.mouseY = 281;
    EXPECT_TRUE(router.Handle(wheel, m_window));
    m_runtime.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(content.localPosition().y, 240) << "a notch and a half";
    // The event is still reported as handled, but x = 100 lies left of the canvas edge at 656.25.
    // The unchanged 240 also shows that the first turn is not applied again on a later tick.
    wheel.wheel.mouseX = 100;  // over the bar beside the canvas: no list there
    EXPECT_TRUE(router.Handle(wheel, m_window));
    m_runtime.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(content.localPosition().y, 240);
}

}  // namespace
}  // namespace platform::sdl
