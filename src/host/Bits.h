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

// An address as a number, for snapshots compared byte for byte.
inline uint64_t AddressBits(const void* p) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)); }

inline float FloatFromBits(uint32_t bits) {
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

}  // namespace host
