/*
 * Sells one shop tile's offer and pays out finished rewarded videos. A button press runs
 * RefordActiv, which checks the saved balance, records the statistic, takes the price and then
 * credits a currency or hands a box to OpenBox. An advertisement tile takes no price: it marks its
 * slot in AdRewards as requested, and a later Update pays when that slot reads finished. The idAds
 * and AdZabloc arrays are the state the two classes share.
 */
#include "shop/Store.h"

#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "core/Game.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/SpriteBank.h"
#include "profile/ProfilStation.h"
#include "shop/AdRewards.h"
#include "stats/PlayStats.h"

namespace game {

HOST_DEFINE_FIELDS(Store, Games, OpBox, Statis, NameGroop, Name, ActovPrice, priceText, price, ActovAll, AllText, All,
                   ActovKupon, KuponText, Kupon, Tips, Audio, Clicps, AdBool, ScriptsAd)
HOST_DEFINE_HANDLERS(Store, RefordActiv)

// The shop does not ask whether an opening is already running; the box opener takes the new pair.
void Store::StartOpening(int kind, int taps) {
    if (!OpBox) return;
    OpBox->OpBox = kind;
    OpBox->Taps = taps;
    OpBox->NoteSource(kind == 4 ? BoxSource::Ad : BoxSource::Store);  // the shop's capsule is the advertisement's
    OpBox->Checkpoint();                                              // with the price, in this step
}

void Store::RefordActiv(std::string Clip) {
    if (!Games) return;
    // Inside this class its own name hides the base's store accessor.
    host::PrefStore& store = host::Behaviour::Store();
    const host::AudioClip* sound = Clip.empty() ? nullptr : Sprites().Clip(Clip);
    // The balance is judged and taken from the saved keys: the fields of Game are a frame old
    // here and miss the income credited since, which a write from them would erase.
    auto balance = [&store](const char* key) { return store.ReadFloat(key); };
    switch (detail::Whole(Tips)) {
    case 1:
        // Equal price and balance is enough to buy. The negated comparison also refuses when
        // either number is NaN.
        if (!(price <= balance("RealJeton"))) return;
        ProfilStation::AddStatistic(Statis, Stat::Boxes, 1);
        // The price is taken before StartOpening, because the checkpoint made there has to include
        // it.
        Games->AddSaved("RealJeton", -price);
        StartOpening(1, 4);
        detail::PlayOnce(Audio, sound);
        break;
    case 2:
        if (!(price <= balance("RealStarJeton"))) return;
        ProfilStation::AddStatistic(Statis, Stat::BigBoxes, 1);
        Games->AddSaved("RealStarJeton", -price);
        StartOpening(2, 5);
        detail::PlayOnce(Audio, sound);
        break;
    case 3:
        if (!(price <= balance("RealJeton"))) return;
        // A star token is bought with ordinary tokens and opens nothing: one currency goes down by
        // the price and the other up by one.
        ProfilStation::AddStatistic(Statis, Stat::StarTokensEarned, 1);
        Games->AddSaved("RealJeton", -price);
        Games->AddSaved("RealStarJeton", 1);
        detail::PlayOnce(Audio, sound);
        break;
    case 4:
        if (!(price <= balance("RealGems"))) return;
        ProfilStation::AddStatistic(Statis, Stat::MegaBoxes, 1);
        Games->AddSaved("RealGems", -price);
        StartOpening(3, 10);
        detail::PlayOnce(Audio, sound);
        break;
    case 5:
        if (!(price <= balance("RealMani"))) return;
        // All is the number of gems in the pack, so the same value feeds both statistics and the
        // balance.
        ProfilStation::AddStatistic(Statis, Stat::GemsEarned, All);
        stats::AddEarned(store, Currency::Gems, Earned::Store, All);
        Games->AddSaved("RealMani", -price);
        Games->AddSaved("RealGems", All);
        detail::PlayOnce(Audio, sound);
        break;
    case 6:
        if (!ScriptsAd) return;
        // All equals at most one s, so one press requests at most one slot, and only while that
        // slot has no cooldown. All 3 requests slot 2.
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
    if (ActovPrice) m_priceText.Show(priceText, price, host::FormatGeneral);
    if (ActovAll) m_allText.Show(AllText, All, host::FormatGeneral);
    // A tile without the AdBool mark stops here after refreshing its labels.
    if (!AdBool || !ScriptsAd) return;
    AdRewards& ads = *ScriptsAd;
    if (ads.idAds.size() < 3 || ads.AdZabloc.size() < 3) return;

    // State 3 is turned back to 0 in the step that pays, so the next frame does not pay again.
    // Setting AdZabloc to 1 asks AdRewards to start the slot's cooldown, which also makes
    // RefordActiv turn down new requests.
    if (ads.idAds[0] == 3) {
        detail::PlayOnce(Audio, Clicps);
        ProfilStation::AddStatistic(Statis, Stat::Capsules, 1);
        ads.AdZabloc[0] = 1;
        // The capsule is opening kind 4 with two taps, and that kind is what makes StartOpening
        // note the advertisement as its source.
        StartOpening(4, 2);
        ads.idAds[0] = 0;
        ads.adCompleted = false;
    }
    if (ads.idAds[1] == 3) {
        detail::PlayOnce(Audio, Clicps);
        ProfilStation::AddStatistic(Statis, Stat::CoinsEarned, 250);
        stats::AddEarned(host::Behaviour::Store(), Currency::Coins, Earned::Ads, 250);
        ads.AdZabloc[1] = 1;
        if (Games) Games->AddSaved("RealMani", 250);
        ads.idAds[1] = 0;
        ads.adCompleted = false;
    }
    if (ads.idAds[2] == 3) {
        detail::PlayOnce(Audio, Clicps);
        ProfilStation::AddStatistic(Statis, Stat::GemsEarned, 10);
        stats::AddEarned(host::Behaviour::Store(), Currency::Gems, Earned::Ads, 10);
        ads.AdZabloc[2] = 1;
        if (Games) Games->AddSaved("RealGems", 10);
        ads.idAds[2] = 0;
        ads.adCompleted = false;
    }
}

}  // namespace game
