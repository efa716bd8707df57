#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "host/Services.h"

namespace host {
class Log;
}

namespace platform::sdl {

// Where the sound goes: the real device, SDL's dummy device (everything plays, nobody hears it),
// or nowhere at all.
enum class AudioOutput { Device, Dummy, Silent };

// The game's sound, mixed here on SDL's audio device: the clips are our own samples, so a few channels
// that add them up are all the mixing needed (and no mixing library with its decoders is loaded). Every clip is
// synthesised once into memory, on a thread of its own that also opens the device; it starts once the first frame is
// drawn (or sound is first waited for), so the window's start does not share its core with the synthesis; what the game
// plays before that is played as soon as the sound is ready (a one-shot only if it is still fresh). Each voice (an
// audio source of the tree) owns one channel, so playing a voice again replaces its sound and stopping it stops only
// its own; one-shots share the other channels. With no sound device the game plays on silently: a failure here is
// logged, never fatal. Everything but the preparation runs on the frame thread.
class MixerAudio final : public host::Audio {
public:
    explicit MixerAudio(host::Log* log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void Play(const void* voice, std::string_view clip, bool loop, float volume) override;
    void Stop(const void* voice) override;
    void SetVolume(const void* voice, float volume) override;
    void OneShot(std::string_view clip, float volume) override;

    // Once a frame: plays what was asked for while the sound was being prepared, once it is ready.
    void Update();

    // These wait until the sound is ready.
    AudioOutput Output();
    // Clips ready to play (every recipe, plus the blip for unknown names); 0 when silent.
    size_t ClipCount();
    // Whether a voice has its channel playing now.
    bool VoicePlaying(const void* voice);

    static constexpr int kVoiceChannels = 16;
    static constexpr int kShotChannels = 16;

    // One channel's sound: a clip's samples (which outlive the channel), how far it has played.
    struct Channel {
        const int16_t* samples = nullptr;
        size_t length = 0;
        size_t at = 0;
        bool playing = false;
        bool loop = false;
        int volume = SDL_MIX_MAXVOLUME;  // 0..SDL_MIX_MAXVOLUME
        uint64_t started = 0;            // the start's number: the smallest started longest ago
    };
    // Adds the playing channels, in order, into `out` (silence first), each at its volume with
    // clipping after each one; a channel at its clip's end stops, or starts over when it loops.
    static void MixInto(std::span<Channel> channels, int16_t* out, size_t frames);

    struct Early {
        const void* voice;  // nullptr for a one-shot
        std::string clip;
        bool loop;
        float volume;
        uint64_t askedMs;
    };

    void Prepare();
    // Lets the preparation begin.
    void Start();
    bool Ready();
    void Finish();
    bool OpenDevice();
    void MakeClips();
    const std::vector<int16_t>* ClipFor(std::string_view clip);
    int ChannelFor(const void* voice);
    // Starts a clip on a channel from its beginning, replacing what it played.
    void StartOn(int channel, const std::vector<int16_t>& clip, bool loop, float volume);
    bool Playing(int channel);
    void Note(const std::string& line);

    host::Log* m_log;
    AudioOutput m_output = AudioOutput::Silent;
    bool m_subsystem = false;
    SDL_AudioDeviceID m_device = 0;
    int m_rate = 44100;
    std::map<std::string, std::vector<int16_t>, std::less<>> m_clips;  // one channel, as the device
    std::array<Channel, kVoiceChannels + kShotChannels> m_channels;    // under the device's lock once open
    std::map<const void*, int> m_voices;
    uint64_t m_starts = 0;  // channels started so far, numbering each start
    // The preparation's thread owns everything above until it has finished. An SDL thread, because
    // SDL keeps per-thread state for the audio it opens and frees it only for threads of its own.
    SDL_Thread* m_preparing = nullptr;
    std::atomic<bool> m_prepared{false};
    SDL_sem* m_go;
    bool m_started = false;
    int m_updates = 0;
    std::vector<std::string> m_notes;  // written by the preparation, logged by the frame thread
    std::vector<Early> m_early;
};

}  // namespace platform::sdl
