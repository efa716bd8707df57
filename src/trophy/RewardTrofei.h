#pragma once

#include "host/Behaviour.h"

namespace game {

// The trophy road. So far only its reward fields, which the shell and the main screen read; the
// road itself comes with the trophy road.
class RewardTrofei final : public host::Behaviour {
public:
    HOST_TYPE(RewardTrofei)

    float Sobytie = 0;       // character reward pending: 0 none, 1 road, 2 pass
    float SobytieMani = 0;   // coin reward pending: 0 none, 1 road, 2 pass
    float SobytieCase = 0;   // 1 while a box from the road is being opened
    float SobytieBonus = 0;  // bonus reward pending
    float SobytiePoit = 0;   // power point pick pending
    float Mani = 0;          // coins of the pending coin reward
    float LvlReawerd = 0;    // current road level 1..165; 166 once complete
    float Activ = 0;         // 0 idle, 1 collect pressed, 2 reward in progress
    float Capsul = 0;        // source of the pending pick

    HOST_FIELDS(Sobytie, SobytieMani, SobytieCase, SobytieBonus, SobytiePoit, Mani, LvlReawerd, Activ, Capsul)
};

}  // namespace game
