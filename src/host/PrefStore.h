#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/Bits.h"
#include "host/Key.h"
#include "host/StoreBackend.h"

namespace host {

class Log;

// The monotonic clock, in seconds, for PrefStore::UseClock.
double SteadySeconds();

// The player's whole progress as key -> value, served from memory. Keys are case-sensitive
// UTF-8; each holds an int, a float or a string. Reading an absent key, or one stored with
// another type, gives 0, 0.0f or "". Reads never allocate, so callers compose keys with
// host::Key. Changes reach the backend in batches: Tick flushes half a second after the first
// unflushed change, so a crash or a kill loses at most the last second of play (the delay and
// the writer's commit); Sync makes everything durable (pause, exit). A batch holds whole frames:
// Tick is the only place a batch is cut while the game runs.
//
// The half second is counted on the times Tick is given (the game's clock, which a driver runs
// as fast as it likes) unless the platform gives the store a clock of its own with UseClock: the
// game's clock stops short in a slow frame, and a kill would cost seconds. On that clock Tick
// also flushes when the next frame would come too late, judged by the last one, so at a few
// frames a second nothing waits longer than one frame or the half second, whichever is longer.
//
// A key read every frame is best resolved once to a Handle: its reads and writes skip hashing and
// comparing the key, and it stays valid for the store's life, whatever is written or erased.
// Frame thread only.
class PrefStore {
public:
    static constexpr double kFlushDelaySeconds = 0.5;

    explicit PrefStore(StoreBackend* backend = nullptr, Log* log = nullptr);
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    class Handle;

    int32_t ReadInt(std::string_view key) const;
    float ReadFloat(std::string_view key) const;
    // Valid until the key is next written or erased.
    const std::string& ReadString(std::string_view key) const;

    void WriteInt(std::string_view key, int32_t v);
    void WriteFloat(std::string_view key, float v);
    void WriteString(std::string_view key, std::string_view v);
    // A value as it was read from a save (import, history): written with its own type.
    void Write(std::string_view key, const StoreValue& value);

    bool Contains(std::string_view key) const;
    void Erase(std::string_view key);
    void EraseAll();

    // The key's handle; the first call for a key allocates, once. A default Handle reads as an
    // absent key and ignores writes.
    Handle Resolve(std::string_view key);
    int32_t ReadInt(Handle key) const;
    float ReadFloat(Handle key) const;
    const std::string& ReadString(Handle key) const;
    void WriteInt(Handle key, int32_t v);
    void WriteFloat(Handle key, float v);
    bool Contains(Handle key) const;

    // Changes whenever any value is written with something new or erased: a caller that derives
    // something from many keys can skip the work while it stays the same.
    uint64_t Version() const { return m_version; }

    // Seconds on a clock that never goes back; the store reads it at a change and at every Tick.
    using Clock = double (*)();
    void UseClock(Clock clock) { m_clock = clock; }
    // `nowSeconds` is the game's clock; with a clock of the store's own, it is not used.
    void Tick(double nowSeconds);
    void Flush();
    void Sync();

    bool HasPendingChanges() const;
    // Benchmarks only: every key read from now on is appended to `sink` (nullptr stops it), so a
    // frame's reads can be replayed against a plain map.
    void TraceReads(std::vector<std::string>* sink) { m_trace = sink; }
    size_t Size() const { return m_present; }

    // Every key in byte order, as f(const std::string& key, const StoreValue& value).
    template <class F>
    void ForEach(F&& f) const {
        std::vector<const Map::value_type*> sorted;
        sorted.reserve(m_present);
        for (const auto& entry : m_entries)
            if (entry.second.present) sorted.push_back(&entry);
        std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
        for (const auto* entry : sorted) f(entry->first, entry->second.value);
    }

private:
    // An erased key keeps its slot, marked absent, so handles to it stay valid.
    struct Slot {
        StoreValue value;
        bool dirty = false;
        bool present = true;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

    const StoreValue* Find(std::string_view key) const;
    const StoreValue* Find(Handle key) const;
    void TraceRead(Handle key) const;
    // The entry for a key, created empty if new; second = whether it was absent.
    std::pair<Map::value_type*, bool> Entry(std::string_view key);
    // Makes an absent entry present (empty); whether it was absent.
    bool Revive(Map::value_type& entry);
    void SetInt(Map::value_type& entry, bool created, int32_t v);
    void SetFloat(Map::value_type& entry, bool created, float v);
    void MarkDirty(Map::value_type& entry);
    void NoteChange();

    StoreBackend* m_backend;
    Log* m_log;
    Map m_entries;
    size_t m_present = 0;
    uint64_t m_version = 0;
    // Nodes of an unordered_map keep their address, so the dirty list can point at them.
    std::vector<Map::value_type*> m_dirty;
    std::vector<std::string> m_erased;
    bool m_eraseAll = false;
    Clock m_clock = nullptr;
    std::optional<double> m_lastTick;
    std::optional<double> m_pendingSince;
    bool m_backendFailing = false;
    std::vector<std::string>* m_trace = nullptr;
};

class PrefStore::Handle {
public:
    Handle() = default;
    bool operator==(const Handle&) const = default;

private:
    friend class PrefStore;
    explicit Handle(PrefStore::Map::value_type* entry) : m_entry(entry) {}
    PrefStore::Map::value_type* m_entry = nullptr;
};

// A handle's reads, and a write of the value it already holds, are inline: the game does hundreds a
// frame.
inline const StoreValue* PrefStore::Find(Handle key) const {
    if (!key.m_entry) return nullptr;
    if (m_trace) [[unlikely]]
        TraceRead(key);
    return key.m_entry->second.present ? &key.m_entry->second.value : nullptr;
}

inline int32_t PrefStore::ReadInt(Handle key) const {
    const StoreValue* value = Find(key);
    return value && value->type == StoreValue::Type::Int ? value->i : 0;
}

inline float PrefStore::ReadFloat(Handle key) const {
    const StoreValue* value = Find(key);
    return value && value->type == StoreValue::Type::Float ? value->f : 0.0f;
}

inline bool PrefStore::Contains(Handle key) const { return key.m_entry && key.m_entry->second.present; }

inline void PrefStore::WriteInt(Handle key, int32_t v) {
    if (!key.m_entry) return;
    const Slot& slot = key.m_entry->second;
    if (slot.present && slot.value.type == StoreValue::Type::Int && slot.value.i == v) return;
    SetInt(*key.m_entry, Revive(*key.m_entry), v);
}

inline void PrefStore::WriteFloat(Handle key, float v) {
    if (!key.m_entry) return;
    const Slot& slot = key.m_entry->second;
    if (slot.present && slot.value.type == StoreValue::Type::Float && FloatBits(slot.value.f) == FloatBits(v)) return;
    SetFloat(*key.m_entry, Revive(*key.m_entry), v);
}

// A key a controller reads every frame, resolved on first use (and again for another store or
// another key), so each read is an array read. It holds its own text, so a composed key is named
// once and kept:
//   host::StoreKey m_gems{"RealGems"};   ...   store.ReadFloat(m_gems.In(store))
//   m_activate.Name(CharacterKey(tier, number, "Activate"));   // when the character changes
class StoreKey {
public:
    StoreKey() = default;
    explicit StoreKey(std::string_view key) : m_key(key) {}
    // Names the key; another than the one named is resolved again at the next In.
    StoreKey& Name(std::string_view key) {
        if (key != m_key) {
            m_key.assign(key);
            m_store = nullptr;
        }
        return *this;
    }
    const std::string& Text() const { return m_key; }
    PrefStore::Handle In(PrefStore& store) {
        if (m_store != &store) [[unlikely]] {
            m_handle = store.Resolve(m_key);
            m_store = &store;
        }
        return m_handle;
    }

private:
    std::string m_key;
    const PrefStore* m_store = nullptr;
    PrefStore::Handle m_handle;
};

}  // namespace host
