#pragma once

#include <functional>
#include <string_view>

#include "host/Math.h"
#include "host/Services.h"

namespace host {
class PrefStore;
}

namespace platform::core {

class Mesh;

// What the advertisement overlay draws with: a backend's painter, in canvas pixels.
class OverlayCanvas {
public:
    virtual ~OverlayCanvas() = default;
    // Output pixels per canvas pixel.
    virtual float Scale() const = 0;
    virtual void Fill(const Mesh& mesh) = 0;
    // A picture of the game's by name; a missing one draws nothing.
    virtual void Picture(std::string_view sprite, const host::Rect& canvas, host::Color tint) = 0;
    virtual void Label(const host::Rect& canvas, std::string_view text, float sizePx, host::Color color) = 0;
};

// The advertising service of a game with no network: no real advertisements, only a full-screen
// countdown drawn over the game so the game's reward paths can be played, in the game's language
// (the saved "Local": 1 Russian, otherwise English). A rewarded placement can be closed at any
// time, and closing it before the countdown ends reports Skipped and says for a moment, over the
// game, that the reward needs the whole video; the interstitial placement "video" can be closed
// only once the countdown is over. While the overlay shows it takes every tap and key, so the
// game below cannot be touched. The answer reaches the game from TapAt or Close, which the
// platform calls between frames, on the frame thread.
class AdOverlay : public host::Ads {
public:
    static constexpr float kCountdownSeconds = 5;
    static constexpr float kNoticeSeconds = 2.5f;
    static constexpr std::string_view kInterstitial = "video";
    static constexpr std::string_view kPicture = "AdScreen";

    // `store` gives the language; null: English.
    explicit AdOverlay(host::PrefStore* store = nullptr) : m_store(store) {}

    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsInitialized() const override { return m_initialized; }
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, std::function<void(host::AdResult)> done) override;

    bool Showing() const { return m_showing; }
    // Whether anything of the overlay is on screen: the video, or the notice after it.
    bool Drawing() const { return m_showing || m_notice > 0; }
    float Remaining() const { return m_showing ? m_remaining : -1; }  // -1: none showing
    bool CanClose() const;

    void Update(float dt);
    // A tap at a canvas point while showing: the close button closes when it may.
    void TapAt(host::Vec2 canvas);
    // The close button, Escape or the back key: closes when it may.
    void Close();
    void Draw(OverlayCanvas& canvas) const;

    // The close button, in canvas pixels, below a notch reaching `safeTop` into the canvas.
    static host::Rect CloseButton(float safeTop = 0);
    // How far the screen's notch reaches into the canvas from its top (a phone's browser).
    void SetSafeTop(float top) { m_safeTop = top; }

private:
    bool Russian() const;

    host::PrefStore* m_store;
    bool m_initialized = false;
    bool m_showing = false;
    bool m_interstitial = false;
    float m_remaining = 0;
    float m_notice = 0;  // seconds left of the notice after an early close
    float m_safeTop = 0;
    std::function<void(host::AdResult)> m_done;
};

}  // namespace platform::core
