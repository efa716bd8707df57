/*
 * Raises a cover for half a second when the navigation's overlay goes away.
 */
#include "shell/TapGuard.h"

#include "host/Node.h"
#include "shell/Navigation.h"

namespace game {

HOST_DEFINE_FIELDS(TapGuard, Nav, Guard, Covered, Left)
HOST_DEFINE_NO_HANDLERS(TapGuard)

void TapGuard::Update() {
    const bool covered = Nav && Nav->OverlayUp();
    // Covered still holds the previous frame's value here, so it is updated only after this test.
    if (Covered && !covered) Left = kMoment;
    Covered = covered;
    if (Left > 0) Left -= DeltaTime();
    if (Guard) Guard->SetActive(Left > 0 && !covered);
}

}  // namespace game
