#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::core {

// The game's sounds, made from recipes rather than files: short bright effects and one gentle
// music loop in a major key. Rendering is deterministic (the noise has a fixed seed), so every
// launch sounds the same.
class Synth {
public:
    explicit Synth(int sampleRate) : m_rate(sampleRate) {}

    // Mono samples within -1..1. A name without a recipe gives a short neutral blip, so a new
    // sound in the scene is heard (and noticed) rather than silent.
    std::vector<float> Render(std::string_view clip) const;

    // Every name with a recipe.
    static const std::vector<std::string>& Names();
    static bool Known(std::string_view clip);
    // The music loop: its end runs into its start without a seam.
    static constexpr std::string_view kMusic = "Music";

    int SampleRate() const { return m_rate; }

private:
    int m_rate;
};

}  // namespace platform::core
