#pragma once

#include "host/Behaviour.h"

namespace game {

// The summary's sequence counter: how many summary cards have finished their entrance. The coins
// card raises it to 1, each power point card by one more, the character or star card once; the
// box opener puts it back to 0 when an opening ends. Each card polls it in its own frame step,
// so a card starts one frame after the event of the card before.
class FinOpetS final : public host::Behaviour {
public:
    HOST_REFLECTED(FinOpetS)

    float Start = 0;
};

}  // namespace game
