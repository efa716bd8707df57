#pragma once

#include "host/Behaviour.h"

namespace host {
class Image;
class Node;
class Slider;
class Text;
}  // namespace host

namespace game {

class PointFray;
class PointRewrdFloat;
class RewardTrofei;

// One card of the power point pick list. It holds no state of its own: everything is read from
// the store in every frame step while the list is shown, so a character that becomes eligible or
// ineligible changes its card on the next frame. Its pick button lies inside Spase, so only an
// eligible character can be picked: a pick the panel cannot count could never be closed.
class PowerPoinReward final : public host::Behaviour {
public:
    HOST_REFLECTED(PowerPoinReward)

    PointFray* Point = nullptr;
    PointRewrdFloat* PointFloat = nullptr;
    RewardTrofei* RewerdTrof = nullptr;  // not used by code
    int Rande = 0;                       // tier 1..7
    int IdFray = 0;                      // number within the tier
    host::Image* Icon = nullptr;
    host::Image* Bg = nullptr;
    host::Image* SlidBg = nullptr;
    host::Text* OpPoint = nullptr;
    host::Text* Name = nullptr;
    host::Slider* Slid = nullptr;
    host::Node* Spase = nullptr;
    host::Node* PoitFray = nullptr;

    void Update() override;

    // The card's pick button.
    void ActivPower();

private:
    void Place();
};

}  // namespace game
