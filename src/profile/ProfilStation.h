#pragma once

#include <vector>

#include "host/Behaviour.h"

namespace host {
class Text;
}

namespace game {

// The eight lifetime statistics. Other controllers add to a slot directly; this controller loads
// the slots once at start and saves them every frame, so it sits on a node that always runs and a
// slot added between two of its frames reaches the store at its next frame step.
class ProfilStation final : public host::Behaviour {
public:
    HOST_REFLECTED(ProfilStation)

    std::vector<host::Text*> StatiProgresText;
    std::vector<float> StatiProgres = std::vector<float>(8, 0.0f);

    void Start() override;
    void Update() override;
};

}  // namespace game
