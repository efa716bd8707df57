/*
 * Two handlers: one sets the opener's Scip to 0, the other plays the clip.
 */
#include "box/Skip.h"

#include "box/Helpers.h"
#include "box/OpenBox.h"

namespace game {

HOST_DEFINE_FIELDS(Skip, opBox, Audio, Clips)
HOST_DEFINE_HANDLERS(Skip, skips, Voxel)

void Skip::skips() {
    if (opBox) opBox->Scip = 0;
}

void Skip::Voxel() { detail::PlayOnce(Audio, Clips); }

}  // namespace game
