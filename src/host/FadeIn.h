#pragma once

#include <cstdint>

#include "host/Component.h"

namespace host {

// A node (a screen) that fades in over `seconds` each time it is shown, where the platform
// animates. Drawing only: the node takes taps at once.
class FadeIn final : public Component {
public:
    std::string_view TypeName() const override { return "FadeIn"; }

    float seconds = 0.15f;

    // The platform's bookkeeping: the draw it was last drawn in and when this showing began.
    uint64_t lastDraw = 0;
    double shownAt = 0;
};

}  // namespace host
