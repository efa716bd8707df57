#pragma once

#include "host/Behaviour.h"
#include "host/ShownText.h"

namespace host {
class AudioSource;
class Button;
class Text;
struct AudioClip;
}  // namespace host

namespace game {

class RewardTrofei;

// The trophy road's coin reward card: shows the pending coins; its button credits them, with the
// road's advance or the end of the pass's mark in the same step.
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

private:
    host::ShownText m_coins;
};

}  // namespace game
