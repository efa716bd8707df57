#include "platform/web/WebAds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "host/Runtime.h"
#include "platform/web/WebRenderer.h"

namespace platform::web {

namespace {

constexpr host::Color kShade = host::Rgb(0x070b24, 0.94f);
constexpr host::Color kPanel = host::Rgb(0x24357f);
constexpr host::Color kPanelBorder = host::Rgb(0x101a4a);
constexpr host::Color kCard = host::Rgb(0x2f44a0);
constexpr host::Color kAccent = host::Rgb(0x2fc8ff);
constexpr host::Color kReady = host::Rgb(0xffc928);
constexpr host::Color kWhite{1, 1, 1, 1};

}  // namespace

void WebAds::Initialize(std::string_view, bool) { m_initialized = true; }

bool WebAds::IsReady(std::string_view) const { return m_initialized && !m_showing; }

void WebAds::Show(std::string_view placement, std::function<void(host::AdResult)> done) {
    if (!m_initialized || m_showing) {
        if (done) done(host::AdResult::Failed);
        return;
    }
    m_showing = true;
    m_interstitial = placement == kInterstitial;
    m_remaining = kCountdownSeconds;
    m_done = std::move(done);
}

bool WebAds::CanClose() const { return m_showing && (!m_interstitial || m_remaining <= 0); }

void WebAds::Update(float dt) {
    if (m_showing && dt > 0) m_remaining = std::max(0.0f, m_remaining - dt);
}

void WebAds::Close() {
    if (!CanClose()) return;
    host::AdResult result = m_remaining <= 0 ? host::AdResult::Finished : host::AdResult::Skipped;
    m_showing = false;
    // The handler may show the next one at once; it must find this one already closed.
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done) done(result);
}

host::Rect WebAds::CloseButton() { return {host::kCanvasWidth - 48 - 140, 64, 140, 140}; }

void WebAds::Tap(host::Vec2 canvas) {
    if (m_showing && CloseButton().Contains(canvas.x, canvas.y)) Close();
}

void WebAds::Draw(WebRenderer& renderer) const {
    if (!m_showing) return;
    GlPainter& paint = renderer.Paint();
    float scale = paint.Scale();
    auto panel = [&](const host::Rect& r, float radius, host::Color fill, float border = 0, host::Color edge = {}) {
        paint.Fill(core::Mesh::RoundedPanel({r, radius, fill, fill, border, edge, radius > 0 ? 1 / scale : 0, scale}));
    };
    panel({0, 0, host::kCanvasWidth, host::kCanvasHeight}, 0, kShade);

    host::Rect card{120, 560, host::kCanvasWidth - 240, 760};
    panel(card, 24, kPanel, 6, kPanelBorder);
    renderer.DrawLabel({card.x, card.y + 48, card.w, 80}, m_interstitial ? "VIDEO" : "REWARDED VIDEO", 56, kAccent);

    host::Rect dial{card.x + card.w / 2 - 180, card.y + 170, 360, 360};
    panel(dial, 180, kCard);
    std::string count = m_remaining > 0 ? std::to_string(static_cast<int>(std::ceil(m_remaining))) : "\u2713";
    renderer.DrawLabel(dial, count, 220, m_remaining > 0 ? kWhite : kReady);

    host::Rect track{card.x + 80, card.y + card.h - 120, card.w - 160, 32};
    panel(track, 16, kPanelBorder);
    float done = 1 - m_remaining / kCountdownSeconds;
    if (done > 0)
        panel({track.x, track.y, std::max(track.h, track.w * done), track.h}, 16, m_remaining > 0 ? kAccent : kReady);

    host::Rect x = CloseButton();
    float alpha = CanClose() ? 1.0f : 0.35f;
    panel(x, x.w / 2, host::Color{kPanel.r, kPanel.g, kPanel.b, alpha}, 6,
          host::Color{kPanelBorder.r, kPanelBorder.g, kPanelBorder.b, alpha});
    host::Vec2 c{x.x + x.w / 2, x.y + x.h / 2};
    for (float angle : {45.0f, -45.0f}) {
        core::Mesh bar = core::Mesh::RoundedPanel(
            {{c.x - 40, c.y - 8, 80, 16}, 8, {1, 1, 1, alpha}, {1, 1, 1, alpha}, 0, {}, 1 / scale, scale});
        bar.Rotate(c, angle);
        paint.Fill(bar);
    }
}

}  // namespace platform::web
