#pragma once

#include <cstdint>

namespace host {

// The game's dice. xoshiro256** seeded through splitmix64 with its own range reduction, so one seed
// gives the same draws with every compiler and standard library. Bounds given the wrong way round
// are swapped.
class Random {
public:
    explicit Random(uint64_t seed);

    void Seed(uint64_t seed);
    // Both ends included, every value equally likely.
    int Range(int minInclusive, int maxInclusive);
    // Both ends included and reachable.
    float Range(float minInclusive, float maxInclusive);
    // [0, 1], both ends included, in steps of 2^-24.
    float Value();

private:
    uint64_t Next();
    // Uniform in [0, bound], unbiased; bound may be as large as 2^32.
    uint64_t Below(uint64_t bound);

    uint64_t m_state[4] = {};
};

}  // namespace host
