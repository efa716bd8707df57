#include "host/AudioSource.h"

#include "host/Node.h"
#include "host/Runtime.h"

namespace host {

void AudioSource::Play() {
    m_playing = clip != nullptr;
    Runtime* rt = runtime();
    if (!rt || !clip) return;
    rt->NoteSound(clip->name);
    if (Audio* audio = rt->GetServices().audio) audio->Play(this, clip->name, loop, mute ? 0.0f : volume);
}

void AudioSource::Stop() {
    m_playing = false;
    Runtime* rt = runtime();
    if (!rt) return;
    if (Audio* audio = rt->GetServices().audio) audio->Stop(this);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot) {
    Runtime* rt = runtime();
    if (!rt || !oneShot) return;
    rt->NoteSound(oneShot->name);
    if (Audio* audio = rt->GetServices().audio) audio->OneShot(oneShot->name, mute ? 0.0f : volume);
}

}  // namespace host
