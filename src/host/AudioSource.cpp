/*
 * Passes plays, stops and loudness changes to the audio service, if there is one. Play records the
 * loudness it sends in m_sent, and Settle compares against that, so only a change is sent on.
 */
#include "host/AudioSource.h"

#include "host/Node.h"
#include "host/Runtime.h"

namespace host {

float AudioSource::Loudness() const {
    if (mute) return 0;
    float loudness = volume;
    // A group of a group is followed too; the depth bound keeps a mistaken cycle harmless.
    int depth = 0;
    // A volume of 0.5 in a group at 0.5 gives 0.25; a muted group anywhere in the chain gives 0.
    for (const AudioSource* g = group; g && depth < 8; g = g->group, ++depth) loudness *= g->mute ? 0.0f : g->volume;
    return loudness;
}

void AudioSource::Play() {
    m_playing = clip != nullptr;
    Runtime* rt = runtime();
    if (!rt || !clip) return;
    // Noted before the service is looked up, so the runtime hears of the sound even without audio.
    rt->NoteSound(clip->name);
    m_sent = Loudness();
    if (Audio* audio = rt->GetServices().audio) audio->Play(this, clip->name, loop, m_sent);
}

void AudioSource::Settle(float, bool) {
    if (!m_playing) return;
    const float loudness = Loudness();
    if (loudness == m_sent) return;
    m_sent = loudness;
    Runtime* rt = runtime();
    if (Audio* audio = rt ? rt->GetServices().audio : nullptr) audio->SetVolume(this, loudness);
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
    // One-shots leave m_playing and m_sent alone, so the main clip's tracking is undisturbed.
    rt->NoteSound(oneShot->name);
    if (Audio* audio = rt->GetServices().audio) audio->OneShot(oneShot->name, Loudness());
}

}  // namespace host
