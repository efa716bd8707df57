#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/Math.h"
#include "host/Services.h"

namespace platform::web {

class WebRenderer;

// The advertising service of the browser game, as the window's: no network and no real
// advertisements, a full-screen countdown drawn over the game. A rewarded placement can be closed
// at any time, and closing it before the countdown ends reports Skipped; the interstitial "video"
// can be closed only once the countdown is over. While it shows it takes every tap, so the game
// below cannot be touched. The answer reaches the game from Tap, between frames.
class WebAds final : public host::Ads {
public:
    static constexpr float kCountdownSeconds = 5;
    static constexpr std::string_view kInterstitial = "video";

    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsInitialized() const override { return m_initialized; }
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, std::function<void(host::AdResult)> done) override;

    bool Showing() const { return m_showing; }
    float Remaining() const { return m_showing ? m_remaining : -1; }  // -1: none showing
    bool CanClose() const;
    void Update(float dt);
    // A tap at a canvas point while showing: the close button closes when it may.
    void Tap(host::Vec2 canvas);
    void Close();
    void Draw(WebRenderer& renderer) const;

    static host::Rect CloseButton();

private:
    bool m_initialized = false;
    bool m_showing = false;
    bool m_interstitial = false;
    float m_remaining = 0;
    std::function<void(host::AdResult)> m_done;
};

}  // namespace platform::web
