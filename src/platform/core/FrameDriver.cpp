#include "platform/core/FrameDriver.h"

#include <algorithm>

#include "host/Runtime.h"
#include "platform/core/AdOverlay.h"
#include "platform/core/SaveNotices.h"
#include "platform/core/Touch.h"

namespace platform::core {

float FrameDriver::Clamp(double seconds) { return std::clamp(static_cast<float>(seconds), 0.0f, kMaxFrameSeconds); }

bool FrameDriver::Frame(float dt, bool visible) {
    Step(dt);
    return Present(visible);
}

bool FrameDriver::Advance(double seconds, bool visible) {
    double left = std::min(std::max(seconds, 0.0), kMaxCatchUpSeconds);
    do {
        const float step = Clamp(left);
        Step(step);
        left -= step;
    } while (left > 1e-6);
    return Present(visible);
}

bool FrameDriver::Resting() const { return m_rest && m_clock - m_lastTouch >= kRestAfterSeconds; }

double FrameDriver::WakeAfter() const {
    if (!m_rest) return kFullFrameSeconds;
    if (!m_visible) return kStillWakeSeconds;
    // A still screen has nothing to show until a timer or a touch changes it; the touch wakes
    // the host at once, the timers are caught up by Advance.
    if (m_still && !m_overlayDrawn) return Resting() ? std::max(kStillWakeSeconds, m_restFrame) : kRestFrameSeconds;
    if (!Resting() || m_overlayDrawn) return kFullFrameSeconds;
    return std::max(m_restFrame - (m_clock - m_lastDraw), kFullFrameSeconds);
}

void FrameDriver::Step(float dt) {
    m_clock += dt;
    if (m_ads) m_ads->Update(dt);
    if (m_hooks) m_hooks->BeforeTick(dt);
    m_runtime.Tick(dt);
    if (m_touch)
        m_touch->Age();
    else if (host::InputState* input = m_runtime.GetServices().input)
        Touch::AgePhases(*input);
    if (m_saves) m_saves->Poll();
}

bool FrameDriver::Present(bool visible) {
    m_visible = visible;
    if (!m_screen) return false;
    m_runtime.Layout();
    // Every frame: a field shown by a frame step (the name editor at the first launch) gets the
    // keyboard at once, before the player touches anything.
    if (host::InputField* field = m_runtime.FocusedField(); field != m_focus) {
        m_focus = field;
        m_screen->FocusChanged(field);
    }
    if (!visible) return false;
    const uint64_t picture = m_screen->Fingerprint(m_runtime.Root(), m_runtime.Time());
    const bool overlay = m_ads && m_ads->Drawing();
    m_still = m_shown == picture && !overlay && !m_overlayDrawn;
    if (m_still) return false;
    // At rest only slow decorative motion moves: fewer of its frames are shown, each as computed.
    if (m_shown && !overlay && !m_overlayDrawn && Resting() && m_clock - m_lastDraw < m_restFrame - 1e-6) return false;
    m_lastDraw = m_clock;
    m_screen->Draw(m_runtime.Root(), m_runtime.Time());
    // The overlay is not part of the tree's picture: the frame after it closes is drawn even when
    // the game below looks the same (a skipped video).
    m_overlayDrawn = overlay;
    m_shown = picture;
    return true;
}

}  // namespace platform::core
