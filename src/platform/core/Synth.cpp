/*
 * Renders sound effects and a music loop from arithmetic alone, as float samples at the synth's
 * rate. The recipe for a clip makes a Track of fixed length, mixes notes and noise into it, and
 * takes the samples from Finish, which centres and scales them and tapers the ends of effects.
 * Finish moves the buffer out, so it has to be the last call on a track. Render finds the recipe
 * by name in one table and falls back to a short blip for a name that is not there.
 */
#include "platform/core/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <utility>

namespace platform::core {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A partial of a voice: frequency ratio, gain, and how much faster than the voice it fades (bright
// overtones dying first is what makes a pluck or a bell).
struct Partial {
    double ratio = 1;
    double gain = 1;
    // A rate per second on top of the voice's own decay: at 6 the partial falls to about 37% of
    // its share in a sixth of a second.
    double extraDecay = 0;
};

// The recipes fill this with designated initialisers, which must follow the order of the fields,
// so moving a field breaks them.
struct Note {
    double start = 0;     // seconds
    double length = 0.2;  // after which a 5 ms fade ends it
    double freq = 440;
    double freqEnd = 0;  // 0 = no glide; else an exponential glide over the length
    // Counts only against the other sounds in the same track, because Finish rescales the whole
    // mix to its peak.
    double amp = 0.5;
    double attack = 0.005;
    double decay = 0.2;  // time constant of the fall after the attack; 0 = held
    double vibratoRate = 0;
    double vibratoDepth = 0;  // share of the frequency
    double tremoloRate = 0;
    double tremoloDepth = 0;
    std::vector<Partial> partials{{1, 1, 0}};
    double release = 0.005;  // the fade after the length
};

const std::vector<Partial> kBell{{1, 1, 0}, {2, 0.35, 6}, {3, 0.12, 10}, {4.2, 0.06, 16}};
const std::vector<Partial> kPluck{{1, 1, 0}, {2, 0.45, 4}, {3, 0.2, 8}, {4, 0.08, 12}};
const std::vector<Partial> kBrass{{1, 1, 0}, {2, 0.55, 0}, {3, 0.35, 0.5}, {4, 0.22, 1}, {5, 0.12, 1.5}, {6, 0.06, 2}};
// The partials at 1.003 and 0.997 sit slightly off the first one and beat slowly against it: at
// 440 Hz they are 1.32 Hz away on either side.
const std::vector<Partial> kPad{{1, 1, 0}, {1.003, 0.8, 0}, {2, 0.18, 0}, {0.997, 0.6, 0}};

// Fixed-seed noise: every launch renders the same bytes.
class Noise {
public:
    // A xorshift step, then the 32-bit state is scaled to the range -1 to 1.
    float Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
    }

private:
    // Must not be zero: shifts and xors would keep a zero state at zero for good. Each Track has
    // its own Noise, so a clip's noise does not depend on what was rendered before it.
    uint32_t m_state = 0x9e3779b9u;
};

constexpr int kTableBits = 12;
constexpr double kPhaseUnit = 4294967296.0;  // one turn of a 32-bit phase

const std::vector<float>& SineTable() {
    static const std::vector<float> table = [] {
        // One entry more than the 4096 steps, so that interpolating from the last step can read
        // its neighbour without wrapping.
        std::vector<float> t((1u << kTableBits) + 1);
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = static_cast<float>(std::sin(kTwoPi * static_cast<double>(i) / (1u << kTableBits)));
        return t;
    }();
    return table;
}

// sin of a 32-bit phase (a full turn is 2^32), from a table with linear interpolation: exact to
// about 1e-6 and free of the per-sample wrapping a floating phase needs.
inline float Sine(uint32_t phase) {
    const std::vector<float>& table = SineTable();
    // The top 12 bits choose the table entry and the low 20 bits say how far to go towards the
    // next. A quarter turn, 2^30, gives entry 1024 and fraction 0, which is the sine's peak.
    uint32_t i = phase >> (32 - kTableBits);
    float frac =
        static_cast<float>(phase & ((1u << (32 - kTableBits)) - 1)) / static_cast<float>(1u << (32 - kTableBits));
    return table[i] + (table[i + 1] - table[i]) * frac;
}

// Keeps only the fraction of a turn, so 2.25 turns become 2^30. Going through 64 bits matters when
// the fraction rounds up to exactly 1: 2^32 does not fit 32 bits, but narrowed from 64 it becomes
// phase 0.
inline uint32_t PhaseOf(double turns) {
    return static_cast<uint32_t>(static_cast<uint64_t>((turns - std::floor(turns)) * kPhaseUnit));
}

// The buffer one clip is mixed in. Sounds are added on top of each other with no limit on the sum,
// since Finish sets the level afterwards. All noise comes from one stream, so adding or reordering
// noisy sounds changes the noise of those after them.
class Track {
public:
    Track(int rate, double seconds, bool loops)
        : m_rate(rate), m_samples(static_cast<size_t>(seconds * rate), 0.0f), m_loops(loops) {}

    // Adds a sample; in a loop, whatever runs past the end continues at the start, which is what
    // makes the loop seamless.
    void Add(size_t i, double v) {
        // Subtracting repeatedly also covers a sound that runs round more than once, but needs a
        // track of at least one sample to end. A track that does not loop drops what lies past its
        // end.
        if (m_loops) {
            while (i >= m_samples.size()) i -= m_samples.size();
            m_samples[i] += static_cast<float>(v);
        } else if (i < m_samples.size())
            m_samples[i] += static_cast<float>(v);
    }

    // Adds one note, sample by sample: the pitch with its glide and vibrato sets how far each
    // partial's phase moves, and the envelope scales the sum of the partials. A gliding note needs
    // a length and a start frequency above zero, as both are divided by.
    void Play(const Note& n) {
        // The floor of 1 ms keeps the fade's division below valid for a release of 0.
        const double fade = std::max(0.001, n.release);
        size_t first = static_cast<size_t>(n.start * m_rate);
        size_t count = static_cast<size_t>((n.length + fade) * m_rate);
        const double dt = 1.0 / m_rate;
        // Everything that changes smoothly is stepped by a constant factor per sample rather than
        // computed afresh: the music alone is hundreds of thousands of samples, made at start-up.
        double freq = n.freq;
        // The factor per sample that reaches freqEnd just as the length is over. Equal factors
        // make equal musical steps: a glide from 1500 to 700 Hz passes about 1025 Hz halfway, not
        // 1100.
        const double glide = n.freqEnd > 0 ? std::pow(n.freqEnd / n.freq, dt / n.length) : 1.0;
        const double fall = n.decay > 0 ? std::exp(-dt / n.decay) : 1.0;
        double decay = 1;
        const size_t partials = n.partials.size();
        std::vector<uint32_t> phases(partials, 0);
        std::vector<double> fades(partials, 1.0), fadeSteps(partials, 1.0);
        for (size_t p = 0; p < partials; ++p)
            if (n.partials[p].extraDecay > 0) fadeSteps[p] = std::exp(-n.partials[p].extraDecay * dt);
        for (size_t k = 0; k < count; ++k) {
            double t = static_cast<double>(k) * dt;
            double f = freq;
            // Vibrato bends a copy, so it does not build up in the gliding frequency.
            if (n.vibratoDepth > 0) f *= 1 + n.vibratoDepth * Sine(PhaseOf(n.vibratoRate * t));
            double env = 1;
            if (t < n.attack) {
                env = t / n.attack;
            } else {
                // The decay starts falling only once the attack is over, so the envelope goes on
                // from 1 without a jump whatever the attack's length.
                env = decay;
                decay *= fall;
            }
            // With a length of 0.2 and a release of 0.005, the factor is one half at 0.2025
            // seconds.
            if (t > n.length) env *= std::max(0.0, 1 - (t - n.length) / fade);
            // Tremolo only lowers the level: a depth of 0.3 moves it between 0.7 and 1.
            if (n.tremoloDepth > 0) env *= 1 - n.tremoloDepth * (0.5 + 0.5 * Sine(PhaseOf(n.tremoloRate * t)));
            double v = 0;
            // Phase units per sample: 440 Hz at 48000 samples a second is about 39.4 million of
            // the 2^32 in a turn.
            const double step = f * dt * kPhaseUnit;
            for (size_t p = 0; p < partials; ++p) {
                v += n.partials[p].gain * fades[p] * Sine(phases[p]);
                // Unsigned overflow is the wrap at a full turn. Adding up steps, rather than
                // computing the phase from the time, keeps the wave continuous while the pitch
                // changes.
                phases[p] += static_cast<uint32_t>(static_cast<uint64_t>(step * n.partials[p].ratio));
                fades[p] *= fadeSteps[p];
            }
            Add(first + k, n.amp * env * v);
            // The glide stops at the length, so the release fades out at the final pitch.
            if (t < n.length) freq *= glide;
        }
    }

    // Noise through a low-pass whose cutoff moves from `fromHz` to `toHz` (and back to `backHz` in
    // the second half when given); `highPass` keeps what the filter removes instead.
    void NoiseBurst(double start, double length, double amp, double attack, double decay, double fromHz, double toHz,
                    double backHz = 0, bool highPass = false) {
        size_t first = static_cast<size_t>(start * m_rate);
        size_t count = static_cast<size_t>(length * m_rate);
        double low = 0;
        // A steady cutoff needs its filter coefficient worked out only once; a sweep recomputes it
        // for each sample.
        const bool sweeps = backHz > 0 || toHz != fromHz;
        // One-pole low-pass coefficient, between 0 and 1: the higher the cutoff, the closer the
        // output follows the input. 9000 Hz at 48000 samples a second gives about 0.69.
        double a = 1 - std::exp(-kTwoPi * fromHz / m_rate);
        for (size_t k = 0; k < count; ++k) {
            double t = static_cast<double>(k) / m_rate, u = t / length;
            if (sweeps) {
                double cutoff =
                    backHz > 0 ? (u < 0.5 ? fromHz + (toHz - fromHz) * u * 2 : toHz + (backHz - toHz) * (u - 0.5) * 2)
                               : fromHz + (toHz - fromHz) * u;
                a = 1 - std::exp(-kTwoPi * cutoff / m_rate);
            }
            double x = m_noise.Next();
            low += a * (x - low);
            double env = t < attack ? t / attack : (decay > 0 ? std::exp(-(t - attack) / decay) : 1.0);
            // Fades the last 5 ms so the noise does not stop with a click. An 8 ms burst is
            // therefore already fading from 3 ms on.
            env *= std::min(1.0, (length - t) / 0.005);
            Add(first + k, amp * env * (highPass ? x - low : low));
        }
    }

    // A swell of noise, loudest in the middle: the whoosh.
    void Swell(double start, double length, double amp, double fromHz, double toHz, double backHz) {
        size_t first = static_cast<size_t>(start * m_rate);
        size_t count = static_cast<size_t>(length * m_rate);
        double low = 0, low2 = 0;
        for (size_t k = 0; k < count; ++k) {
            double u = static_cast<double>(k) / static_cast<double>(count);
            // The cutoff reaches toHz in the middle. For 300, 3200 and 600 it is back down to 1900
            // Hz at three quarters.
            double cutoff = u < 0.5 ? fromHz + (toHz - fromHz) * u * 2 : toHz + (backHz - toHz) * (u - 0.5) * 2;
            double a = 1 - std::exp(-kTwoPi * cutoff / m_rate);
            low += a * (m_noise.Next() - low);
            // A second pass through the same low-pass cuts the highs more steeply than one would.
            low2 += a * (low - low2);
            // Squared, the half sine starts and ends at zero with no slope, so the swell needs no
            // separate fade.
            double s = std::sin(std::numbers::pi * u);
            Add(first + k, amp * s * s * low2 * 4);
        }
    }

    // Scatters short notes with start times between `from` and `to` and pitches between 2600 and
    // 5200 Hz. One may start right at `to` and sound for 85 ms more, so the track should last that
    // much longer.
    void Sparkles(double from, double to, int count, double amp) {
        for (int i = 0; i < count; ++i) {
            double u = (m_noise.Next() + 1) / 2, f = (m_noise.Next() + 1) / 2;
            Play({.start = from + (to - from) * u,
                  .length = 0.08,
                  .freq = 2600 + 2600 * f,
                  .amp = amp,
                  .attack = 0.002,
                  .decay = 0.025});
        }
    }

    std::vector<float> Finish(double peak) {
        // Remove any offset, then scale to the wanted peak.
        double mean = 0;
        // The offset has to go before the peak is measured, or the scaling would be based on
        // samples that are about to shift.
        for (float s : m_samples) mean += s;
        mean /= static_cast<double>(std::max<size_t>(1, m_samples.size()));
        float top = 0;
        for (float& s : m_samples) {
            s -= static_cast<float>(mean);
            top = std::max(top, std::fabs(s));
        }
        // A silent track stays silent instead of being divided by zero. Otherwise a mix reaching
        // 1.6 with a wanted peak of 0.45 is multiplied by about 0.28.
        if (top > 0)
            for (float& s : m_samples) s *= static_cast<float>(peak) / top;
        // A loop is left out, as a dip to silence at its ends would be heard each time round.
        if (!m_loops) {
            // Effects start and end at silence, so stopping or starting one never clicks.
            size_t edge = std::min(m_samples.size() / 2, static_cast<size_t>(0.002 * m_rate));
            // Ramps both ends at once, and the first and last samples become exactly 0. Capping
            // the edge at half the track keeps the two ramps from overlapping in a very short one.
            for (size_t i = 0; i < edge; ++i) {
                float g = static_cast<float>(i) / static_cast<float>(edge);
                m_samples[i] *= g;
                m_samples[m_samples.size() - 1 - i] *= g;
            }
        }
        return std::move(m_samples);
    }

private:
    int m_rate;
    std::vector<float> m_samples;
    bool m_loops;
    Noise m_noise;
};

// Equal temperament from A4 = 440 Hz; n = semitones from A4.
double Pitch(int n) { return 440.0 * std::pow(2.0, n / 12.0); }
// Note numbers relative to A4.
constexpr int kC4 = -9, kD4 = -7, kE4 = -5, kF4 = -4, kG4 = -2, kA4 = 0, kBb3 = -11;
// Fed to Pitch: kC6 is 15 semitones up, 440 * 2^(15/12), about 1046.5 Hz.
constexpr int kC5 = 3, kE5 = 7, kG5 = 10, kB5 = 14, kC6 = 15, kD6 = 17, kE6 = 19, kG6 = 22, kC7 = 27, kD7 = 29;

std::vector<float> Tap(int rate) {
    Track t(rate, 0.06, false);
    t.Play({.length = 0.04,
            .freq = 1500,
            .freqEnd = 700,
            .amp = 1,
            .attack = 0.001,
            .decay = 0.012,
            .partials = {{1, 1, 0}, {2, 0.25, 30}}});
    // Noise lasting 12 ms puts a hard contact on the front of the falling tone.
    t.NoiseBurst(0, 0.012, 0.5, 0.0005, 0.003, 5000, 3000);
    return t.Finish(0.45);
}

std::vector<float> Click(int rate) {
    Track t(rate, 0.06, false);
    t.Play({.length = 0.035,
            .freq = 2300,
            .freqEnd = 1700,
            .amp = 0.8,
            .attack = 0.0008,
            .decay = 0.008,
            .partials = {{1, 1, 0}, {1.5, 0.35, 20}}});
    t.Play({.length = 0.045, .freq = 640, .freqEnd = 520, .amp = 0.6, .attack = 0.001, .decay = 0.014});
    // High-passed, so only the bright part of the noise is added over the two tones.
    t.NoiseBurst(0, 0.008, 0.4, 0.0005, 0.002, 7000, 5000, 0, true);
    return t.Finish(0.55);
}

// "Not enough": two short low buzzes, the second lower, quite unlike the purchase chimes.
std::vector<float> CantAfford(int rate) {
    Track t(rate, 0.36, false);
    for (int i = 0; i < 2; ++i)
        t.Play({.start = i * 0.15,
                .length = 0.12,
                .freq = i == 0 ? 233.0 : 185.0,
                .freqEnd = i == 0 ? 220.0 : 170.0,
                .amp = 0.8,
                .attack = 0.004,
                .decay = 0.09,
                .partials = {{1, 1, 0}, {2, 0.45, 0}, {3, 0.3, 0}}});
    return t.Finish(0.5);
}

// Two bell notes a fourth apart, the second starting 20 ms before the first ends so that they run
// together.
std::vector<float> Coin(int rate) {
    Track t(rate, 0.6, false);
    t.Play({.length = 0.09, .freq = Pitch(kB5), .amp = 0.8, .attack = 0.002, .decay = 0.06, .partials = kBell});
    t.Play({.start = 0.07,
            .length = 0.5,
            .freq = Pitch(kE6),
            .amp = 1,
            .attack = 0.002,
            .decay = 0.17,
            .partials = kBell});
    return t.Finish(0.65);
}

// The pitch rises, 300 to 1150 Hz, where the tap and the click fall.
std::vector<float> Pop(int rate) {
    Track t(rate, 0.14, false);
    t.Play({.length = 0.1,
            .freq = 300,
            .freqEnd = 1150,
            .amp = 1,
            .attack = 0.002,
            .decay = 0.035,
            .partials = {{1, 1, 0}, {2, 0.2, 20}}});
    t.NoiseBurst(0, 0.01, 0.3, 0.0005, 0.003, 3000, 2000);
    return t.Finish(0.65);
}

std::vector<float> Gift(int rate) {
    Track t(rate, 0.75, false);
    const int notes[] = {kC6, kE6, kG6, kC7};
    for (int i = 0; i < 4; ++i)
        t.Play({.start = 0.06 * i,
                .length = 0.45,
                .freq = Pitch(notes[i]),
                .amp = 0.7,
                .attack = 0.002,
                .decay = 0.18,
                .partials = kBell});
    t.Sparkles(0.05, 0.5, 10, 0.18);
    return t.Finish(0.65);
}

// Finished at the lowest peak of all the recipes.
std::vector<float> PointTick(int rate) {
    Track t(rate, 0.04, false);
    t.Play({.length = 0.025, .freq = 2700, .amp = 1, .attack = 0.0005, .decay = 0.006});
    return t.Finish(0.3);
}

std::vector<float> BarFull(int rate) {
    Track t(rate, 1.0, false);
    const int notes[] = {kG5, kB5, kD6, kG6};
    for (int i = 0; i < 4; ++i)
        t.Play({.start = 0.05 * i,
                .length = 0.4,
                .freq = Pitch(notes[i]),
                .amp = 0.6,
                .attack = 0.002,
                .decay = 0.2,
                .partials = kBell});
    // Two wavering bell notes take over 50 ms after the last note of the run and hold its top G
    // with the D above.
    t.Play({.start = 0.2,
            .length = 0.75,
            .freq = Pitch(kG6),
            .amp = 0.5,
            .attack = 0.01,
            .decay = 0.35,
            .tremoloRate = 9,
            .tremoloDepth = 0.3,
            .partials = kBell});
    t.Play({.start = 0.2,
            .length = 0.75,
            .freq = Pitch(kD7),
            .amp = 0.3,
            .attack = 0.01,
            .decay = 0.3,
            .tremoloRate = 9,
            .tremoloDepth = 0.3,
            .partials = kBell});
    return t.Finish(0.65);
}

std::vector<float> NewFrayer(int rate) {
    Track t(rate, 1.5, false);
    auto horn = [&](double start, double length, int note, double amp) {
        t.Play({.start = start,
                .length = length,
                .freq = Pitch(note),
                .amp = amp,
                .attack = 0.02,
                .decay = 0.6,
                .vibratoRate = 5.5,
                .vibratoDepth = 0.004,
                .partials = kBrass});
    };
    // Three short notes with 20 ms between them, then a C major chord from 0.4 seconds, which the
    // bell and the noise below join at the same moment.
    horn(0.0, 0.11, kG4, 0.7);
    horn(0.13, 0.11, kG4, 0.7);
    horn(0.26, 0.11, kG4, 0.7);
    horn(0.40, 0.95, kC5, 0.9);
    horn(0.40, 0.95, kE5, 0.6);
    horn(0.40, 0.95, kG5, 0.55);
    t.Play({.start = 0.4,
            .length = 1.0,
            .freq = Pitch(kC6),
            .amp = 0.25,
            .attack = 0.003,
            .decay = 0.4,
            .partials = kBell});
    t.NoiseBurst(0.4, 0.9, 0.35, 0.002, 0.25, 9000, 6000, 0, true);
    return t.Finish(0.7);
}

std::vector<float> StarPower(int rate) {
    Track t(rate, 1.1, false);
    // Each voice rises by the same factor, 480 to 1600 Hz for ratio 1 and 1440 to 4800 Hz for
    // ratio 3, so the intervals between them hold throughout the sweep. Higher voices are quieter
    // in proportion.
    for (double ratio : {1.0, 1.5, 2.0, 2.5, 3.0})
        t.Play({.length = 0.95,
                .freq = 480 * ratio,
                .freqEnd = 2400 * ratio / 1.5,
                .amp = 0.5 / ratio,
                .attack = 0.12,
                .decay = 0.45,
                .tremoloRate = 14,
                .tremoloDepth = 0.5});
    t.Sparkles(0.2, 1.0, 14, 0.22);
    return t.Finish(0.6);
}

std::vector<float> RankUp(int rate) {
    Track t(rate, 1.4, false);
    // The three notes enter 70 ms apart and keep sounding, so they pile up into a chord before the
    // high C arrives at 0.28.
    const int triad[] = {kC5, kE5, kG5};
    for (int i = 0; i < 3; ++i)
        t.Play({.start = 0.07 * i,
                .length = 1.0,
                .freq = Pitch(triad[i]),
                .amp = 0.7,
                .attack = 0.015,
                .decay = 0.5,
                .vibratoRate = 5,
                .vibratoDepth = 0.003,
                .partials = kBrass});
    t.Play({.start = 0.28,
            .length = 1.0,
            .freq = Pitch(kC6),
            .amp = 0.8,
            .attack = 0.01,
            .decay = 0.45,
            .vibratoRate = 5,
            .vibratoDepth = 0.004,
            .partials = kBrass});
    t.Play({.start = 0.28,
            .length = 1.0,
            .freq = Pitch(kC7),
            .amp = 0.2,
            .attack = 0.003,
            .decay = 0.35,
            .partials = kBell});
    return t.Finish(0.7);
}

std::vector<float> Whoosh(int rate) {
    Track t(rate, 0.45, false);
    t.Swell(0, 0.45, 1, 300, 3200, 600);
    return t.Finish(0.5);
}

// The bell notes overlap into a chord. The longest end at about 1.67 seconds, inside the 1.8 of
// the track, so none is cut off.
std::vector<float> Logo(int rate) {
    Track t(rate, 1.8, false);
    t.Play({.length = 0.9, .freq = Pitch(kG5), .amp = 0.8, .attack = 0.003, .decay = 0.45, .partials = kBell});
    t.Play({.start = 0.18,
            .length = 1.2,
            .freq = Pitch(kC6),
            .amp = 0.9,
            .attack = 0.003,
            .decay = 0.6,
            .partials = kBell});
    t.Play({.start = 0.36,
            .length = 1.3,
            .freq = Pitch(kE6),
            .amp = 0.45,
            .attack = 0.003,
            .decay = 0.7,
            .partials = kBell});
    t.Play({.start = 0.36,
            .length = 1.3,
            .freq = Pitch(kG6),
            .amp = 0.35,
            .attack = 0.003,
            .decay = 0.7,
            .partials = kBell});
    t.Play({.start = 0.5,
            .length = 1.0,
            .freq = Pitch(kC7),
            .amp = 0.2,
            .attack = 0.003,
            .decay = 0.4,
            .partials = kBell});
    return t.Finish(0.65);
}

std::vector<float> BoxOpen(int rate) {
    Track t(rate, 0.8, false);
    // A low thump falling from 140 to 45 Hz, under the noise and the bells.
    t.Play({.length = 0.25, .freq = 140, .freqEnd = 45, .amp = 1, .attack = 0.002, .decay = 0.08});
    // As the high-pass cutoff falls from 8000 to 2500 Hz, more of the lower noise comes through.
    t.NoiseBurst(0.02, 0.4, 0.6, 0.003, 0.11, 8000, 2500, 0, true);
    const int notes[] = {kC7, kE6, kG6};
    for (int i = 0; i < 3; ++i)
        t.Play({.start = 0.08 + 0.05 * i,
                .length = 0.35,
                .freq = Pitch(notes[i]),
                .amp = 0.3,
                .attack = 0.002,
                .decay = 0.12,
                .partials = kBell});
    t.Sparkles(0.1, 0.5, 8, 0.15);
    return t.Finish(0.75);
}

// What Render gives for a name without a recipe.
std::vector<float> Blip(int rate) {
    Track t(rate, 0.09, false);
    t.Play({.length = 0.07, .freq = 880, .amp = 1, .attack = 0.003, .decay = 0.03});
    return t.Finish(0.35);
}

// Four bars at 96 beats a minute in F major: F, Dm, Bb, C. Soft pads hold the chords, plucks walk
// up and down them in eighths, a round bass marks beats one and three, and a faint shaker keeps
// time. Every note that rings past the end is folded back to the start by the looping track.
std::vector<float> Music(int rate) {
    constexpr double kBeat = 60.0 / 96;
    constexpr int kBars = 4;
    // Sixteen beats of 0.625 seconds make exactly 10 seconds. The length has to stay a whole
    // number of bars, or the notes folded back to the start would fall off the beat.
    Track t(rate, kBars * 4 * kBeat, true);
    const int chords[kBars][3] = {{kF4, kA4, kC5}, {kD4, kF4, kA4}, {kBb3, kD4, kF4}, {kC4, kE4, kG4}};
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int bar = 0; bar < kBars; ++bar) {
        double barStart = bar * 4 * kBeat;
        // Held at full level with no decay. The 0.9 second release runs on under the next chord's
        // 0.6 second attack, so the chords cross-fade, the last one into the first.
        for (int tone : chords[bar])
            t.Play({.start = barStart,
                    .length = 4 * kBeat,
                    .freq = Pitch(tone),
                    .amp = 0.085,
                    .attack = 0.6,
                    .decay = 0,
                    .tremoloRate = 0.5,
                    .tremoloDepth = 0.15,
                    .partials = kPad,
                    .release = 0.9});
        for (int step = 0; step < 8; ++step) {
            // An octave above the pad: in the first bar, step 1 picks A4 and plays A5, 880 Hz.
            int tone = chords[bar][pattern[step]] + 12;
            // The last two eighths become A5 and C6, both notes of the F chord the loop starts
            // again on.
            if (bar == kBars - 1 && step >= 6) tone = chords[bar][2] + 12 + (step == 6 ? 2 : 5);  // lead back to F
            // An eighth is 0.3125 seconds and a pluck 0.5, so neighbours overlap. Steps on the
            // beat are a little louder than those between.
            t.Play({.start = barStart + step * kBeat / 2,
                    .length = 0.5,
                    .freq = Pitch(tone),
                    .amp = step % 2 == 0 ? 0.2 : 0.15,
                    .attack = 0.003,
                    .decay = 0.16,
                    .partials = kPluck});
        }
        // The chord's first note an octave down, on beats one and three: for F that is about 175
        // Hz.
        for (int beat : {0, 2})
            t.Play({.start = barStart + beat * kBeat,
                    .length = 2 * kBeat,
                    .freq = Pitch(chords[bar][0] - 12),
                    .amp = 0.32,
                    .attack = 0.012,
                    .decay = 0.35,
                    .partials = {{1, 1, 0}, {2, 0.25, 3}}});
        // Odd eighths only, so the shaker falls between the beats.
        for (int eighth = 1; eighth < 8; eighth += 2)
            t.NoiseBurst(barStart + eighth * kBeat / 2, 0.08, 0.05, 0.003, 0.02, 9000, 9000, 0, true);
    }
    return t.Finish(0.42);
}

using Recipe = std::vector<float> (*)(int);

// Adding a clip takes one entry here, which Render, Names and Known all read. The transparent
// comparison lets a string_view be looked up without building a string.
const std::map<std::string, Recipe, std::less<>>& Recipes() {
    static const std::map<std::string, Recipe, std::less<>> recipes{
        {"Tap", Tap},         {"Click", Click},         {"Coin", Coin},
        {"Pop", Pop},         {"Gift", Gift},           {"PointTick", PointTick},
        {"BarFull", BarFull}, {"NewFrayer", NewFrayer}, {"StarPower", StarPower},
        {"RankUp", RankUp},   {"Whoosh", Whoosh},       {"Logo", Logo},
        {"BoxOpen", BoxOpen}, {"Music", Music},         {"CantAfford", CantAfford},
    };
    return recipes;
}

}  // namespace

// Renders afresh on each call and keeps nothing, so a caller that plays a clip often should hold
// on to the samples.
std::vector<float> Synth::Render(std::string_view clip) const {
    auto it = Recipes().find(clip);
    return it == Recipes().end() ? Blip(m_rate) : it->second(m_rate);
}

// In the map's sorted order, built on the first call. The list leaves out the fallback blip, which
// has no name.
const std::vector<std::string>& Synth::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (auto& [name, recipe] : Recipes()) out.push_back(name);
        return out;
    }();
    return names;
}

// Tells a clip with its own recipe from one that Render would answer with the blip.
bool Synth::Known(std::string_view clip) { return Recipes().contains(clip); }

}  // namespace platform::core
