/*
 * Plays clips by name through the page's Web Audio. Play and OneShot first pass the name through
 * Ensure, which renders the samples and hands them over once, then send the page the name it
 * returns; Stop and SetVolume need only the voice's number.
 */
#include "platform/web/WebAudio.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Synth.h"
#include "platform/web/Browser.h"

namespace platform::web {

namespace {

// The address serves only as a number to tell voices apart and is never read through.
int VoiceId(const void* voice) { return static_cast<int>(reinterpret_cast<uintptr_t>(voice)); }

float Volume(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; }

}  // namespace

std::string WebAudio::Ensure(std::string_view clip) {
    std::string name = core::Synth::Known(clip) ? std::string(clip) : std::string();
    if (m_made.contains(name)) return name;
    int rate = fray_audio_rate();
    // The clip is not recorded in m_made here, so a later play tries again.
    if (rate <= 0) return name;  // no Web Audio: the game plays silently
    std::vector<float> samples = core::Synth(rate).Render(name.empty() ? std::string_view("(unknown)") : clip);
    fray_audio_clip(name.c_str(), samples.data(), static_cast<int>(samples.size()), rate);
    m_made.insert(name);
    return name;
}

void WebAudio::Play(const void* voice, std::string_view clip, bool loop, float volume) {
    std::string name = Ensure(clip);
    fray_audio_play(VoiceId(voice), name.c_str(), loop ? 1 : 0, Volume(volume));
}

void WebAudio::Stop(const void* voice) { fray_audio_stop(VoiceId(voice)); }

void WebAudio::SetVolume(const void* voice, float volume) { fray_audio_volume(VoiceId(voice), Volume(volume)); }

void WebAudio::OneShot(std::string_view clip, float volume) {
    std::string name = Ensure(clip);
    fray_audio_oneshot(name.c_str(), Volume(volume));
}

}  // namespace platform::web
