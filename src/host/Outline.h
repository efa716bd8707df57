#pragma once

#include "host/Component.h"
#include "host/Math.h"

namespace host {

// A dark rim drawn around the node's text or image.
class Outline final : public Component {
public:
    std::string_view TypeName() const override { return "Outline"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Outline>(*this); }

    Color color{0, 0, 0, 0.5f};
    float distance = 4;
    bool shadow = false;  // a drop shadow offset down-right instead of a rim
};

}  // namespace host
