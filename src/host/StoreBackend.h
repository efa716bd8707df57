#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "host/Bits.h"

namespace host {

// One saved value. Only the member named by `type` means anything; the others stay zero/empty.
struct StoreValue {
    enum class Type : uint8_t { Int, Float, String };

    Type type = Type::Int;
    int32_t i = 0;
    float f = 0.0f;
    std::string s;

    static StoreValue Int(int32_t v) { return {Type::Int, v, 0.0f, {}}; }
    static StoreValue Float(float v) { return {Type::Float, 0, v, {}}; }
    static StoreValue String(std::string_view v) { return {Type::String, 0, 0.0f, std::string(v)}; }

    // Floats compare by bit pattern: a saved NaN or -0.0f must come back as the same value.
    friend bool operator==(const StoreValue& a, const StoreValue& b) {
        if (a.type != b.type) return false;
        switch (a.type) {
        case Type::Int:
            return a.i == b.i;
        case Type::Float:
            return FloatBits(a.f) == FloatBits(b.f);
        case Type::String:
            return a.s == b.s;
        }
        return false;
    }
};

struct StoreChange {
    std::string key;
    std::optional<StoreValue> value;  // nullopt = key erased
};

// Everything that changed since the previous batch. Applied in order: the erase-all first,
// then each change; a backend applies a batch whole or not at all.
struct StoreBatch {
    bool eraseAllFirst = false;
    std::vector<StoreChange> changes;
};

// Where the store's contents live between runs.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    // Everything saved, once at start.
    virtual std::vector<std::pair<std::string, StoreValue>> LoadAll() = 0;
    // Called on the frame thread: must hand the work off rather than block on the disk.
    virtual void Write(StoreBatch batch) = 0;
    // Returns once every batch handed over so far is written and durable.
    virtual void Sync() {}
};

}  // namespace host
