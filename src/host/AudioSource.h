#pragma once

#include "host/Component.h"
#include "host/Sprite.h"

namespace host {

// A voice of the game: one clip that plays or loops, and one-shot effects on top. A source may
// sound through a group source (the effects switch of the settings is one): its loudness is its own
// volume times the group's. A change of either reaches a clip that is already playing in the same
// frame's settle pass.
class AudioSource final : public Component {
public:
    std::string_view TypeName() const override { return "AudioSource"; }

    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    const AudioSource* group = nullptr;  // not owned; lives in the same tree

    // The volume the platform is given: 0 when muted, else volume times the group's.
    float Loudness() const;
    bool Settles() const override { return true; }
    void Settle(float dt, bool shown) override;

    void Play();
    void Stop();
    void PlayOneShot(const AudioClip* oneShot);
    bool IsPlaying() const { return m_playing; }

private:
    bool m_playing = false;
    float m_sent = -1;  // the loudness the platform last got for the playing clip
};

}  // namespace host
