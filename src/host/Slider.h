#pragma once

#include "host/Component.h"

namespace host {

class Image;

// A bar: the fill image shows value/maxValue of its width. The runtime applies the fraction to the
// fill after the frame steps, so a value written in a frame step is drawn in that frame.
class Slider final : public Component {
public:
    std::string_view TypeName() const override { return "Slider"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = false;
    Image* fill = nullptr;

    float Fraction() const;

    bool Settles() const override { return true; }
    void Settle(float dt, bool shown) override;
    // A hidden bar still fills an image shown elsewhere; one hidden with it has nothing to show.
    bool SettlesWhileHidden() const override;
};

}  // namespace host
