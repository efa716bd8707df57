#include "shop/Store.h"

#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "core/Game.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/SpriteBank.h"
#include "profile/ProfilStation.h"
#include "shop/AdRewards.h"

namespace game {

HOST_DEFINE_FIELDS(Store, Games, OpBox, Statis, NameGroop, Name, ActovPrice, priceText, price, ActovAll, AllText, All,
                   ActovKupon, KuponText, Kupon, Tips, Audio, Clicps, AdBool, ScriptsAd)
HOST_DEFINE_HANDLERS(Store, RefordActiv)

// The shop does not ask whether an opening is already running; the box opener takes the new pair.
void Store::StartOpening(int kind, int taps) {
    if (!OpBox) return;
    OpBox->OpBox = kind;
    OpBox->Taps = taps;
}

void Store::RefordActiv(std::string Clip) {
    if (!Games) return;
    // Inside this class its own name hides the base's store accessor.
    host::PrefStore& store = host::Behaviour::Store();
    const host::AudioClip* sound = Clip.empty() ? nullptr : Sprites().Clip(Clip);
    switch (detail::Whole(Tips)) {
    case 1:
        if (!(price <= Games->RealJeton)) return;
        ProfilStation::AddStatistic(Statis, Stat::Boxes, 1);
        Games->RealJeton -= price;
        store.WriteFloat("RealJeton", Games->RealJeton);
        StartOpening(1, 4);
        detail::PlayOnce(Audio, sound);
        break;
    case 2:
        if (price > Games->RealStarJeton) return;
        ProfilStation::AddStatistic(Statis, Stat::BigBoxes, 1);
        Games->RealStarJeton -= price;
        store.WriteFloat("RealStarJeton", Games->RealStarJeton);
        StartOpening(2, 5);
        detail::PlayOnce(Audio, sound);
        break;
    case 3:
        if (price > Games->RealJeton) return;
        ProfilStation::AddStatistic(Statis, Stat::StarTokensEarned, 1);
        Games->RealJeton -= price;
        Games->RealStarJeton += 1;
        store.WriteFloat("RealJeton", Games->RealJeton);
        store.WriteFloat("RealStarJeton", Games->RealStarJeton);
        detail::PlayOnce(Audio, sound);
        break;
    case 4:
        if (price > Games->RealGems) return;
        ProfilStation::AddStatistic(Statis, Stat::MegaBoxes, 1);
        Games->RealGems -= price;
        store.WriteFloat("RealGems", Games->RealGems);
        StartOpening(3, 10);
        detail::PlayOnce(Audio, sound);
        break;
    case 5:
        if (price > Games->RealMani) return;
        ProfilStation::AddStatistic(Statis, Stat::GemsEarned, All);
        Games->RealMani -= price;
        Games->RealGems += All;
        store.WriteFloat("RealMani", Games->RealMani);
        store.WriteFloat("RealGems", Games->RealGems);
        detail::PlayOnce(Audio, sound);
        break;
    case 6:
        if (!ScriptsAd) return;
        for (size_t s = 1; s <= 3; ++s)
            if (detail::At(ScriptsAd->AdZabloc, s - 1) == 0 && All == static_cast<float>(s) &&
                s - 1 < ScriptsAd->idAds.size())
                ScriptsAd->idAds[s - 1] = 1;
        break;
    default:
        break;
    }
}

void Store::Update() {
    if (ActovPrice) detail::SetText(priceText, host::FormatGeneral(price));
    if (ActovAll) detail::SetText(AllText, host::FormatGeneral(All));
    if (!AdBool || !ScriptsAd) return;
    AdRewards& ads = *ScriptsAd;
    if (ads.idAds.size() < 3 || ads.AdZabloc.size() < 3) return;
    host::PrefStore& store = host::Behaviour::Store();

    if (ads.idAds[0] == 3) {
        detail::PlayOnce(Audio, Clicps);
        ProfilStation::AddStatistic(Statis, Stat::Capsules, 1);
        ads.AdZabloc[0] = 1;
        StartOpening(4, 2);
        ads.idAds[0] = 0;
        ads.adCompleted = false;
    }
    if (ads.idAds[1] == 3) {
        detail::PlayOnce(Audio, Clicps);
        ProfilStation::AddStatistic(Statis, Stat::CoinsEarned, 250);
        ads.AdZabloc[1] = 1;
        if (Games) {
            Games->RealMani += 250;
            store.WriteFloat("RealMani", Games->RealMani);
        }
        ads.idAds[1] = 0;
        ads.adCompleted = false;
    }
    if (ads.idAds[2] == 3) {
        detail::PlayOnce(Audio, Clicps);
        ProfilStation::AddStatistic(Statis, Stat::GemsEarned, 10);
        ads.AdZabloc[2] = 1;
        if (Games) {
            Games->RealGems += 10;
            store.WriteFloat("RealGems", Games->RealGems);
        }
        ads.idAds[2] = 0;
        ads.adCompleted = false;
    }
}

}  // namespace game
