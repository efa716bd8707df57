#pragma once

#include "host/Behaviour.h"

namespace host {
class Animation;
class AudioSource;
class Image;
struct AudioClip;
}  // namespace host

namespace game {

class FinOpetS;
class OpenBox;

// The summary's star power card; it behaves as the new character card, with frames for all seven
// tiers.
class FinalStar final : public host::Behaviour {
public:
    HOST_REFLECTED(FinalStar)

    float Rare = 0;
    host::Image* Bg = nullptr;
    host::Image* Icon = nullptr;
    OpenBox* Open = nullptr;
    FinOpetS* Fin = nullptr;
    host::Animation* ani = nullptr;
    host::AudioSource* Audio = nullptr;
    const host::AudioClip* Clips = nullptr;

    void Update() override;
    void pisk();
};

}  // namespace game
