#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

// FNV-1a, 64 bits: the one hash of bytes that the fingerprints of frames and drawing calls and the
// saved rows' seals are made with (a seal is stored, so its bytes and order never change).
struct Fnv1a {
    uint64_t value = 0xcbf29ce484222325ull;
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 0x100000001b3ull;
    }
    // The bytes of a plain value as it lies in memory.
    template <class T>
    void Add(const T& v) {
        Bytes(&v, sizeof v);
    }
};

}  // namespace host
