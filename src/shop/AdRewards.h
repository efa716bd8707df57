#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Behaviour.h"
#include "host/ShownText.h"

namespace host {
class Ads;
class Image;
class Text;
enum class AdResult;
}  // namespace host

namespace game {

// The one controller that talks to the advertising service: three rewarded slots (0 a capsule,
// 1 250 coins, 2 10 gems), each with a request state and a 30-second cooldown shown as a radial
// fill and a countdown, and an interstitial after every fifteenth box. It pays nothing itself:
// the store requests slots and pays them, the box opener counts boxes into AdFullImageBox.
//
// It sits on the never-hidden system node: its slot timers are routines, which stop while their
// owner's node is hidden. The service may answer a show inside the call (the headless one does)
// or in a later frame (the window's overlay); either way the answer only sets adCompleted, and the
// frame step turns a showing slot into a finished one.
class AdRewards final : public host::Behaviour {
public:
    HOST_REFLECTED(AdRewards)

    static constexpr float kCooldown = 30;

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
    std::string GameId;  // the game's identifier at the advertising service (set in the tree)

    void Start() override;
    void Update() override;

    // The result of a rewarded video.
    void OnAdFinished(host::AdResult result);

private:
    host::Routine SlotTimer(size_t slot);
    void UpdateSlot(size_t slot);
    host::Ads* Service() const;

    // What a video's answer holds of this controller: a video still showing when the scene is
    // rebuilt (a restart) answers into nothing instead of into a destroyed controller.
    std::shared_ptr<AdRewards*> m_self = std::make_shared<AdRewards*>(this);

    // Each slot's countdown, composed when its minutes or seconds change.
    std::array<host::ShownText, 3> m_shown;
};

}  // namespace game
