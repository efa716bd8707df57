#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_mixer.h>

#include "host/Services.h"

namespace host {
class Log;
}

namespace platform::sdl {

// Where the sound goes: the real device, SDL's dummy device (everything plays, nobody hears it),
// or nowhere at all.
enum class AudioOutput { Device, Dummy, Silent };

// The game's sound through SDL_mixer. Every clip is synthesised once at start-up into memory.
// Each voice (an audio source of the tree) owns one mixer channel, so playing a voice again
// replaces its sound and stopping it stops only its own; one-shots share the other channels.
// With no sound device the game plays on silently: a failure here is logged, never fatal.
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

    AudioOutput Output() const { return m_output; }
    // Clips ready to play (every recipe, plus the blip for unknown names); 0 when silent.
    size_t ClipCount() const { return m_clips.size(); }
    // Whether a voice has its channel playing now.
    bool VoicePlaying(const void* voice) const;

    static constexpr int kVoiceChannels = 16;
    static constexpr int kShotChannels = 16;

private:
    struct Clip {
        std::vector<int16_t> pcm;  // interleaved stereo
        Mix_Chunk* chunk = nullptr;
    };

    bool OpenDevice();
    void MakeClips();
    Mix_Chunk* ChunkFor(std::string_view clip);
    int ChannelFor(const void* voice);
    void Note(const std::string& line);

    host::Log* m_log;
    AudioOutput m_output = AudioOutput::Silent;
    bool m_subsystem = false;
    int m_rate = 44100;
    std::map<std::string, Clip, std::less<>> m_clips;
    std::map<const void*, int> m_voices;
    uint64_t m_starts = 0;
    uint64_t m_startedAt[kVoiceChannels] = {};
};

}  // namespace platform::sdl
