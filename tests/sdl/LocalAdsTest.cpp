/*
 * Sends SDL events to LocalAds: a click passes through before Show, is taken while the overlay is
 * up, and closes it when it lands on the close button, while a quit event passes through even
 * then.
 */
#include "platform/sdl/LocalAds.h"

#include <gtest/gtest.h>

#include "platform/core/Letterbox.h"

namespace platform::sdl {
namespace {

host::Vec2 CloseCentre() {
    host::Rect r = LocalAds::CloseButton();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

TEST(LocalAds, OverlaySwallowsInputOnlyWhileShowing) {
    LocalAds ads;
    ads.Initialize("game", true);
    core::Letterbox window(540, 960);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 270;
    down.button.y = 480;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(ads.HandleEvent(down, window));
    ads.Show("rewardedVideo", nullptr);
    EXPECT_TRUE(ads.HandleEvent(down, window));
    EXPECT_FALSE(ads.HandleEvent(quit, window));  // the window can still be closed

    // The close button in window coordinates closes it.
    host::Vec2 p = window.ToOutput(CloseCentre());
    // Mouse events carry whole window pixels, so the fraction is dropped, which shifts the point
    // by less than a pixel.
    down.button.x = static_cast<int>(p.x);
    down.button.y = static_cast<int>(p.y);
    EXPECT_TRUE(ads.HandleEvent(down, window));
    EXPECT_FALSE(ads.Showing());
}

}  // namespace
}  // namespace platform::sdl
