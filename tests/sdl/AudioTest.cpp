#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "host/Log.h"
#include "platform/core/Synth.h"
#include "platform/sdl/MixerAudio.h"

namespace platform::sdl {
namespace {

constexpr int kRate = 44100;

float Peak(const std::vector<float>& s) {
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    return top;
}

struct ClipCase {
    const char* name;
    float minSeconds, maxSeconds;
};
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class ClipTable : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipTable, IsAudibleShortAndNeverClips) {
    const ClipCase& c = GetParam();
    ASSERT_TRUE(core::Synth::Known(c.name));
    std::vector<float> samples = core::Synth(kRate).Render(c.name);
    float seconds = static_cast<float>(samples.size()) / kRate;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    EXPECT_LE(Peak(samples), 1.0f);
    EXPECT_GT(Peak(samples), 0.2f);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float v) { return std::isfinite(v); }));
    // Effects begin and end at silence, so starting or cutting one never clicks.
    EXPECT_LT(std::fabs(samples.front()), 0.01f);
    EXPECT_LT(std::fabs(samples.back()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipTable,
                         ::testing::Values(ClipCase{"Tap", 0.01f, 0.15f}, ClipCase{"Click", 0.01f, 0.15f},
                                           ClipCase{"Coin", 0.2f, 1.0f}, ClipCase{"Pop", 0.05f, 0.4f},
                                           ClipCase{"Gift", 0.2f, 1.2f}, ClipCase{"PointTick", 0.01f, 0.1f},
                                           ClipCase{"BarFull", 0.3f, 1.5f}, ClipCase{"NewFrayer", 0.5f, 2.0f},
                                           ClipCase{"StarPower", 0.4f, 1.5f}, ClipCase{"RankUp", 0.5f, 2.0f},
                                           ClipCase{"Whoosh", 0.2f, 0.8f}, ClipCase{"Logo", 0.5f, 2.5f},
                                           ClipCase{"BoxOpen", 0.3f, 1.2f}, ClipCase{"CantAfford", 0.2f, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Synth, EveryNamedRecipeIsCoveredAbove) {
    // A recipe added without a case in the table would go unchecked.
    EXPECT_EQ(core::Synth::Names().size(), 15u);
}

TEST(Synth, MusicLoopsWithoutASeam) {
    std::vector<float> music = core::Synth(kRate).Render(core::Synth::kMusic);
    float seconds = static_cast<float>(music.size()) / kRate;
    EXPECT_GE(seconds, 8);
    EXPECT_LE(seconds, 16);
    EXPECT_LE(Peak(music), 1.0f);
    EXPECT_GT(Peak(music), 0.2f);
    // The jump from the last sample to the first is no larger than the steps inside the loop.
    float largestStep = 0;
    for (size_t i = 1; i < music.size(); ++i) largestStep = std::max(largestStep, std::fabs(music[i] - music[i - 1]));
    EXPECT_LE(std::fabs(music.front() - music.back()), largestStep);
    // And the loop does not fade out and in at its ends: the music is playing across the seam.
    auto loudness = [&](size_t from, size_t count) {
        double sum = 0;
        for (size_t i = from; i < from + count; ++i) sum += music[i] * music[i];
        return std::sqrt(sum / static_cast<double>(count));
    };
    size_t window = kRate / 20;
    EXPECT_GT(loudness(music.size() - window, window), 0.02);
    EXPECT_GT(loudness(0, window), 0.02);
}

TEST(Synth, UnknownNamesGiveAShortBlip) {
    EXPECT_FALSE(core::Synth::Known("NoSuchSound"));
    std::vector<float> blip = core::Synth(kRate).Render("NoSuchSound");
    EXPECT_GT(Peak(blip), 0.1f);
    EXPECT_LT(static_cast<float>(blip.size()) / kRate, 0.3f);
}

TEST(Synth, SameRecipeSameSamples) { EXPECT_EQ(core::Synth(kRate).Render("Gift"), core::Synth(kRate).Render("Gift")); }

// The mixing the device hears: silence first, channels added in order at their volumes, clipped.
TEST(MixerAudio, MixesChannelsLikeSdlAddsThem) {
    const std::vector<int16_t> ramp{1000, 2000, 3000};
    const std::vector<int16_t> loud{30000, 30000, -30000, -30000, 30000};
    auto channel = [](const std::vector<int16_t>& clip, bool loop, int volume, size_t at = 0) {
        MixerAudio::Channel c;
        c.samples = clip.data();
        c.length = clip.size();
        c.at = at;
        c.playing = true;
        c.loop = loop;
        c.volume = volume;
        return c;
    };
    struct Case {
        const char* what;
        std::vector<MixerAudio::Channel> channels;
        std::vector<int16_t> heard;
        std::vector<bool> playingAfter;
    };
    const Case cases[] = {
        {"a clip ends and stops", {channel(ramp, false, SDL_MIX_MAXVOLUME)}, {1000, 2000, 3000, 0, 0}, {false}},
        {"a loop starts over", {channel(ramp, true, SDL_MIX_MAXVOLUME, 1)}, {2000, 3000, 1000, 2000, 3000}, {true}},
        {"half volume", {channel(ramp, false, SDL_MIX_MAXVOLUME / 2)}, {500, 1000, 1500, 0, 0}, {false}},
        {"two loud clips clip",
         {channel(loud, false, SDL_MIX_MAXVOLUME), channel(loud, false, SDL_MIX_MAXVOLUME)},
         {32767, 32767, -32768, -32768, 32767},
         {false, false}},
        {"a quiet channel adds nothing", {channel(ramp, false, 0)}, {0, 0, 0, 0, 0}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<MixerAudio::Channel> channels = c.channels;
        channels.push_back({});  // one idle channel, never heard
        std::vector<int16_t> out(5, 77);
        MixerAudio::MixInto(channels, out.data(), out.size());
        EXPECT_EQ(out, c.heard);
        for (size_t i = 0; i < c.playingAfter.size(); ++i) EXPECT_EQ(channels[i].playing, c.playingAfter[i]);
    }
}

// With no sound device the game must go on: the dummy driver (or nothing) takes its place.
TEST(MixerAudio, NoSoundDeviceDoesNotFail) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    host::MemoryLog log;
    {
        MixerAudio audio(&log);
        EXPECT_NE(audio.Output(), AudioOutput::Device);
        int music = 0, effects = 0;
        audio.Play(&music, "Music", true, 0.5f);
        audio.Play(&effects, "Coin", false, 1.0f);
        audio.OneShot("Pop", 0.8f);
        audio.OneShot("NoSuchSound", 0.8f);
        audio.SetVolume(&music, 0.2f);
        audio.Stop(&music);
        audio.Stop(&effects);
        if (audio.Output() == AudioOutput::Dummy) {
            EXPECT_EQ(audio.ClipCount(), core::Synth::Names().size() + 1);  // and the blip
        } else {
            EXPECT_EQ(audio.ClipCount(), 0u);
        }
        EXPECT_FALSE(log.Lines().empty());  // the developer is told why it is quiet
    }
    unsetenv("SDL_AUDIODRIVER");
}

TEST(MixerAudio, EachVoiceKeepsItsOwnChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    host::MemoryLog log;
    MixerAudio audio(&log);
    if (audio.Output() == AudioOutput::Silent) GTEST_SKIP() << "no dummy audio driver in this SDL";
    int music = 0, voice = 0;
    audio.Play(&music, "Music", true, 0.5f);
    audio.Play(&voice, "Coin", true, 1.0f);
    EXPECT_TRUE(audio.VoicePlaying(&music));
    EXPECT_TRUE(audio.VoicePlaying(&voice));
    audio.Stop(&voice);  // stops only its own sound
    EXPECT_FALSE(audio.VoicePlaying(&voice));
    EXPECT_TRUE(audio.VoicePlaying(&music));
    // More voices than channels: the newest still plays, nothing crashes.
    int many[MixerAudio::kVoiceChannels + 4];
    for (int& v : many) audio.Play(&v, "Gift", true, 0.1f);
    EXPECT_TRUE(audio.VoicePlaying(&many[MixerAudio::kVoiceChannels + 3]));
    // The stopped voice's channel went first, then the ones started longest ago: the music, then in order.
    EXPECT_FALSE(audio.VoicePlaying(&music));
    EXPECT_FALSE(audio.VoicePlaying(&many[3]));
    EXPECT_TRUE(audio.VoicePlaying(&many[4]));
    // Played again, a voice counts as started now, so the next one in line gives its channel up.
    audio.Play(&many[4], "Gift", true, 0.1f);
    int late = 0;
    audio.Play(&late, "Gift", true, 0.1f);
    EXPECT_TRUE(audio.VoicePlaying(&late));
    EXPECT_TRUE(audio.VoicePlaying(&many[4]));
    EXPECT_FALSE(audio.VoicePlaying(&many[5]));
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace platform::sdl
