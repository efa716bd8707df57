/*
 * Offers the road's pending coins and pays them once: a positive SobytieMani enables the button,
 * and RewardMonet credits the amount, then clears the state that Update polls.
 */
#include "box/Mani.h"

#include "box/Helpers.h"
#include "core/Game.h"
#include "host/Button.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "pass/PassTables.h"
#include "profile/ProfilStation.h"
#include "stats/PlayStats.h"
#include "trophy/RewardTrofei.h"

namespace game {

HOST_DEFINE_FIELDS(Mani, Pusk, ManiTxt, reward, But, Audio, Clips)
HOST_DEFINE_HANDLERS(Mani, RewardMonet, PuskVoid, pusk)

void Mani::Update() {
    if (!reward) return;
    if (reward->SobytieMani > 0) {
        if (But) But->interactable = true;
        m_coins.Show(ManiTxt, reward->Mani, host::FormatGeneral);
    } else if (But) {
        But->interactable = false;
    }
}

void Mani::RewardMonet() {
    // The button stays enabled until the next Update, so a second press before it must stop here.
    if (!reward || !(reward->SobytieMani > 0)) return;
    // An amount of 0 skips the credit but still closes the reward.
    if (reward->Mani > 0) {
        ProfilStation::AddStatistic(reward->Stas, Stat::CoinsEarned, reward->Mani);
        stats::AddEarned(Store(), Currency::Coins, Earned::Rewards, reward->Mani);
        if (reward->TrofeiReturn)
            reward->TrofeiReturn->AddSaved("RealMani", reward->Mani);
        else
            Store().WriteFloat("RealMani", Store().ReadFloat("RealMani") + reward->Mani);
    }
    reward->Mani = 0;
    // Taken receives the value of SobytieMani, so that is cleared only afterwards.
    reward->Taken(reward->SobytieMani, pass::kCoins);
    reward->SobytieMani = 0;
    reward->Activ = 0;
}

void Mani::PuskVoid() { Pusk = 1; }

void Mani::pusk() { detail::PlayOnce(Audio, Clips); }

}  // namespace game
