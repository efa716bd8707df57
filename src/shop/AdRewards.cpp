#include "shop/AdRewards.h"

#include <algorithm>

#include "box/Helpers.h"
#include "host/Bits.h"
#include "host/Image.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/Runtime.h"
#include "host/Services.h"
#include "host/Text.h"

namespace game {

HOST_DEFINE_FIELDS(AdRewards, idAds, activAd, AdBlock, AdBlockImageZabl, AdTime, AdZabloc, AdTemeRezerw, AdTimes,
                   AdTimeMin, AdTimeSec, AdText, AdFullImageBox, adCompleted, GameId)
HOST_DEFINE_NO_HANDLERS(AdRewards)

namespace {

constexpr size_t kSlots = 3;
constexpr const char* kRewarded = "rewardedVideo";
constexpr const char* kInterstitial = "video";

template <class T>
T& Slot(std::vector<T>& list, size_t slot) {
    if (list.size() < kSlots) list.resize(kSlots);
    return list[slot];
}

void Tint(host::Image* image, float alpha) {
    if (image) image->color = {1, 1, 1, alpha};
}

void Tint(host::Text* label, float alpha) {
    if (label) label->color = {1, 1, 1, alpha};
}

}  // namespace

// A counter saved above 11 comes back as 10, so at least four boxes pass after a restart before
// the next interstitial.
void AdRewards::Start() {
    if (host::Ads* ads = Service()) ads->Initialize(GameId, false);
    for (size_t slot = 0; slot < kSlots; ++slot) StartRoutine(SlotTimer(slot));
    AdFullImageBox = Store().ReadInt("AdFullImageBox");
    if (AdFullImageBox > 11) AdFullImageBox = 10;
}

// Ticks for the whole run, also while the slot is free; only the frame step gives the values
// meaning.
host::Routine AdRewards::SlotTimer(size_t slot) {
    for (;;) {
        Slot(AdTime, slot) -= 1;
        Slot(AdTimeSec, slot) -= 1;
        Slot(AdTemeRezerw, slot) += 1;
        co_await host::Wait(1.0f);
    }
}

void AdRewards::Update() {
    if (activAd)
        for (size_t slot = 0; slot < kSlots; ++slot) UpdateSlot(slot);
    host::Ads* service = Service();
    if (!service) return;
    host::Ads& ads = *service;

    for (size_t slot = 0; slot < kSlots; ++slot) {
        if (Slot(idAds, slot) != 1 || !ads.IsReady(kRewarded) || !ads.IsInitialized()) continue;
        // The answer may come inside this call; the slot is marked as showing first so that an
        // answer at once is not lost.
        Slot(idAds, slot) = 2;
        ads.Show(kRewarded, [self = std::weak_ptr<AdRewards*>(m_self)](host::AdResult result) {
            if (auto alive = self.lock()) (*alive)->OnAdFinished(result);
        });
    }

    if (adCompleted)
        for (int& state : idAds)
            if (state == 2) state = 3;

    if (AdFullImageBox >= 15 && ads.IsReady(kInterstitial)) {
        AdFullImageBox = 0;
        ads.Show(kInterstitial, nullptr);
    }
}

void AdRewards::UpdateSlot(size_t slot) {
    float& time = Slot(AdTime, slot);
    float& lock = Slot(AdZabloc, slot);
    float& elapsed = Slot(AdTemeRezerw, slot);
    float& fill = Slot(AdTimes, slot);
    float& minutes = Slot(AdTimeMin, slot);
    float& seconds = Slot(AdTimeSec, slot);
    host::Image* cover = detail::At(AdBlockImageZabl, slot);
    host::Text* text = detail::At(AdText, slot);

    fill = elapsed / kCooldown;
    if (host::Image* ring = detail::At(AdBlock, slot)) ring->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    m_shown[slot].Show(text, uint64_t{host::FloatBits(minutes)} << 32 | host::FloatBits(seconds),
                       [&] { return host::FormatGeneral(minutes) + " : " + host::FormatGeneral(seconds); });

    if (lock == 1) {
        time = kCooldown;
        elapsed = 0;
        lock = 2;
        seconds = kCooldown;
        minutes = 0;
    }
    // At or past 0: a frame step that misses the very second the countdown reads 0 (a long
    // frame, a hidden node) must still free the slot, or it would stay locked for good.
    if (lock == 2 && time <= 0) {
        lock = 0;
        fill = 1;
        elapsed = kCooldown;
    }

    if (lock >= 0) {
        Tint(cover, 0.6f);
        Tint(text, 1);
    }
    if (lock == 0) {
        Tint(cover, 0);
        Tint(text, 0);
    }
}

// A host without an advertising service (a test tree) has nothing to show: requests wait.
host::Ads* AdRewards::Service() const {
    host::Runtime* runtime = node() ? node()->GetRuntime() : nullptr;
    return runtime ? runtime->GetServices().ads : nullptr;
}

// A skipped or failed video pays nothing, and its slot goes back to idle so it can be asked
// again. Left showing, it would be paid by the next video some other slot plays to the end.
void AdRewards::OnAdFinished(host::AdResult result) {
    adCompleted = result == host::AdResult::Finished;
    if (adCompleted) return;
    for (int& state : idAds)
        if (state == 2) state = 0;
}

}  // namespace game
