#pragma once

#include <string>

#include "host/Behaviour.h"

namespace host {
class Text;
}

namespace drivertest {

class Counter;

// A list element of a Counter that points back at it, so selectors can chain both ways.
class Slot final : public host::Behaviour {
public:
    HOST_REFLECTED(Slot)

    int Id = 0;
    std::string Caption;
    host::Text* CaptionTxt = nullptr;
    Counter* Owner = nullptr;

    // Adds the slot's id to its owner's count.
    void Pick();
};

}  // namespace drivertest
