#include "platform/sdl/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "host/Log.h"
#include "platform/core/Synth.h"

namespace platform::sdl {

namespace {

constexpr const char* kBlip = "";  // the clip for names without a recipe

int MixVolume(float volume) {
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * SDL_MIX_MAXVOLUME));
}

// Holds the device's lock, so the audio thread never sees a channel half changed.
class Locked {
public:
    explicit Locked(SDL_AudioDeviceID device) : m_device(device) {
        if (m_device) SDL_LockAudioDevice(m_device);
    }
    ~Locked() {
        if (m_device) SDL_UnlockAudioDevice(m_device);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SDL_AudioDeviceID m_device;
};

}  // namespace

MixerAudio::MixerAudio(host::Log* log) : m_log(log), m_go(SDL_CreateSemaphore(0)) {
    if (m_go)
        m_preparing = SDL_CreateThread(
            [](void* self) {
                // Nothing of the sound is on the first frame: wait for it, so the synthesis does not
                // compete with the start for a core.
                SDL_SemWait(static_cast<MixerAudio*>(self)->m_go);
                static_cast<MixerAudio*>(self)->Prepare();
                return 0;
            },
            "fray-audio", this);
    if (!m_preparing) Prepare();  // no thread to spare: prepare here and now
}

void MixerAudio::Prepare() {
    // Channels below kVoiceChannels are handed out to voices only; one-shots take the rest.
    if (OpenDevice()) {
        MakeClips();
        SDL_PauseAudioDevice(m_device, 0);
    }
    m_prepared.store(true, std::memory_order_release);
}

bool MixerAudio::Ready() {
    // A null handle means that Finish has already joined the thread, or that the constructor
    // prepared everything itself.
    if (!m_preparing) return true;
    if (!m_prepared.load(std::memory_order_acquire)) return false;
    Finish();
    return true;
}

void MixerAudio::Start() {
    if (m_go && !m_started) SDL_SemPost(m_go);
    m_started = true;
}

void MixerAudio::Finish() {
    Start();
    SDL_WaitThread(std::exchange(m_preparing, nullptr), nullptr);
    for (const std::string& line : std::exchange(m_notes, {})) {
        if (m_log)
            m_log->Write(line);
        else
            SDL_Log("%s", line.c_str());
    }
    // A sound effect asked for long ago would only sound out of place now.
    constexpr uint64_t kFreshMs = 400;
    uint64_t now = SDL_GetTicks64();
    for (const Early& early : std::exchange(m_early, {})) {
        if (early.voice)
            Play(early.voice, early.clip, early.loop, early.volume);
        else if (now - early.askedMs <= kFreshMs)
            OneShot(early.clip, early.volume);
    }
}

void MixerAudio::Update() {
    // The first call comes before the first frame is drawn, the second after it.
    if (++m_updates == 2) Start();
    Ready();
}

AudioOutput MixerAudio::Output() {
    if (m_preparing) Finish();
    return m_output;
}

size_t MixerAudio::ClipCount() {
    if (m_preparing) Finish();
    return m_clips.size();
}

MixerAudio::~MixerAudio() {
    if (m_preparing) {
        Start();
        SDL_WaitThread(m_preparing, nullptr);
    }
    if (m_go) SDL_DestroySemaphore(m_go);
    if (m_device) SDL_CloseAudioDevice(m_device);  // stops the audio thread before the clips go
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Note(const std::string& line) { m_notes.push_back(line); }

bool MixerAudio::OpenDevice() {
    auto open = [&] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // No format changes allowed: SDL converts for the device, and the clips stay one format. Every sound is
        // synthesised in one channel and none is placed left or right, so one channel holds them in half the memory.
        SDL_AudioSpec want{};
        want.freq = m_rate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 1024;
        want.callback = [](void* self, Uint8* stream, int bytes) {
            MixInto(static_cast<MixerAudio*>(self)->m_channels, reinterpret_cast<int16_t*>(stream),
                    static_cast<size_t>(bytes) / sizeof(int16_t));
        };
        want.userdata = this;
        m_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (m_device) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    if (open()) {
        m_subsystem = true;
        m_output = AudioOutput::Device;
        return true;
    }
    std::string why = SDL_GetError();
    // The dummy driver takes the sound and drops it, so the game runs exactly as with a device.
    // The hint must override: a driver named in the environment would otherwise win again.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    bool dummy = open();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (dummy) {
        m_subsystem = true;
        m_output = AudioOutput::Dummy;
        Note("audio: no sound device (" + why + "); playing silently");
        return true;
    }
    Note("audio: no sound device (" + why + ") and no dummy driver (" + SDL_GetError() + "); no sound");
    m_output = AudioOutput::Silent;
    return false;
}

void MixerAudio::MakeClips() {
    core::Synth synth(m_rate);
    auto make = [&](const std::string& key, std::string_view recipe) {
        std::vector<float> mono = synth.Render(recipe);
        std::vector<int16_t> pcm(mono.size());
        for (size_t i = 0; i < mono.size(); ++i)
            pcm[i] = static_cast<int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767));
        m_clips.emplace(key, std::move(pcm));
    };
    for (const std::string& name : core::Synth::Names()) make(name, name);
    make(kBlip, "(unknown)");
}

void MixerAudio::MixInto(std::span<Channel> channels, int16_t* out, size_t frames) {
    std::fill_n(out, frames, int16_t{0});
    for (Channel& c : channels) {
        size_t done = 0;
        while (c.playing && done < frames) {
            size_t n = std::min(frames - done, c.length - c.at);
            // SDL's own adding: scaled by the volume, clipped to the sample's range.
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out + done), reinterpret_cast<const Uint8*>(c.samples + c.at),
                               AUDIO_S16SYS, static_cast<Uint32>(n * sizeof(int16_t)), c.volume);
            c.at += n;
            done += n;
            if (c.at == c.length) {
                c.at = 0;
                c.playing = c.loop;
            }
        }
    }
}

const std::vector<int16_t>* MixerAudio::ClipFor(std::string_view clip) {
    auto it = m_clips.find(clip);
    if (it == m_clips.end()) it = m_clips.find(std::string_view(kBlip));
    return it == m_clips.end() ? nullptr : &it->second;
}

void MixerAudio::StartOn(int channel, const std::vector<int16_t>& clip, bool loop, float volume) {
    Locked lock(m_device);
    Channel& c = m_channels[static_cast<size_t>(channel)];
    c.samples = clip.data();
    c.length = clip.size();
    c.at = 0;
    c.loop = loop;
    c.playing = !clip.empty();
    c.volume = MixVolume(volume);
    c.started = ++m_starts;
}

bool MixerAudio::Playing(int channel) {
    Locked lock(m_device);
    return m_channels[static_cast<size_t>(channel)].playing;
}

int MixerAudio::ChannelFor(const void* voice) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) return it->second;
    bool taken[kVoiceChannels] = {};
    for (auto& [owner, channel] : m_voices) taken[channel] = true;
    int pick = -1;
    for (int c = 0; c < kVoiceChannels && pick < 0; ++c)
        if (!taken[c]) pick = c;
    // More voices than channels: take the one that has been quiet, else the longest playing.
    for (int c = 0; c < kVoiceChannels && pick < 0; ++c)
        if (!Playing(c)) pick = c;
    if (pick < 0) {
        Locked lock(m_device);
        auto earlier = [](const Channel& a, const Channel& b) { return a.started < b.started; };
        pick = static_cast<int>(std::min_element(m_channels.begin(), m_channels.begin() + kVoiceChannels, earlier) -
                                m_channels.begin());
    }
    std::erase_if(m_voices, [&](auto& entry) { return entry.second == pick; });
    m_voices[voice] = pick;
    return pick;
}

void MixerAudio::Play(const void* voice, std::string_view clip, bool loop, float volume) {
    if (!Ready()) {
        std::erase_if(m_early, [&](const Early& e) { return e.voice == voice; });
        m_early.push_back({voice, std::string(clip), loop, volume, SDL_GetTicks64()});
        return;
    }
    if (m_output == AudioOutput::Silent) return;
    const std::vector<int16_t>* samples = ClipFor(clip);
    if (!samples) return;
    int channel = ChannelFor(voice);
    StartOn(channel, *samples, loop, volume);
}

void MixerAudio::Stop(const void* voice) {
    if (!Ready()) {
        std::erase_if(m_early, [&](const Early& e) { return e.voice == voice; });
        return;
    }
    if (m_output == AudioOutput::Silent) return;
    if (auto it = m_voices.find(voice); it != m_voices.end()) {
        Locked lock(m_device);
        m_channels[static_cast<size_t>(it->second)].playing = false;
    }
}

void MixerAudio::SetVolume(const void* voice, float volume) {
    if (!Ready()) {
        for (Early& e : m_early)
            if (e.voice == voice) e.volume = volume;
        return;
    }
    if (m_output == AudioOutput::Silent) return;
    if (auto it = m_voices.find(voice); it != m_voices.end()) {
        Locked lock(m_device);
        m_channels[static_cast<size_t>(it->second)].volume = MixVolume(volume);
    }
}

void MixerAudio::OneShot(std::string_view clip, float volume) {
    if (!Ready()) {
        m_early.push_back({nullptr, std::string(clip), false, volume, SDL_GetTicks64()});
        return;
    }
    if (m_output == AudioOutput::Silent) return;
    const std::vector<int16_t>* samples = ClipFor(clip);
    if (!samples) return;
    // The first quiet channel of the one-shots', else the one started longest ago.
    int channel = kVoiceChannels;
    {
        Locked lock(m_device);
        for (int c = kVoiceChannels; c < kVoiceChannels + kShotChannels; ++c) {
            const Channel& candidate = m_channels[static_cast<size_t>(c)];
            if (!candidate.playing) {
                channel = c;
                break;
            }
            if (candidate.started < m_channels[static_cast<size_t>(channel)].started) channel = c;
        }
    }
    StartOn(channel, *samples, false, volume);
}

bool MixerAudio::VoicePlaying(const void* voice) {
    if (m_preparing) Finish();
    auto it = m_voices.find(voice);
    return m_output != AudioOutput::Silent && it != m_voices.end() && Playing(it->second);
}

}  // namespace platform::sdl
