#include "platform/core/FrameDriver.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/Button.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/Node.h"
#include "host/Runtime.h"
#include "platform/core/SaveNotices.h"
#include "platform/core/Touch.h"

namespace platform::core {
namespace {

// A screen that shows the picture number the test gives it, and records what it is asked.
class RecordingScreen final : public Screen, public FrameHooks {
public:
    uint64_t Fingerprint(host::Node&, double) override { return picture; }
    bool OverlayShowing() const override { return overlay; }
    void Draw(host::Node&, double) override { ++draws; }
    void FocusChanged(host::InputField* field) override { focus.push_back(field); }
    void BeforeTick(float dt) override { ticks.push_back(dt); }
    bool SaveFailing() const override { return failing; }

    uint64_t picture = 1;
    bool overlay = false, failing = false;
    int draws = 0;
    std::vector<host::InputField*> focus;
    std::vector<float> ticks;
};

class FrameDriverTest : public ::testing::Test {
protected:
    host::Node& Box(const char* name) {
        host::Node& n = m_runtime.Root().AddChild(name);
        n.rect.anchorMin = {0, 0};
        n.rect.anchorMax = {1, 1};
        n.Add<host::Image>();
        return n;
    }

    host::InputState m_input;
    SaveNotices m_saves;
    host::Runtime m_runtime{
        host::Services{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_input, &m_saves.Status()}};
    Touch m_touch{m_runtime, m_input};
    RecordingScreen m_screen;
    FrameDriver m_frames{m_runtime, &m_touch, &m_screen, &m_screen, &m_saves};
};

TEST_F(FrameDriverTest, DrawsOnlyWhenThePictureWouldDiffer) {
    struct Step {
        uint64_t picture;
        bool overlay, visible, invalidate;
        bool drawn;
    };
    const std::vector<Step> steps{
        {1, false, true, false, true},    // the first frame
        {1, false, true, false, false},   // the same picture
        {2, false, true, false, true},    // something moved
        {2, true, true, false, true},     // the overlay shows over a still game
        {2, true, true, false, true},     // and every frame while it does
        {2, false, true, false, true},    // the frame after it closes
        {2, false, true, false, false},   // then still again
        {3, false, false, false, false},  // hidden: ticks, draws nothing
        {3, false, true, false, true},    // shown again with the new picture
        {3, false, true, true, true},     // the screen lost its picture
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        m_screen.picture = steps[i].picture;
        m_screen.overlay = steps[i].overlay;
        if (steps[i].invalidate) m_frames.Invalidate();
        const int before = m_screen.draws;
        EXPECT_EQ(m_frames.Frame(0.016f, steps[i].visible), steps[i].drawn) << "frame " << i;
        EXPECT_EQ(m_screen.draws - before, steps[i].drawn ? 1 : 0) << "frame " << i;
    }
    EXPECT_EQ(m_runtime.Frame(), steps.size());  // every frame ticked, drawn or not
    EXPECT_EQ(m_screen.ticks.size(), steps.size());
}

TEST_F(FrameDriverTest, ATapInsideOneFrameIsSeenBeganThenEndedThenGone) {
    auto& button = Box("Buy").Add<host::Button>();
    int clicks = 0;
    button.onClick.push_back({nullptr, "buy", {}, [&] { ++clicks; }});
    m_touch.Down(7, {540, 960});
    m_touch.Up(7, {540, 960});
    struct Seen {
        host::TouchPhase phase;
        int clicks;
    };
    // What the game reads during each frame's tick, and the clicks after it.
    const std::vector<Seen> frames{
        {host::TouchPhase::Began, 0}, {host::TouchPhase::Ended, 1}, {host::TouchPhase::None, 1}};
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(m_input.touchPhase, frames[i].phase) << "frame " << i;
        m_frames.Frame(0.016f);
        EXPECT_EQ(clicks, frames[i].clicks) << "frame " << i;
    }
    EXPECT_FALSE(m_input.pointerHeld);
    EXPECT_EQ(m_input.touchCount, 0);
}

TEST_F(FrameDriverTest, AFailingSaveIsToldOnceAndTheFocusIsFollowedOnChange) {
    m_saves.Launched(host::SaveNotice::None);
    EXPECT_EQ(m_saves.Status().serial, 0u);
    auto& field = Box("Name").Add<host::InputField>();
    m_frames.Frame(0.016f);
    m_screen.failing = true;
    field.focused = true;
    m_frames.Frame(0.016f);
    m_frames.Frame(0.016f);
    EXPECT_EQ(m_saves.Status().notice, host::SaveNotice::CannotSave);
    EXPECT_EQ(m_saves.Status().serial, 1u);
    field.node()->SetActive(false);  // a hidden field has no focus
    m_frames.Frame(0.016f);
    EXPECT_EQ(m_screen.focus, (std::vector<host::InputField*>{&field, nullptr}));
}

TEST(FrameTime, AStallIsCappedAndTimeNeverRunsBack) {
    EXPECT_FLOAT_EQ(FrameDriver::Clamp(0.016), 0.016f);
    EXPECT_FLOAT_EQ(FrameDriver::Clamp(5.0), FrameDriver::kMaxFrameSeconds);
    EXPECT_FLOAT_EQ(FrameDriver::Clamp(-1.0), 0.0f);
}

}  // namespace
}  // namespace platform::core
