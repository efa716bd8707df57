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

#include "host/Key.h"
#include "host/StoreBackend.h"

namespace host {

class Log;

// The player's whole progress as key -> value, served from memory. Keys are case-sensitive
// UTF-8; each holds an int, a float or a string. Reading an absent key, or one stored with
// another type, gives 0, 0.0f or "". Reads never allocate, so callers compose keys with
// host::Key. Changes reach the backend in batches: Tick flushes about a second after the
// first unflushed change, Sync makes everything durable (pause, exit).
// Frame thread only.
class PrefStore {
public:
    static constexpr double kFlushDelaySeconds = 1.0;

    explicit PrefStore(StoreBackend* backend = nullptr, Log* log = nullptr);
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int32_t ReadInt(std::string_view key) const;
    float ReadFloat(std::string_view key) const;
    // Valid until the key is next written or erased.
    const std::string& ReadString(std::string_view key) const;

    void WriteInt(std::string_view key, int32_t v);
    void WriteFloat(std::string_view key, float v);
    void WriteString(std::string_view key, std::string_view v);

    bool Contains(std::string_view key) const;
    void Erase(std::string_view key);
    void EraseAll();

    void Tick(double nowSeconds);
    void Flush();
    void Sync();

    bool HasPendingChanges() const;
    // Benchmarks only: every key read from now on is appended to `sink` (nullptr stops it), so a
    // frame's reads can be replayed against a plain map.
    void TraceReads(std::vector<std::string>* sink) { m_trace = sink; }
    size_t Size() const { return m_entries.size(); }

    // Every key in byte order, as f(const std::string& key, const StoreValue& value).
    template <class F>
    void ForEach(F&& f) const {
        std::vector<const Map::value_type*> sorted;
        sorted.reserve(m_entries.size());
        for (const auto& entry : m_entries) sorted.push_back(&entry);
        std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
        for (const auto* entry : sorted) f(entry->first, entry->second.value);
    }

private:
    struct Slot {
        StoreValue value;
        bool dirty = false;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

    const StoreValue* Find(std::string_view key) const;
    // The entry for a key, created empty if new; second = whether it was created.
    std::pair<Map::value_type*, bool> Entry(std::string_view key);
    void MarkDirty(Map::value_type& entry);
    void NoteChange();

    StoreBackend* m_backend;
    Log* m_log;
    Map m_entries;
    // Nodes of an unordered_map keep their address, so the dirty list can point at them.
    std::vector<Map::value_type*> m_dirty;
    std::vector<std::string> m_erased;
    bool m_eraseAll = false;
    std::optional<double> m_lastTick;
    std::optional<double> m_pendingSince;
    bool m_backendFailing = false;
    std::vector<std::string>* m_trace = nullptr;
};

}  // namespace host
