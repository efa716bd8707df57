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

    // What Escape (a phone's back) does with it: the topmost shown Close button a finger could
    // reach is pressed first, and only when there is none the topmost Back button.
    enum class Escape { None, Close, Back };
    Escape escape = Escape::None;
    // A finger held on it repeats the click, slowly at first and faster the longer it stays (see
    // HoldRepeat); a tap still clicks once, on release.
    bool repeats = false;
    // Called when a tap lands on it while it is shown but cannot be pressed (not interactable or
    // not enabled): the game's "no" to that tap.
    std::vector<BoundHandler> onRefused;

    bool CanPress() const;
    // Calls the handlers if the button can be pressed; returns whether it was.
    bool Click();
    // Calls the refusal handlers; returns whether there were any.
    bool Refuse();
};

// The pace of a held button: the first repeat comes after kFirstDelay, then the waits shrink by
// kFaster each time down to kShortest, so a long hold buys steadily at the top rate. Each repeat
// is one click, at most one a frame.
struct HoldRepeat {
    static constexpr double kFirstDelay = 0.5;
    static constexpr double kFirstWait = 0.25;
    static constexpr double kFaster = 0.8;
    static constexpr double kShortest = 1.0 / 20;
    // The wait after the n-th repeat (n from 1).
    static double WaitAfter(int n);
};

}  // namespace host
