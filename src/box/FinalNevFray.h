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

// The summary's new character card. It enters when the sequence counter reaches the opening's
// gift count, i.e. right after the last power point card (or the coins card), and counts itself
// in at once rather than at the end of its entrance.
class FinalNevFray final : public host::Behaviour {
public:
    HOST_REFLECTED(FinalNevFray)

    OpenBox* Open = nullptr;
    FinOpetS* Fin = nullptr;
    host::Animation* ani = nullptr;
    host::Image* Icon = nullptr;
    host::Image* Bg = nullptr;
    float Rare = 0;
    host::AudioSource* Audio = nullptr;
    const host::AudioClip* Clips = nullptr;

    void Update() override;
    void pisk();
};

}  // namespace game
