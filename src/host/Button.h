#pragma once

#include <vector>

#include "host/Component.h"
#include "host/Handler.h"

namespace host {

class Image;

// A control that calls its bound handlers when tapped, but only while shown, interactable and
// enabled. `interactable` is the game's switch; `enabled` is the component's own.
class Button final : public Component {
public:
    std::string_view TypeName() const override { return "Button"; }

    bool interactable = true;
    std::vector<BoundHandler> onClick;
    Image* targetGraphic = nullptr;  // dimmed while not interactable, darker while pressed

    bool pressed = false;    // held under the pointer; the platform draws the pressed look
    bool clickSound = true;  // the platform's click on a tap; off where the tap has a sound of its own

    bool CanPress() const;
    // Calls the handlers if the button can be pressed; returns whether it was.
    bool Click();
};

}  // namespace host
