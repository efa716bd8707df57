#pragma once

#include <vector>

#include "host/Behaviour.h"

namespace host {
class Animation;
class AudioSource;
class Node;
class Text;
struct AudioClip;
}  // namespace host

namespace game {

// The feel of a tap on the main screen: a "+1" (or "+2" while the doubler lasts) floats up from
// where the featured character stands, the character bounces and a soft click plays. Each tap
// takes the next of a few pops, so quick taps float several at once. It is bound before the tap
// handler itself, so it reads the doubler the tap is about to use.
class TapPop final : public host::Behaviour {
public:
    HOST_REFLECTED(TapPop)

    // The pops, taken in turn: node, label and float of each at the same index.
    std::vector<host::Node*> Pop;
    std::vector<host::Text*> PopTxt;
    std::vector<host::Animation*> PopAnim;
    int Next = 0;
    host::Animation* Bounce = nullptr;
    host::AudioSource* Sound = nullptr;
    const host::AudioClip* TapClip = nullptr;

    void Tapped();
};

}  // namespace game
