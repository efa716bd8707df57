/*
 * Stands in for a video advertisement with a timed overlay. Show starts the countdown and keeps
 * the caller's callback, Update runs the time down, and Close ends the showing and hands over the
 * result; reaching zero only unlocks the finished result and closes nothing by itself. Draw reads
 * the same state without changing it, so Update has to be called for anything to move. A tap is
 * tested against the same rectangle that the close button is drawn in.
 */
#include "platform/core/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "host/PrefStore.h"
#include "host/Runtime.h"
#include "platform/core/Mesh.h"

namespace platform::core {

namespace {

constexpr host::Color kShade = host::Rgb(0x070b24, 0.94f);
constexpr host::Color kPanel = host::Rgb(0x24357f);
constexpr host::Color kPanelBorder = host::Rgb(0x101a4a);
constexpr host::Color kCard = host::Rgb(0x2f44a0);
constexpr host::Color kAccent = host::Rgb(0x2fc8ff);
constexpr host::Color kReady = host::Rgb(0xffc928);
constexpr host::Color kWhite{1, 1, 1, 1};

// The overlay's words, English then Russian.
struct Words {
    std::string_view en, ru;
};
constexpr Words kRewardedTitle{"REWARDED VIDEO", "ВИДЕО С НАГРАДОЙ"};
constexpr Words kVideoTitle{"ADVERTISEMENT", "РЕКЛАМА"};
constexpr Words kRewardComes{"The reward comes at the end", "Награда — в конце видео"};
constexpr Words kRewardEarned{"Reward earned! Close the video", "Награда получена! Закройте видео"};
constexpr Words kCloseSoon{"It can be closed at the end", "Закрыть можно в конце"};
constexpr Words kCloseNow{"The video can be closed", "Видео можно закрыть"};
constexpr Words kWatchToTheEnd{"Watch to the end to get the reward", "Досмотрите до конца, чтобы получить награду"};

}  // namespace

void AdOverlay::Initialize(std::string_view, bool) { m_initialized = true; }

// The placement plays no part: one showing blocks them all.
bool AdOverlay::IsReady(std::string_view) const { return m_initialized && !m_showing; }

void AdOverlay::Show(std::string_view placement, std::function<void(host::AdResult)> done) {
    // A refused request is answered at once, before Show returns, and leaves the running video and
    // its callback untouched.
    if (!m_initialized || m_showing) {
        if (done) done(host::AdResult::Failed);
        return;
    }
    m_showing = true;
    m_interstitial = placement == kInterstitial;
    m_remaining = kCountdownSeconds;
    // Drops a notice still up from an earlier early close, which would otherwise come back after
    // this video.
    m_notice = 0;
    m_done = std::move(done);
}

bool AdOverlay::CanClose() const { return m_showing && (!m_interstitial || m_remaining <= 0); }

// Both timers stop at 0, which CanClose, Close and Drawing compare against. The notice only starts
// in Close, so it never runs down during a video.
void AdOverlay::Update(float dt) {
    if (dt <= 0) return;
    if (m_showing) m_remaining = std::max(0.0f, m_remaining - dt);
    m_notice = std::max(0.0f, m_notice - dt);
}

void AdOverlay::Close() {
    if (!CanClose()) return;
    // Only a rewarded video can be Skipped, since CanClose holds an interstitial until the
    // countdown is over. Closed after 2 of the 5 seconds, a rewarded one has 3 left and reports
    // Skipped.
    host::AdResult result = m_remaining <= 0 ? host::AdResult::Finished : host::AdResult::Skipped;
    m_showing = false;
    if (result == host::AdResult::Skipped) m_notice = kNoticeSeconds;
    // The handler may show the next one at once; it must find this one already closed.
    auto done = std::move(m_done);
    // Emptied before the call: a handler that calls Show stores a new callback here, and a later
    // reset would lose it.
    m_done = nullptr;
    if (done) done(result);
}

host::Rect AdOverlay::CloseButton(float safeTop) { return {host::kCanvasWidth - 48 - 140, 64 + safeTop, 140, 140}; }

void AdOverlay::TapAt(host::Vec2 canvas) {
    if (m_showing && CloseButton(m_safeTop).Contains(canvas.x, canvas.y)) Close();
}

// Read from the store at each draw, so a language change shows in the next frame even during a
// video.
bool AdOverlay::Russian() const { return m_store && m_store->ReadInt("Local") == 1; }

void AdOverlay::Draw(OverlayCanvas& paint) const {
    if (!Drawing()) return;
    const bool ru = Russian();
    auto say = [ru](const Words& w) { return ru ? w.ru : w.en; };
    const float scale = paint.Scale();
    // The last but one value is one output pixel measured in canvas pixels, 2 at a scale of 0.5;
    // square panels pass 0. The scale must not be zero.
    auto panel = [&](const host::Rect& r, float radius, host::Color fill, float border = 0, host::Color edge = {}) {
        paint.Fill(Mesh::RoundedPanel({r, radius, fill, fill, border, edge, radius > 0 ? 1 / scale : 0, scale}));
    };
    if (!m_showing) {
        // The notice after an early close, low over the game, which goes on below it.
        host::Rect bar{90, host::kCanvasHeight - 420, host::kCanvasWidth - 180, 150};
        panel(bar, 36, kPanel, 6, kAccent);
        paint.Label({bar.x + 30, bar.y, bar.w - 60, bar.h}, say(kWatchToTheEnd), 44, kWhite);
        return;
    }
    panel({0, 0, host::kCanvasWidth, 2 * host::kCanvasHeight}, 0, kShade);  // to the foot of a tall canvas

    host::Rect card{120, 500, host::kCanvasWidth - 240, 880};
    panel(card, 24, kPanel, 6, kPanelBorder);
    paint.Label({card.x + 40, card.y + 36, card.w - 80, 80}, say(m_interstitial ? kVideoTitle : kRewardedTitle), 56,
                kAccent);
    host::Rect picture{card.x + card.w / 2 - 130, card.y + 130, 260, 260};
    paint.Picture(kPicture, picture, m_interstitial ? host::Color{0.8f, 0.85f, 1, 1} : kWhite);

    host::Rect dial{card.x + card.w / 2 - 110, card.y + 410, 220, 220};
    // A radius of half the side makes the square a circle.
    panel(dial, 110, kCard, 6, kAccent);
    // Rounded up, so 4.2 seconds show as 5 and the last fraction as 1; 0 is never shown, the tick
    // takes its place.
    std::string count = m_remaining > 0 ? std::to_string(static_cast<int>(std::ceil(m_remaining))) : "\u2713";
    paint.Label(dial, count, 140, m_remaining > 0 ? kWhite : kReady);

    const bool over = m_remaining <= 0;
    const Words& caption = m_interstitial ? (over ? kCloseNow : kCloseSoon) : (over ? kRewardEarned : kRewardComes);
    paint.Label({card.x + 40, card.y + 650, card.w - 80, 80}, say(caption), 44, over ? kReady : kWhite);

    host::Rect track{card.x + 80, card.y + card.h - 90, card.w - 160, 32};
    panel(track, 16, kPanelBorder);
    float done = 1 - m_remaining / kCountdownSeconds;
    // The fill is never narrower than the track is high, 32, twice its corner radius, so its round
    // ends keep their shape. With 3 of 5 seconds left it covers 0.4 of the track.
    if (done > 0) panel({track.x, track.y, std::max(track.h, track.w * done), track.h}, 16, over ? kReady : kAccent);

    // The close button: a round badge with a cross, dimmed while it cannot be used.
    host::Rect x = CloseButton(m_safeTop);
    // Follows the same test as Close, so the button looks dimmed exactly while a tap on it does
    // nothing.
    float alpha = CanClose() ? 1.0f : 0.35f;
    panel(x, x.w / 2, host::Color{kPanel.r, kPanel.g, kPanel.b, alpha}, 6,
          host::Color{kPanelBorder.r, kPanelBorder.g, kPanelBorder.b, alpha});
    host::Vec2 c{x.x + x.w / 2, x.y + x.h / 2};
    // The cross is one 80 by 16 bar drawn twice, turned 45 degrees each way about the badge's
    // centre.
    for (float angle : {45.0f, -45.0f}) {
        Mesh bar = Mesh::RoundedPanel(
            {{c.x - 40, c.y - 8, 80, 16}, 8, {1, 1, 1, alpha}, {1, 1, 1, alpha}, 0, {}, 1 / scale, scale});
        bar.Rotate(c, angle);
        paint.Fill(bar);
    }
}

}  // namespace platform::core
