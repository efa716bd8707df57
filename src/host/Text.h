#pragma once

#include <string>

#include "host/Component.h"
#include "host/Math.h"

namespace host {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A label. The text may carry colour markup; with best fit on, the platform shrinks the font until
// the text fits the node's rectangle, never above bestFitMax.
class Text final : public Component {
public:
    std::string_view TypeName() const override { return "Text"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

    std::string text;
    float fontSize = 40;
    bool bestFit = true;
    float bestFitMax = 40;
    float bestFitMin = 12;
    Align alignment = Align::Center;
    Color color{};
    bool wrap = true;
    // A counter: where the platform animates, a new number rolls up or down to its value rather
    // than jumping. The text itself always holds the value.
    bool rolls = false;
};

}  // namespace host
