#pragma once

#include "host/Behaviour.h"

namespace host {
class AudioSource;
struct AudioClip;
}  // namespace host

namespace game {

// A button's click sound: the button passes its clip by name and it plays once on the effects
// source, so the effects switch of the settings silences it.
class SongClips final : public host::Behaviour {
public:
    HOST_REFLECTED(SongClips)

    host::AudioSource* Audio = nullptr;

    void Clip(std::string Clip);
};

}  // namespace game
