#include "host/Random.h"

#include <algorithm>
#include <utility>

namespace host {

namespace {

constexpr uint64_t kValueSteps = uint64_t{1} << 24;  // a float's mantissa: every step is exact

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
    // splitmix64 never yields four zero words, which would stall xoshiro.
    for (uint64_t& word : m_state) word = SplitMix64(seed);
}

uint64_t Random::Next() {
    uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

uint64_t Random::Below(uint64_t bound) {
    uint64_t count = bound + 1;
    // Draws under 2^64 mod count would favour the low values; the rest split into whole copies.
    uint64_t threshold = (0 - count) % count;
    uint64_t x;
    do x = Next();
    while (x < threshold);
    return x % count;
}

int Random::Range(int minInclusive, int maxInclusive) {
    if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
    int64_t low = minInclusive;
    uint64_t span = static_cast<uint64_t>(int64_t{maxInclusive} - low);
    return static_cast<int>(low + static_cast<int64_t>(Below(span)));
}

float Random::Value() { return static_cast<float>(Below(kValueSteps)) / static_cast<float>(kValueSteps); }

float Random::Range(float minInclusive, float maxInclusive) {
    if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
    float t = Value();
    if (t == 1.0f) return maxInclusive;
    double low = minInclusive;
    double value = low + (static_cast<double>(maxInclusive) - low) * static_cast<double>(t);
    // Rounding to float may step just past the top.
    return std::min(static_cast<float>(value), maxInclusive);
}

}  // namespace host
