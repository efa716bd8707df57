#pragma once

#include "host/Behaviour.h"

namespace host {
class AudioSource;
class Button;
class Text;
struct AudioClip;
}  // namespace host

namespace game {

class RewardTrofei;

// The trophy road's coin reward card: shows the pending coins and collects them. The coins
// themselves are credited by the main screen once the road is idle again.
class Mani final : public host::Behaviour {
public:
    HOST_REFLECTED(Mani)

    float Pusk = 0;
    host::Text* ManiTxt = nullptr;
    RewardTrofei* reward = nullptr;
    host::Button* But = nullptr;
    host::AudioSource* Audio = nullptr;
    const host::AudioClip* Clips = nullptr;

    void Update() override;
    void RewardMonet();
    void PuskVoid();
    void pusk();
};

}  // namespace game
