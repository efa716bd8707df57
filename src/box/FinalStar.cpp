/*
 * Runs the card through the same step as the new character card, passing 7 where that one passes
 * 6, and plays its sound.
 */
#include "box/FinalStar.h"

#include "box/FinOpetS.h"
#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "box/ResultCard.h"
#include "host/Animation.h"

namespace game {

HOST_DEFINE_FIELDS(FinalStar, Rare, Bg, Icon, Open, Fin, ani, Audio, Clips)
HOST_DEFINE_HANDLERS(FinalStar, pisk)

void FinalStar::Update() { detail::StepResultCard({Open, Fin, ani, Icon, Bg, Rare}, 7, Sprites()); }

void FinalStar::pisk() { detail::PlayOnce(Audio, Clips); }

}  // namespace game
