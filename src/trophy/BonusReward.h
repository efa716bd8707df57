#pragma once

#include <vector>

#include "host/Behaviour.h"

namespace host {
class AudioSource;
class Button;
class Image;
class Text;
struct AudioClip;
}  // namespace host

namespace game {

class RewardTrofei;

// The bonus card: a pending token doubler (kind 1) or gems (kind 2). Its button credits the amount,
// with the road's advance or the end of the pass's mark in the same step; nothing is credited
// while the card is still waiting for it.
class BonusReward final : public host::Behaviour {
public:
    HOST_REFLECTED(BonusReward)

    RewardTrofei* Reward = nullptr;
    float Tips = 0;         // 1 doubled taps, 2 gems
    float RewarFloaty = 0;  // amount pending; 0 once credited
    host::Image* Icon = nullptr;
    host::Button* But = nullptr;
    host::Text* RewardTxt = nullptr;
    std::vector<const host::AudioClip*> Clips;  // [0] doubled taps, [1] gems
    host::AudioSource* Audio = nullptr;

    void Update() override;
    void Botreward();
    void pusk();
};

}  // namespace game
