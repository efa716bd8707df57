#pragma once

#include "host/Behaviour.h"

namespace game {

// The bonus card: a pending token doubler (kind 1) or gems (kind 2) that the main screen credits.
class BonusReward final : public host::Behaviour {
public:
    HOST_TYPE(BonusReward)

    float Tips = 0;         // 1 doubled taps, 2 gems
    float RewarFloaty = 0;  // amount pending; 0 once credited

    HOST_FIELDS(Tips, RewarFloaty)
};

}  // namespace game
