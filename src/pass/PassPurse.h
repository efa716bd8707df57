#pragma once

#include "host/Behaviour.h"

namespace host {
class Text;
}

namespace game {

// The gems and tokens the pass spends, shown on the pass screen (the shell's currency pills are
// hidden there). Read from the store every frame, so a purchase shows in the same frame.
class PassPurse final : public host::Behaviour {
public:
    HOST_REFLECTED(PassPurse)

    host::Text* GemsTxt = nullptr;
    host::Text* JetonTxt = nullptr;

    void Update() override;
};

}  // namespace game
