#pragma once

#include "platform/core/AdOverlay.h"

namespace platform::web {

class WebRenderer;

// The browser's advertising service: the platform core's countdown overlay, drawn with WebGL.
// The page's taps reach it through TapAt while it shows.
class WebAds final : public core::AdOverlay {
public:
    using AdOverlay::AdOverlay;

    void Draw(WebRenderer& renderer) const;
};

}  // namespace platform::web
