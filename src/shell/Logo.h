#pragma once

#include <vector>

#include "host/Behaviour.h"

namespace host {
class AudioSource;
class Node;
struct AudioClip;
}  // namespace host

namespace game {

class Navigation;

// The start-up logo's handlers, called by the logo's animation: the end of the logo phase, hiding
// the logo, and the music.
class Logo final : public host::Behaviour {
public:
    HOST_REFLECTED(Logo)

    Navigation* nav = nullptr;
    host::Node* gos = nullptr;
    std::vector<const host::AudioClip*> Clip;  // at least two
    host::AudioSource* Song = nullptr;

    void Logos();
    void Logos1();
    void Clips();
    void Clips1();
};

}  // namespace game
