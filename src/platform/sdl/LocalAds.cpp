#include "platform/sdl/LocalAds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "host/Runtime.h"
#include "platform/core/Letterbox.h"
#include "platform/core/Mesh.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SpriteCache.h"

namespace platform::sdl {

namespace {

constexpr host::Color kShade = host::Rgb(0x070b24, 0.94f);
constexpr host::Color kPanel = host::Rgb(0x24357f);
constexpr host::Color kPanelBorder = host::Rgb(0x101a4a);
constexpr host::Color kCard = host::Rgb(0x2f44a0);
constexpr host::Color kAccent = host::Rgb(0x2fc8ff);
constexpr host::Color kReady = host::Rgb(0xffc928);
constexpr host::Color kWhite{1, 1, 1, 1};

}  // namespace

void LocalAds::Initialize(std::string_view, bool) { m_initialized = true; }

bool LocalAds::IsReady(std::string_view) const { return m_initialized && !m_showing; }

void LocalAds::Show(std::string_view placement, std::function<void(host::AdResult)> done) {
    if (!m_initialized || m_showing) {
        if (done) done(host::AdResult::Failed);
        return;
    }
    m_showing = true;
    m_placement = std::string(placement);
    m_interstitial = placement == kInterstitial;
    m_remaining = kCountdownSeconds;
    m_done = std::move(done);
}

bool LocalAds::CanClose() const { return m_showing && (!m_interstitial || m_remaining <= 0); }

void LocalAds::Update(float dt) {
    if (m_showing && dt > 0) m_remaining = std::max(0.0f, m_remaining - dt);
}

void LocalAds::Close() {
    if (!CanClose()) return;
    host::AdResult result = m_remaining <= 0 ? host::AdResult::Finished : host::AdResult::Skipped;
    m_showing = false;
    // The handler may show the next one at once; it must find this one already closed.
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done) done(result);
}

host::Rect LocalAds::CloseButton() { return {host::kCanvasWidth - 48 - 140, 64, 140, 140}; }

void LocalAds::TapAt(host::Vec2 canvas) {
    if (m_showing && CloseButton().Contains(canvas.x, canvas.y)) Close();
}

bool LocalAds::HandleEvent(const SDL_Event& event, const core::Letterbox& window) {
    if (!m_showing) return false;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            TapAt(window.ToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
        return true;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) Close();
        return true;
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
        return true;
    default:
        return false;
    }
}

void LocalAds::Draw(Renderer& renderer) const {
    if (!m_showing) return;
    Painter& paint = renderer.Paint();
    float scale = paint.Scale();
    auto panel = [&](const host::Rect& r, float radius, host::Color fill, float border = 0, host::Color edge = {}) {
        paint.Fill(core::Mesh::RoundedPanel({r, radius, fill, fill, border, edge, radius > 0 ? 1 / scale : 0, scale}));
    };
    panel({0, 0, host::kCanvasWidth, host::kCanvasHeight}, 0, kShade);

    host::Rect card{120, 560, host::kCanvasWidth - 240, 760};
    panel(card, 24, kPanel, 6, kPanelBorder);
    // No words: the service does not know the game's language, and a picture reads in both.
    host::Rect picture{card.x + card.w / 2 - 160, card.y + 30, 320, 320};
    const int side = static_cast<int>(picture.w * scale);
    if (SDL_Texture* texture = renderer.Sprites().Get(kPicture, side, side))
        paint.Copy(texture, nullptr, picture, m_interstitial ? host::Color{0.8f, 0.85f, 1, 1} : kWhite);

    host::Rect dial{card.x + card.w / 2 - 130, card.y + 356, 260, 260};
    panel(dial, 130, kCard, 6, kAccent);
    std::string count = m_remaining > 0 ? std::to_string(static_cast<int>(std::ceil(m_remaining))) : "\u2713";
    renderer.DrawLabel(dial, count, 160, m_remaining > 0 ? kWhite : kReady);

    host::Rect track{card.x + 80, card.y + card.h - 120, card.w - 160, 32};
    panel(track, 16, kPanelBorder);
    float done = 1 - m_remaining / kCountdownSeconds;
    if (done > 0)
        panel({track.x, track.y, std::max(track.h, track.w * done), track.h}, 16, m_remaining > 0 ? kAccent : kReady);

    // The close button: a round badge with a cross, dimmed while it cannot be used.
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

}  // namespace platform::sdl
