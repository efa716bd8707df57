#pragma once

#include <SDL.h>

#include "platform/core/AdOverlay.h"

namespace platform::core {
class Letterbox;
}

namespace platform::sdl {
class Renderer;

// The window's advertising service: the platform core's countdown overlay, fed SDL's events and
// drawn through SDL's renderer.
class LocalAds final : public core::AdOverlay {
public:
    using AdOverlay::AdOverlay;

    // True when the overlay took the event (every input event while it shows).
    bool HandleEvent(const SDL_Event& event, const core::Letterbox& window);
    void Draw(Renderer& renderer) const;
};

}  // namespace platform::sdl
