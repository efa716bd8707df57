#pragma once

#include <set>
#include <string>
#include <string_view>

#include "host/Services.h"

namespace platform::web {

// The game's sound through Web Audio: the same synthesised clips as the window's, each made once,
// when first played, and handed to the page as a buffer. Each voice (an audio source of the tree)
// plays one sound at a time, so playing it again replaces its sound. The browser keeps sound off
// until the player's first tap; a loop asked for before then (the music) starts with that tap.
class WebAudio final : public host::Audio {
public:
    void Play(const void* voice, std::string_view clip, bool loop, float volume) override;
    void Stop(const void* voice) override;
    void SetVolume(const void* voice, float volume) override;
    void OneShot(std::string_view clip, float volume) override;

private:
    // The page's name for the clip: the clip itself, or "" (the blip) for names without a recipe.
    std::string Ensure(std::string_view clip);
    std::set<std::string, std::less<>> m_made;
};

}  // namespace platform::web
