#include "platform/core/FrameDriver.h"

#include <algorithm>

#include "host/Runtime.h"
#include "platform/core/SaveNotices.h"
#include "platform/core/Touch.h"

namespace platform::core {

float FrameDriver::Clamp(double seconds) { return std::clamp(static_cast<float>(seconds), 0.0f, kMaxFrameSeconds); }

bool FrameDriver::Frame(float dt, bool visible) {
    if (m_hooks) m_hooks->BeforeTick(dt);
    m_runtime.Tick(dt);
    if (m_touch)
        m_touch->Age();
    else if (host::InputState* input = m_runtime.GetServices().input)
        Touch::AgePhases(*input);
    if (m_saves && m_hooks) m_saves->Note(m_hooks->SaveFailing());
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
    const bool overlay = m_screen->OverlayShowing();
    if (m_shown == picture && !overlay && !m_overlayDrawn) return false;
    m_screen->Draw(m_runtime.Root(), m_runtime.Time());
    // The overlay is not part of the tree's picture: the frame after it closes is drawn even when
    // the game below looks the same (a skipped video).
    m_overlayDrawn = overlay;
    m_shown = picture;
    return true;
}

}  // namespace platform::core
