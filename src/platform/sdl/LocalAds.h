#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <SDL.h>

#include "host/Math.h"
#include "host/Services.h"

namespace platform::core {
class Letterbox;
}

namespace platform::sdl {
class Renderer;

// The advertising service of the desktop game: no network, no real advertisements, only a
// full-screen countdown drawn over the game so the game's reward paths can be played. A rewarded
// placement can be closed at any time, and closing it before the countdown ends reports Skipped;
// the interstitial placement "video" can be closed only once the countdown is over. While the
// overlay shows it takes every tap and key, so the game below cannot be touched.
//
// The answer reaches the game through the callback from HandleEvent, which the frame loop calls
// between frames, on the frame thread.
class LocalAds final : public host::Ads {
public:
    static constexpr float kCountdownSeconds = 5;
    static constexpr std::string_view kInterstitial = "video";
    static constexpr std::string_view kPicture = "AdScreen";

    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsInitialized() const override { return m_initialized; }
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, std::function<void(host::AdResult)> done) override;

    bool Showing() const { return m_showing; }
    float Remaining() const { return m_remaining; }
    bool CanClose() const;

    void Update(float dt);
    // True when the overlay took the event (every input event while it shows).
    bool HandleEvent(const SDL_Event& event, const core::Letterbox& window);
    // A tap at a canvas point while showing: the close button closes when it may.
    void TapAt(host::Vec2 canvas);
    void Draw(Renderer& renderer) const;

    // The close button, in canvas pixels.
    static host::Rect CloseButton();

private:
    void Close();

    bool m_initialized = false;
    bool m_showing = false;
    bool m_interstitial = false;
    float m_remaining = 0;
    std::string m_placement;
    std::function<void(host::AdResult)> m_done;
};

}  // namespace platform::sdl
