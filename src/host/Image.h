#pragma once

#include "host/Component.h"
#include "host/Math.h"
#include "host/Sprite.h"

namespace host {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture filling the node's rectangle, tinted by colour. Without a sprite it is a flat panel
// (rounded and bordered as asked), which is how the shell draws its cards and bars.
class Image final : public Component {
public:
    std::string_view TypeName() const override { return "Image"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

    const Sprite* sprite = nullptr;
    Color color{};
    bool filled = false;  // fillAmount applies only to a filled image
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor{0, 0, 0, 0};
    // A vertical gradient for flat panels: colour at the top, gradientBottom at the bottom.
    bool gradient = false;
    Color gradientBottom{};
};

}  // namespace host
