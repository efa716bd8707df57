#pragma once

#include "host/Behaviour.h"

namespace game {

// Receives the opening effect's animation events. The box opener reads and clears both flags in
// its frame step, so an event that fires after the opener's step is acted on in the next frame.
class SpsAnim final : public host::Behaviour {
public:
    HOST_REFLECTED(SpsAnim)

    float Spas = 0;    // 1 = the opening animation has ended
    float Audios = 0;  // 1 = the opening sound is due

    void SpasAnims();
    void SafeSong();
};

}  // namespace game
