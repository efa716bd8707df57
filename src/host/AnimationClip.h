#pragma once

#include <string>
#include <vector>

#include "host/Handler.h"

namespace host {

// What a clip moves on its node: position, scale, rotation or the alpha of the node's image/text.
enum class Property { PositionX, PositionY, Scale, Rotation, Alpha };

struct Keyframe {
    float time;
    float value;
};

struct Track {
    Property property;
    std::vector<Keyframe> keys;  // sorted by time; linear between keys
    float Sample(float time) const;
};

// An event fires once each time playback passes its time (also at time 0 when a clip starts).
struct AnimationEvent {
    float time = 0;
    BoundHandler handler;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
};

// One clip's playback: advancing fires the events passed and applies the tracks to the node.
class ClipPlayer {
public:
    void Start(const AnimationClip* clip);
    void Stop() { m_clip = nullptr; }
    bool Playing() const { return m_clip != nullptr; }
    const AnimationClip* Clip() const { return m_clip; }
    float Time() const { return m_time; }
    // Returns false once a clip that does not loop has ended.
    void Advance(float dt, class Node& node);

private:
    void FireBetween(float from, float to);
    const AnimationClip* m_clip = nullptr;
    float m_time = 0;
    bool m_fresh = false;
};

}  // namespace host
