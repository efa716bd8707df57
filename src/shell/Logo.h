#pragma once

#include <vector>

#include "host/Behaviour.h"

namespace host {
class Animation;
class AudioSource;
class Node;
struct AudioClip;
}  // namespace host

namespace game {

class Navigation;

// The start-up logo's handlers, called by the logo's animation: the end of the logo phase, hiding
// the logo, and the music. After the first launch a tap skips the rest of it (Skip): both clips
// run to their ends at once, so their events still come, in their order.
class Logo final : public host::Behaviour {
public:
    HOST_REFLECTED(Logo)

    Navigation* nav = nullptr;
    host::Node* gos = nullptr;
    std::vector<const host::AudioClip*> Clip;  // at least two
    host::AudioSource* Song = nullptr;
    host::Animation* Phase = nullptr;   // the layer's clip, whose events call the handlers here
    host::Animation* Emblem = nullptr;  // the emblem's pop

    void Logos();
    void Logos1();
    void Clips();
    void Clips1();
    void Skip();
};

}  // namespace game
