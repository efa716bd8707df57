#include "box/FinalNevFray.h"

#include "box/FinOpetS.h"
#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "box/ResultCard.h"
#include "host/Animation.h"

namespace game {

HOST_DEFINE_FIELDS(FinalNevFray, Open, Fin, ani, Icon, Bg, Rare, Audio, Clips)
HOST_DEFINE_HANDLERS(FinalNevFray, pisk)

// New characters come from boxes in tiers 2 to 6, so this card has no chromatic frame.
void FinalNevFray::Update() { detail::StepResultCard({Open, Fin, ani, Icon, Bg, Rare}, 6, Sprites()); }

void FinalNevFray::pisk() { detail::PlayOnce(Audio, Clips); }

}  // namespace game
