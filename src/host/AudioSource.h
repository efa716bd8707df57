#pragma once

#include "host/Component.h"
#include "host/Sprite.h"

namespace host {

// A voice of the game: one clip that plays or loops, and one-shot effects on top.
class AudioSource final : public Component {
public:
    std::string_view TypeName() const override { return "AudioSource"; }

    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1;
    bool mute = false;

    void Play();
    void Stop();
    void PlayOneShot(const AudioClip* oneShot);
    bool IsPlaying() const { return m_playing; }

private:
    bool m_playing = false;
};

}  // namespace host
