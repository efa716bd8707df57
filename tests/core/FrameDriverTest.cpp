#include "platform/core/FrameDriver.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/Button.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/Node.h"
#include "host/Runtime.h"
#include "platform/core/AdOverlay.h"
#include "platform/core/SaveNotices.h"
#include "platform/core/Touch.h"

namespace platform::core {
namespace {

// A screen that shows the picture number the test gives it, and records what it is asked.
class RecordingScreen final : public Screen, public FrameHooks {
public:
    uint64_t Fingerprint(host::Node&, double) override { return picture; }
    void Draw(host::Node&, double) override { ++draws; }
    void FocusChanged(host::InputField* field) override { focus.push_back(field); }
    void BeforeTick(float dt) override { ticks.push_back(dt); }

    uint64_t picture = 1;
    bool failing = false;
    int draws = 0;
    std::vector<host::InputField*> focus;
    std::vector<float> ticks;
};

class FrameDriverTest : public ::testing::Test {
protected:
    host::Node& Box(const char* name) {
        host::Node& n = m_runtime.Root().AddChild(name);
        n.EditRect().anchorMin = {0, 0};
        n.EditRect().anchorMax = {1, 1};
        n.Add<host::Image>();
        return n;
    }

    host::InputState m_input;
    SaveNotices m_saves;
    host::Runtime m_runtime{
        host::Services{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_input, &m_saves.Status()}};
    Touch m_touch{m_runtime, m_input};
    RecordingScreen m_screen;
    AdOverlay m_ads;
    FrameDriver m_frames{m_runtime, &m_touch, &m_screen, &m_screen, &m_saves, &m_ads};

    void SetUp() override {
        m_ads.Initialize("", false);
        m_saves.Watch([this] { return m_screen.failing; });
    }
    // A rewarded video shown, or watched to its end and closed (which leaves no notice).
    void Overlay(bool on) {
        if (on && !m_ads.Showing()) m_ads.Show("rewardedVideo", nullptr);
        if (!on && m_ads.Showing()) {
            m_ads.Update(AdOverlay::kCountdownSeconds);
            m_ads.Close();
        }
    }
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
        Overlay(steps[i].overlay);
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

// A rule's one-second timer, fed by the ticks the hooks saw: how often it fired.
int SecondsCounted(const std::vector<float>& ticks) {
    double held = 0;
    int fired = 0;
    for (float dt : ticks)
        for (held += dt; held >= 1.0 - 1e-4; held -= 1.0) ++fired;  // float steps: a hair short
    return fired;
}

TEST_F(FrameDriverTest, ASleepingLoopKeepsTheTimersTimeAndWakesByWhatTheScreenDoes) {
    m_frames.UseRest(true);
    // A minute drawn at 60 frames a second, a moving picture.
    for (int i = 0; i < 3600; ++i) {
        ++m_screen.picture;
        m_frames.Advance(1.0 / 60.0);
    }
    const int drawing = SecondsCounted(m_screen.ticks);
    EXPECT_EQ(drawing, 60);
    EXPECT_TRUE(m_frames.Resting());
    EXPECT_NEAR(m_frames.WakeAfter(), FrameDriver::kRestFrameSeconds, 0.02);

    // A minute asleep on a still screen, woken as the driver asks: the same seconds, fewer ticks,
    // every step capped.
    m_frames.Invalidate();  // the last picture is shown: the screen is still from here
    m_frames.Advance(0.0);
    m_frames.Advance(0.0);
    m_screen.ticks.clear();
    ASSERT_EQ(m_frames.WakeAfter(), FrameDriver::kStillWakeSeconds);
    for (double slept = 0; slept < 60.0 - 1e-9; slept += m_frames.WakeAfter()) m_frames.Advance(m_frames.WakeAfter());
    EXPECT_EQ(SecondsCounted(m_screen.ticks), drawing);
    EXPECT_LT(m_screen.ticks.size(), 3600u / 4) << "a quarter-second sleep is a few capped steps, not 15 frames";
    for (float dt : m_screen.ticks) EXPECT_LE(dt, FrameDriver::kMaxFrameSeconds);

    // A gap longer than the catch-up is skipped, not raced through.
    m_screen.ticks.clear();
    m_frames.Advance(3600.0);
    EXPECT_EQ(SecondsCounted(m_screen.ticks), 1);
}

TEST_F(FrameDriverTest, AtRestAMovingPictureIsShownLessOftenUntilTheFirstTouch) {
    m_frames.UseRest(true);
    struct Span {
        double seconds;
        bool touchFirst;
        int drawnLow, drawnHigh;
    };
    // Each span runs at 60 frames a second with a picture that moves every frame.
    const std::vector<Span> spans{
        {3.5, false, 180, 190},  // every frame for kRestAfterSeconds since the touch (the start), then fewer
        {1.0, false, 9, 11},     // resting: one frame in kRestFrameSeconds, each as computed
        {1.0, true, 59, 60},     // the first touch: the full rate again
    };
    for (const Span& span : spans) {
        if (span.touchFirst) m_frames.Touched();
        const int before = m_screen.draws;
        const auto before_ticks = m_screen.ticks.size();
        for (int i = 0; i < static_cast<int>(span.seconds * 60 + 0.5); ++i) {
            ++m_screen.picture;
            m_frames.Advance(1.0 / 60.0);
        }
        EXPECT_GE(m_screen.draws - before, span.drawnLow) << span.seconds;
        EXPECT_LE(m_screen.draws - before, span.drawnHigh) << span.seconds;
        EXPECT_EQ(m_screen.ticks.size() - before_ticks, static_cast<size_t>(span.seconds * 60 + 0.5));
    }
    // The overlay (a video counting down) is never slowed.
    for (int i = 0; i < 300; ++i) m_frames.Advance(1.0 / 60.0);
    Overlay(true);
    const int before = m_screen.draws;
    for (int i = 0; i < 30; ++i) m_frames.Advance(1.0 / 60.0);
    EXPECT_EQ(m_screen.draws - before, 30);
}

// A host that pays more for each frame (a phone's browser) rests at a slower rate of its own:
// the rested frames are that far apart, a still screen sleeps at least that long, a touch ends it.
TEST_F(FrameDriverTest, AHostsOwnRestRateSpacesTheRestedFramesAndTheSleep) {
    constexpr double kSlow = 0.25;
    m_frames.UseRest(true, kSlow);
    auto run = [&](double seconds) {
        const int before = m_screen.draws;
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            ++m_screen.picture;
            m_frames.Advance(1.0 / 60.0);
        }
        return m_screen.draws - before;
    };
    run(FrameDriver::kRestAfterSeconds + 0.5);
    const int rested = run(2.0);
    EXPECT_GE(rested, 7);
    EXPECT_LE(rested, 9);
    EXPECT_NEAR(m_frames.WakeAfter(), kSlow, 0.02);
    m_frames.Invalidate();
    m_frames.Advance(0.0);
    m_frames.Advance(0.0);
    EXPECT_EQ(m_frames.WakeAfter(), kSlow) << "a still, rested screen";
    m_frames.Touched();
    EXPECT_GE(run(1.0), 59);
}

TEST_F(FrameDriverTest, TheAdvertisementsClockIsTheFramesAndItsNoticeIsDrawnToItsEnd) {
    m_frames.Frame(0.016f);
    Overlay(true);
    for (int i = 0; i < 30; ++i) m_frames.Frame(0.05f);
    EXPECT_NEAR(m_ads.Remaining(), AdOverlay::kCountdownSeconds - 1.5f, 1e-3);
    m_ads.Close();  // early: the notice shows over the still game, every frame, then goes
    int drawn = 0;
    for (int i = 0; i < 100; ++i) drawn += m_frames.Frame(0.05f) ? 1 : 0;
    EXPECT_EQ(drawn, static_cast<int>(AdOverlay::kNoticeSeconds / 0.05f) + 1);  // and the frame after it
    EXPECT_FALSE(m_ads.Drawing());
}

TEST(FrameTime, AStallIsCappedAndTimeNeverRunsBack) {
    EXPECT_FLOAT_EQ(FrameDriver::Clamp(0.016), 0.016f);
    EXPECT_FLOAT_EQ(FrameDriver::Clamp(5.0), FrameDriver::kMaxFrameSeconds);
    EXPECT_FLOAT_EQ(FrameDriver::Clamp(-1.0), 0.0f);
}

}  // namespace
}  // namespace platform::core
