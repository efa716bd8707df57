#pragma once

#include <vector>

#include "host/Behaviour.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace game {

// The rewarded-advertisement slots and the interstitial counter. So far only its fields, which
// the store and the box opener use, and the counter loaded at start; the slots themselves (the
// service, the cooldowns) come with the advertisement work. Until then a requested slot simply
// stays requested.
class AdRewards final : public host::Behaviour {
public:
    HOST_REFLECTED(AdRewards)

    std::vector<int> idAds = std::vector<int>(3, 0);  // 0 idle, 1 requested, 2 showing, 3 finished
    bool activAd = true;
    std::vector<host::Image*> AdBlock = std::vector<host::Image*>(3, nullptr);
    std::vector<host::Image*> AdBlockImageZabl = std::vector<host::Image*>(3, nullptr);
    std::vector<float> AdTime = std::vector<float>(3, 0.0f);
    std::vector<float> AdZabloc = std::vector<float>(3, 0.0f);  // 0 free, 1 cooldown to start, 2 cooling
    std::vector<float> AdTemeRezerw = std::vector<float>(3, 0.0f);
    std::vector<float> AdTimes = std::vector<float>(3, 0.0f);
    std::vector<float> AdTimeMin = std::vector<float>(3, 0.0f);
    std::vector<float> AdTimeSec = std::vector<float>(3, 0.0f);
    std::vector<host::Text*> AdText = std::vector<host::Text*>(3, nullptr);
    int AdFullImageBox = 0;  // boxes finished since the last interstitial
    bool adCompleted = false;

    void Start() override;
};

}  // namespace game
