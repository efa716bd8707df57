#pragma once

#include "host/Behaviour.h"

namespace game {

// The box opener: runs an opening as a state machine on (OpBox, Taps). Only the fields the shell
// and the main screen read are here so far; the opening sequence itself comes with the boxes.
class OpenBox final : public host::Behaviour {
public:
    HOST_TYPE(OpenBox)

    int OpBox = 0;    // container being opened; 0 = none
    int Taps = 0;     // step of the opening
    float Gold = 0;   // coins won, taken over by the main screen once OpBox is back to 0

    HOST_FIELDS(OpBox, Taps, Gold)
};

}  // namespace game
