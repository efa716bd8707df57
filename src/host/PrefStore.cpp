/*
 * Holds typed values by key in memory and hands changes to a backend in batches. A write that
 * alters something marks its entry dirty and starts a wait; Tick flushes once the wait is over,
 * and Flush or Sync can be called sooner. Entries are never removed from the map, only marked
 * absent, because handles and the dirty list point straight at them. Backend exceptions are caught
 * and logged, and changes the backend refused stay pending for a later flush.
 */
#include "host/PrefStore.h"

#include <chrono>
#include <exception>

#include "host/Log.h"

namespace host {

namespace {

// ReadString returns a reference, so a missing key needs an object that outlives the call.
const std::string kEmptyString;

}  // namespace

// The steady clock does not jump when the system time is set; its zero point is arbitrary, so only
// differences between two results mean anything.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

PrefStore::PrefStore(StoreBackend* backend, Log* log) : m_backend(backend), m_log(log) {
    if (!m_backend) return;
    std::vector<std::pair<std::string, StoreValue>> saved;
    try {
        saved = m_backend->LoadAll();
    } catch (const std::exception& e) {
        // The game still starts; it just starts from nothing.
        if (m_log) m_log->Write(std::string("store: could not load the saved progress: ") + e.what());
    }
    m_entries.reserve(saved.size());
    // Loaded entries start clean, so the first flush does not write them back. If a key was loaded
    // twice the last one wins, which is why the count below is taken from the map and not from
    // `saved`.
    for (auto& [key, value] : saved) m_entries.insert_or_assign(std::move(key), Slot{std::move(value), false});
    m_present = m_entries.size();
}

// Null for an unknown key and for an entry that is there but absent. While a trace is on, keys
// that turn out to be missing are recorded too.
const StoreValue* PrefStore::Find(std::string_view key) const {
    if (m_trace) [[unlikely]]
        m_trace->emplace_back(key);
    auto it = m_entries.find(key);
    return it == m_entries.end() || !it->second.present ? nullptr : &it->second.value;
}

// Needs a trace to be on: m_trace is used without a check.
void PrefStore::TraceRead(Handle key) const { m_trace->emplace_back(key.m_entry->first); }

// An unknown key gets an absent entry, so the handle works before the first write. That entry is
// neither counted in m_present nor marked as a change.
PrefStore::Handle PrefStore::Resolve(std::string_view key) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        it = m_entries.try_emplace(std::string(key)).first;
        it->second.present = false;
    }
    return Handle(&*it);
}

const std::string& PrefStore::ReadString(Handle key) const {
    const StoreValue* value = Find(key);
    return value && value->type == StoreValue::Type::String ? value->s : kEmptyString;
}

// Returns true when the entry was absent. The setters then store even a value equal to the fresh
// default, so writing 0 to an erased key still reaches the save.
bool PrefStore::Revive(Map::value_type& entry) {
    if (entry.second.present) return false;
    entry.second.present = true;
    entry.second.value = StoreValue{};
    ++m_present;
    return true;
}

// No conversion between types: a key holding the float 3.0 reads as 0 here, just as a missing one
// does.
int32_t PrefStore::ReadInt(std::string_view key) const {
    const StoreValue* value = Find(key);
    return value && value->type == StoreValue::Type::Int ? value->i : 0;
}

float PrefStore::ReadFloat(std::string_view key) const {
    const StoreValue* value = Find(key);
    return value && value->type == StoreValue::Type::Float ? value->f : 0.0f;
}

const std::string& PrefStore::ReadString(std::string_view key) const {
    const StoreValue* value = Find(key);
    return value && value->type == StoreValue::Type::String ? value->s : kEmptyString;
}

bool PrefStore::Contains(std::string_view key) const { return Find(key) != nullptr; }

std::pair<PrefStore::Map::value_type*, bool> PrefStore::Entry(std::string_view key) {
    if (auto it = m_entries.find(key); it != m_entries.end()) return {&*it, Revive(*it)};
    ++m_present;
    return {&*m_entries.try_emplace(std::string(key)).first, true};
}

void PrefStore::WriteInt(std::string_view key, int32_t v) {
    auto [entry, created] = Entry(key);
    SetInt(*entry, created, v);
}

// Writing the value already held changes nothing, neither the version nor the pending wait. The
// unused members are reset so that nothing of the former type lingers.
void PrefStore::SetInt(Map::value_type& entry, bool created, int32_t v) {
    StoreValue& value = entry.second.value;
    if (!created && value.type == StoreValue::Type::Int && value.i == v) return;
    value.type = StoreValue::Type::Int;
    value.i = v;
    value.f = 0.0f;
    value.s.clear();
    MarkDirty(entry);
}

void PrefStore::WriteFloat(std::string_view key, float v) {
    auto [entry, created] = Entry(key);
    SetFloat(*entry, created, v);
}

void PrefStore::SetFloat(Map::value_type& entry, bool created, float v) {
    StoreValue& value = entry.second.value;
    // Compared by bits and not with ==, so storing the same NaN again is no change, while going
    // from 0.0 to -0.0 is one.
    if (!created && value.type == StoreValue::Type::Float && FloatBits(value.f) == FloatBits(v)) {
        return;
    }
    value.type = StoreValue::Type::Float;
    value.i = 0;
    value.f = v;
    value.s.clear();
    MarkDirty(entry);
}

void PrefStore::Write(std::string_view key, const StoreValue& value) {
    switch (value.type) {
    case StoreValue::Type::Int:
        return WriteInt(key, value.i);
    case StoreValue::Type::Float:
        return WriteFloat(key, value.f);
    case StoreValue::Type::String:
        return WriteString(key, value.s);
    }
}

void PrefStore::WriteString(std::string_view key, std::string_view v) {
    auto [entry, created] = Entry(key);
    StoreValue& value = entry->second.value;
    if (!created && value.type == StoreValue::Type::String && value.s == v) return;
    value.type = StoreValue::Type::String;
    value.i = 0;
    value.f = 0.0f;
    value.s.assign(v);
    MarkDirty(*entry);
}

void PrefStore::Erase(std::string_view key) {
    auto it = m_entries.find(key);
    if (it == m_entries.end() || !it->second.present) return;
    // The dirty list may name only present entries, since Flush writes the value of each one it
    // finds there.
    if (it->second.dirty) std::erase(m_dirty, &*it);
    it->second = Slot{StoreValue{}, false, false};
    --m_present;
    m_erased.push_back(it->first);
    ++m_version;
    NoteChange();
}

void PrefStore::EraseAll() {
    // Every slot stays, absent, for the handles that point at it.
    for (auto& entry : m_entries) entry.second = Slot{StoreValue{}, false, false};
    m_present = 0;
    ++m_version;
    // The single erase-all flag covers everything pending so far. Writes made after it still
    // arrive: EraseAll followed by WriteInt("a", 5) gives a batch that clears first and then sets
    // "a" to 5.
    m_dirty.clear();
    m_erased.clear();
    m_eraseAll = true;
    NoteChange();
}

void PrefStore::MarkDirty(Map::value_type& entry) {
    // The flag keeps an entry in the list once, however often it is written before the flush; the
    // batch takes the value it holds by then.
    if (!entry.second.dirty) {
        entry.second.dirty = true;
        m_dirty.push_back(&entry);
    }
    ++m_version;
    NoteChange();
}

void PrefStore::NoteChange() {
    // The frame that made the first change is when the second before a flush starts; before
    // the first Tick there is no clock yet, and that Tick starts it. A clock of our own tells
    // the moment itself.
    if (!m_pendingSince) m_pendingSince = m_clock ? std::optional<double>(m_clock()) : m_lastTick;
}

bool PrefStore::HasPendingChanges() const { return m_eraseAll || !m_dirty.empty() || !m_erased.empty(); }

void PrefStore::Tick(double nowSeconds) {
    if (m_clock) nowSeconds = m_clock();
    // How long until the next Tick, guessed from the last frame; only on a clock of our own, since
    // a driver's frames take no time at all.
    const double nextFrame = m_clock && m_lastTick ? std::max(0.0, nowSeconds - *m_lastTick) : 0.0;
    // Set after the frame length was taken from the old value, and before Flush, which restarts
    // the wait from it when the backend fails.
    m_lastTick = nowSeconds;
    if (!HasPendingChanges()) {
        m_pendingSince.reset();
        return;
    }
    // A clock that went backwards (a new session's time base) restarts the wait.
    if (!m_pendingSince || nowSeconds < *m_pendingSince) m_pendingSince = nowSeconds;
    const double waited = nowSeconds - *m_pendingSince;
    // Flushes a frame early when the next Tick would come too late. With a delay of one second,
    // 0.9 s waited and frames of 0.2 s, 1.1 exceeds the limit and the flush happens now.
    if (waited >= kFlushDelaySeconds || (nextFrame > 0 && waited + nextFrame > kFlushDelaySeconds)) Flush();
}

// Without a backend the pending marks are simply cleared and the values live on in memory.
void PrefStore::Flush() {
    if (!HasPendingChanges()) return;
    if (m_backend) {
        StoreBatch batch;
        batch.eraseAllFirst = m_eraseAll;
        batch.changes.reserve(m_erased.size() + m_dirty.size());
        for (const std::string& key : m_erased) {
            // Written again after the erase: the new value says it all.
            auto it = m_entries.find(key);
            if (it == m_entries.end() || !it->second.present) batch.changes.push_back({key, std::nullopt});
        }
        for (const Map::value_type* entry : m_dirty) batch.changes.push_back({entry->first, entry->second.value});
        try {
            // The batch holds copies, so a failed write loses nothing and the next attempt builds
            // it anew from the marks, which are cleared only after success.
            m_backend->Write(std::move(batch));
        } catch (const std::exception& e) {
            // Keep every change pending and try again a second later.
            if (m_log && !m_backendFailing) {
                m_log->Write(std::string("store: handing changes to the save failed, keeping them in memory: ") +
                             e.what());
            }
            m_backendFailing = true;
            m_pendingSince = m_lastTick;
            return;
        }
        // One message when a run of failures begins and one when it ends, not one for each retry.
        if (m_backendFailing && m_log) m_log->Write("store: the save accepts changes again");
        m_backendFailing = false;
    }
    for (Map::value_type* entry : m_dirty) entry->second.dirty = false;
    m_dirty.clear();
    m_erased.clear();
    m_eraseAll = false;
    m_pendingSince.reset();
}

// Flushes first so that the backend's Sync covers the latest changes. If that flush failed, Sync
// still runs for what was handed over earlier, and the rest stays pending.
void PrefStore::Sync() {
    Flush();
    if (!m_backend) return;
    try {
        m_backend->Sync();
    } catch (const std::exception& e) {
        if (m_log) m_log->Write(std::string("store: making the save durable failed: ") + e.what());
    }
}

}  // namespace host
