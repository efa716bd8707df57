#pragma once

#include "host/Behaviour.h"

namespace host {
class Animation;
class Animator;
}  // namespace host

namespace game {

// Two animation triggers bound in the tree: the star power flourish and a station clip.
class Test final : public host::Behaviour {
public:
    HOST_REFLECTED(Test)

    host::Animator* Tests = nullptr;
    host::Animation* STests = nullptr;

    void StarPlay();
    void Station();
};

}  // namespace game
