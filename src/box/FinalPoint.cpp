/*
 * Chooses the card's frame by tier every frame, then stops or plays its entrance by the shared
 * counter, which anis steps on to the next Id.
 */
#include "box/FinalPoint.h"

#include "box/FinOpetS.h"
#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "core/Roster.h"
#include "host/Animation.h"
#include "host/SpriteBank.h"

namespace game {

HOST_DEFINE_FIELDS(FinalPoint, Bagraund, icon, Rande, Id, Pusc, Ani, PoitTxt, Start, Oper, Audio, Clips)
HOST_DEFINE_HANDLERS(FinalPoint, anis, pisk)

void FinalPoint::Update() {
    if (const TierInfo* tier = game::Tier(detail::WholeTier(Rande)))
        detail::SetSprite(Bagraund, Sprites().Get(tier->frameSprite));
    if (!Start || !Ani) return;
    if (Start->Start == 0) Ani->Stop();
    // Only an exact match plays: Id 3 waits for a counter of 3.
    for (int k = 1; k <= 7; ++k)
        if (Start->Start == static_cast<float>(k) && Id == static_cast<float>(k)) Ani->Play();
}

void FinalPoint::anis() {
    if (Start) Start->Start += 1;
}

void FinalPoint::pisk() { detail::PlayOnce(Audio, Clips); }

}  // namespace game
