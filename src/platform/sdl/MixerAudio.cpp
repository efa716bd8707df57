#include "platform/sdl/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "host/Log.h"
#include "platform/core/Synth.h"

namespace platform::sdl {

namespace {

constexpr int kShotGroup = 1;
constexpr const char* kBlip = "";  // the clip for names without a recipe

int MixVolume(float volume) {
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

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
    if (OpenDevice()) {
        Mix_AllocateChannels(kVoiceChannels + kShotChannels);
        // Channels below kVoiceChannels are handed out to voices only; one-shots take the rest.
        Mix_ReserveChannels(kVoiceChannels);
        Mix_GroupChannels(kVoiceChannels, kVoiceChannels + kShotChannels - 1, kShotGroup);
        MakeClips();
    }
    m_prepared.store(true, std::memory_order_release);
}

bool MixerAudio::Ready() {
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
    if (m_output != AudioOutput::Silent) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    for (auto& [name, clip] : m_clips) Mix_FreeChunk(clip.chunk);  // the samples are ours, not the chunk's
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Note(const std::string& line) { m_notes.push_back(line); }

bool MixerAudio::OpenDevice() {
    auto open = [&] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // No format changes allowed: SDL converts for the device, and the clips stay one format. Every sound is
        // synthesised in one channel and none is placed left or right, so one channel holds them in half the memory.
        if (Mix_OpenAudioDevice(m_rate, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0) return true;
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
    int channels = 1;
    Uint16 format = 0;
    Mix_QuerySpec(&m_rate, &format, &channels);
    const auto width = static_cast<size_t>(std::max(1, channels));
    core::Synth synth(m_rate);
    auto make = [&](const std::string& key, std::string_view recipe) {
        std::vector<float> mono = synth.Render(recipe);
        Clip clip;
        clip.pcm.resize(mono.size() * width);
        for (size_t i = 0; i < mono.size(); ++i) {
            auto v = static_cast<int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767));
            std::fill_n(clip.pcm.begin() + static_cast<std::ptrdiff_t>(width * i), width, v);
        }
        clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.data()),
                                       static_cast<Uint32>(clip.pcm.size() * sizeof(int16_t)));
        if (!clip.chunk) {
            Note("audio: cannot make the clip " + std::string(recipe) + " (" + Mix_GetError() + ")");
            return;
        }
        // The vector's buffer does not move when the clip is moved into the map.
        m_clips.emplace(key, std::move(clip));
    };
    for (const std::string& name : core::Synth::Names()) make(name, name);
    make(kBlip, "(unknown)");
}

Mix_Chunk* MixerAudio::ChunkFor(std::string_view clip) {
    auto it = m_clips.find(clip);
    if (it == m_clips.end()) it = m_clips.find(std::string_view(kBlip));
    return it == m_clips.end() ? nullptr : it->second.chunk;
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
        if (!Mix_Playing(c)) pick = c;
    if (pick < 0) pick = static_cast<int>(std::min_element(m_startedAt, m_startedAt + kVoiceChannels) - m_startedAt);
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
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int channel = ChannelFor(voice);
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0) m_startedAt[channel] = ++m_starts;
}

void MixerAudio::Stop(const void* voice) {
    if (!Ready()) {
        std::erase_if(m_early, [&](const Early& e) { return e.voice == voice; });
        return;
    }
    if (m_output == AudioOutput::Silent) return;
    if (auto it = m_voices.find(voice); it != m_voices.end()) Mix_HaltChannel(it->second);
}

void MixerAudio::SetVolume(const void* voice, float volume) {
    if (!Ready()) {
        for (Early& e : m_early)
            if (e.voice == voice) e.volume = volume;
        return;
    }
    if (m_output == AudioOutput::Silent) return;
    if (auto it = m_voices.find(voice); it != m_voices.end()) Mix_Volume(it->second, MixVolume(volume));
}

void MixerAudio::OneShot(std::string_view clip, float volume) {
    if (!Ready()) {
        m_early.push_back({nullptr, std::string(clip), false, volume, SDL_GetTicks64()});
        return;
    }
    if (m_output == AudioOutput::Silent) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(kShotGroup);
    if (channel < 0) channel = Mix_GroupOldest(kShotGroup);
    if (channel < 0) return;
    // The volume is set before the sound starts, so its first samples are not too loud.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

bool MixerAudio::VoicePlaying(const void* voice) {
    if (m_preparing) Finish();
    auto it = m_voices.find(voice);
    return m_output != AudioOutput::Silent && it != m_voices.end() && Mix_Playing(it->second) != 0;
}

}  // namespace platform::sdl
