#include "shop/AdRewards.h"

#include "host/Image.h"
#include "host/PrefStore.h"
#include "host/Text.h"

namespace game {

HOST_DEFINE_FIELDS(AdRewards, idAds, activAd, AdBlock, AdBlockImageZabl, AdTime, AdZabloc, AdTemeRezerw, AdTimes,
                   AdTimeMin, AdTimeSec, AdText, AdFullImageBox, adCompleted)
HOST_DEFINE_NO_HANDLERS(AdRewards)

// A counter saved above 11 comes back as 10, so at least four boxes pass after a restart before
// the next interstitial.
void AdRewards::Start() {
    AdFullImageBox = Store().ReadInt("AdFullImageBox");
    if (AdFullImageBox > 11) AdFullImageBox = 10;
}

}  // namespace game
