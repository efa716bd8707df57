/*
 * Paints a result card from the box opener's current values and starts or stops its animation.
 */
#include "box/ResultCard.h"

#include "box/FinOpetS.h"
#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "core/Roster.h"
#include "host/Animation.h"
#include "host/SpriteBank.h"

namespace game::detail {

void StepResultCard(const ResultCardParts& card, int highestFramedTier, host::SpriteBank& sprites) {
    // card.rare is refreshed further down, so a tier taken from Fray reaches the frame picture one
    // step later.
    const int tier = WholeTier(card.rare);
    if (tier >= 1 && tier <= highestFramedTier) SetSprite(card.bg, sprites.Get(game::Tier(tier)->frameSprite));
    if (!card.open || card.open->OpBox <= 0) return;
    card.rare = At(card.open->Fray, 7);
    SetSprite(card.icon, At(card.open->Spritec, 7));
    if (!card.fin) return;
    if (card.fin->Start == card.open->PadarocRezer) {
        if (card.ani) card.ani->Play();
        // Breaks the equality, so Play is not repeated while PadarocRezer stays the same.
        card.fin->Start += 1;
    }
    if (card.fin->Start == 0 && card.ani) card.ani->Stop();
}

}  // namespace game::detail
