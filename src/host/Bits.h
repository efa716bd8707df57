#pragma once

#include <cstdint>
#include <cstring>

namespace host {

// A float's bit pattern, so a saved NaN or -0.0f compares and travels as exactly itself. Spelled
// with memcpy: not every standard library the game is built with has std::bit_cast yet.
inline uint32_t FloatBits(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

inline float FloatFromBits(uint32_t bits) {
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

}  // namespace host
