#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace host {

// FNV-1a, 64 bits: the one hash of bytes that the fingerprints of frames and drawing calls and the
// saved rows' seals are made with (a seal is stored, so its bytes and order never change).
struct Fnv1a {
    uint64_t value = 0xcbf29ce484222325ull;
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 0x100000001b3ull;
    }
    // Four bytes a step, for long runs (a call's vertices): not FNV-1a's bytes, so never for a seal.
    void Words(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        size_t i = 0;
        for (; i + 4 <= size; i += 4) {
            uint32_t word = 0;
            std::memcpy(&word, p + i, 4);
            value = (value ^ word) * 0x100000001b3ull;
        }
        Bytes(p + i, size - i);
    }
    // The bytes of a plain value as it lies in memory.
    template <class T>
    void Add(const T& v) {
        Bytes(&v, sizeof v);
    }
};

}  // namespace host
