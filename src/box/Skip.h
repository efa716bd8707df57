#pragma once

#include "host/Behaviour.h"

namespace host {
class AudioSource;
struct AudioClip;
}  // namespace host

namespace game {

class OpenBox;

// Releases the box opener's tap lock and plays the tap sound; both are bound in the tree.
class Skip final : public host::Behaviour {
public:
    HOST_REFLECTED(Skip)

    OpenBox* opBox = nullptr;
    host::AudioSource* Audio = nullptr;
    const host::AudioClip* Clips = nullptr;

    void skips();
    void Voxel();
};

}  // namespace game
