/*
 * Two handlers start animations on request and do nothing while their component is not bound.
 */
#include "shell/Test.h"

#include "host/Animation.h"
#include "host/Animator.h"

namespace game {

HOST_DEFINE_FIELDS(Test, Tests, STests)
HOST_DEFINE_HANDLERS(Test, StarPlay, Station)

void Test::StarPlay() {
    if (Tests) Tests->Play("StarFray");
}

void Test::Station() {
    if (STests) STests->Play();
}

}  // namespace game
