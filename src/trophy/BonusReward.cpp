/*
 * Draws the pending bonus from Tips and RewarFloaty each frame and pays it out on a press. The
 * button works only while the reward controller has a bonus event pending; the press credits the
 * amount, reports it through Taken and then clears the pending state.
 */
#include "trophy/BonusReward.h"

#include "box/Helpers.h"
#include "core/Game.h"
#include "host/AudioSource.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/SpriteBank.h"
#include "host/Text.h"
#include "pass/PassTables.h"
#include "trophy/RewardTrofei.h"

namespace game {

HOST_DEFINE_FIELDS(BonusReward, Reward, Tips, RewarFloaty, Icon, But, RewardTxt, Clips, Audio)
HOST_DEFINE_HANDLERS(BonusReward, Botreward, pusk)

void BonusReward::Update() {
    if (Tips == 1) {
        detail::SetSprite(Icon, Sprites().Get("all_38"));
        detail::SetText(RewardTxt, "+ " + host::FormatGeneral(RewarFloaty));
    }
    if (Tips == 2) {
        detail::SetSprite(Icon, Sprites().Get("Товар_9"));
        detail::SetText(RewardTxt, "x" + host::FormatGeneral(RewarFloaty));
    }
    if (But) But->interactable = Reward && Reward->SobytieBonus > 0;
}

// With no bonus pending the button cannot be pressed; a call from elsewhere must not clear the
// Activ of a reward that is still running either.
void BonusReward::Botreward() {
    if (!Reward || !(Reward->SobytieBonus > 0)) return;
    host::PrefStore& store = Store();
    if (RewarFloaty > 0 && (Tips == 1 || Tips == 2)) {
        const char* key = Tips == 1 ? "2xJeton" : "RealGems";
        if (Tips == 2 && Reward->TrofeiReturn)
            Reward->TrofeiReturn->AddSaved(key, RewarFloaty);
        else
            store.WriteFloat(key, store.ReadFloat(key) + RewarFloaty);
    }
    // A bonus with no amount credits nothing but still passes through here, so the event ends and
    // the card cannot stay stuck.
    const int kind = Tips == 2 ? pass::kGems : pass::kDoubler;
    RewarFloaty = 0;
    // Taken needs the event before it is zeroed: 1 advances the road, 2 clears the pass's mark if
    // the kind matches.
    Reward->Taken(Reward->SobytieBonus, kind);
    Reward->SobytieBonus = 0;
    // The road's collect control accepts a press only while Activ is 0.
    Reward->Activ = 0;
}

void BonusReward::pusk() {
    if (Tips == 1) detail::PlayOnce(Audio, detail::At(Clips, 0));
    if (Tips == 2) detail::PlayOnce(Audio, detail::At(Clips, 1));
}

}  // namespace game
