#include "platform/web/BrowserStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "host/Log.h"

namespace platform::web {

namespace {

constexpr int kMaxAsideTries = 1000;

}  // namespace

BrowserStore::BrowserStore(TextStorage& storage, host::Log* log, std::string key, Backups backups)
    : m_storage(storage), m_log(log), m_key(std::move(key)), m_backups(std::move(backups)) {}

std::string BrowserStore::BackupKey(int n) const { return m_key + ".backup-" + std::to_string(n); }

std::string BrowserStore::BackupText(double madeAt, std::string_view save) {
    std::string text(kBackupHeader);
    text += std::to_string(std::llround(madeAt * 1000));
    text += '\n';
    text += save;
    return text;
}

std::optional<BrowserStore::Backup> BrowserStore::ReadBackup(std::string_view entry) {
    if (!entry.starts_with(kBackupHeader)) return std::nullopt;
    entry.remove_prefix(kBackupHeader.size());
    size_t end = entry.find('\n');
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    int64_t ms = 0;
    auto res = std::from_chars(entry.data(), entry.data() + end, ms);
    if (res.ec != std::errc() || res.ptr != entry.data() + end) return std::nullopt;
    return Backup{static_cast<double>(ms) / 1000, std::string(entry.substr(end + 1))};
}

std::vector<BrowserStore::Slot> BrowserStore::ScanBackups() {
    std::vector<Slot> slots;
    for (int n = 1; n <= m_backups.count; ++n) {
        bool failed = false;
        std::optional<std::string> entry = m_storage.Read(BackupKey(n), failed);
        slots.push_back({entry.has_value() || failed, entry && !failed ? ReadBackup(*entry) : std::nullopt});
    }
    return slots;
}

int BrowserStore::SlotToGo(const std::vector<Slot>& slots, bool emptyFirst) {
    for (int pass = emptyFirst ? 0 : 1; pass < 2; ++pass) {
        for (size_t i = 0; i < slots.size(); ++i) {
            const bool empty = !slots[i].taken, foreign = slots[i].taken && !slots[i].backup;
            if (pass == 0 ? empty : foreign) return static_cast<int>(i) + 1;
        }
    }
    int oldest = 0;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].backup && (oldest == 0 || slots[i].backup->madeAt < slots[oldest - 1].backup->madeAt))
            oldest = static_cast<int>(i) + 1;
    return oldest;
}

std::optional<std::string> BrowserStore::Restore(std::vector<std::pair<std::string, host::StoreValue>>& loaded) {
    std::vector<Slot> slots = ScanBackups();
    std::vector<size_t> newestFirst;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].backup) newestFirst.push_back(i);
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [&](size_t a, size_t b) { return slots[a].backup->madeAt > slots[b].backup->madeAt; });
    for (size_t i : newestFirst) {
        const std::string name = BackupKey(static_cast<int>(i) + 1);
        SaveText::Decoded decoded = SaveText::Decode(slots[i].backup->save);
        if (!decoded.error.empty()) {
            Note("the backup " + name + " is not usable either (" + decoded.error + ")");
            continue;
        }
        m_entries.clear();
        for (auto& [key, value] : decoded.entries) m_entries.emplace(key, value);
        loaded = std::move(decoded.entries);
        // The save that comes back is a backup already: the next one waits its interval.
        if (m_backups.clock) m_lastBackup = m_backups.clock();
        return name;
    }
    return std::nullopt;
}

bool BrowserStore::DropOldestBackup() {
    const int slot = SlotToGo(ScanBackups(), false);
    return slot > 0 && m_storage.Remove(BackupKey(slot));
}

void BrowserStore::MaybeBackUp(const std::string& save) {
    if (!m_backups.clock || m_backups.count <= 0 || m_failing) return;
    const double now = m_backups.clock();
    if (!m_lastBackup) {
        // The interval runs across launches: a player who starts the game often gets a backup
        // every interval, not one a launch pushing the older ones out.
        for (const Slot& slot : ScanBackups())
            if (slot.backup && (!m_lastBackup || slot.backup->madeAt > *m_lastBackup))
                m_lastBackup = slot.backup->madeAt;
    }
    // (A clock set back makes one now.)
    if (m_lastBackup && now >= *m_lastBackup && now - *m_lastBackup < m_backups.intervalSeconds) return;
    m_lastBackup = now;  // a failed backup waits for the next interval too

    const int target = SlotToGo(ScanBackups(), true);
    const std::string name = BackupKey(target);
    const std::string text = BackupText(now, save);
    std::string why;
    if (!m_storage.Write(name, text)) {
        // No room for it: the slot's old backup, the oldest, goes too, so the save keeps its room.
        m_storage.Remove(name);
        why = "the browser refused it; the oldest backup was dropped";
    } else {
        bool failed = false;
        std::optional<std::string> back = m_storage.Read(name, failed);
        std::optional<Backup> read = back ? ReadBackup(*back) : std::nullopt;
        if (read && read->save == save && SaveText::Decode(read->save).error.empty()) return;
        m_storage.Remove(name);
        why = "it did not read back whole";
    }
    if (!m_backupFailureReported)
        Note("could not back up the save (" + why + "); the game goes on and tries again later");
    m_backupFailureReported = true;
}

void BrowserStore::Note(const std::string& line) {
    if (m_log) m_log->Write("save: " + line);
}

std::optional<std::string> BrowserStore::SetAside(const std::string& text, std::string_view kind) {
    for (int n = 1; n <= kMaxAsideTries; ++n) {
        std::string aside = m_key + '.' + std::string(kind) + '-' + std::to_string(n);
        bool failed = false;
        if (m_storage.Read(aside, failed) || failed) {
            if (failed) return std::nullopt;
            continue;  // taken: an earlier copy stays as it is
        }
        if (!m_storage.Write(aside, text)) return std::nullopt;
        // Only a copy that reads back whole counts as kept.
        std::optional<std::string> back = m_storage.Read(aside, failed);
        if (!back || *back != text) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, host::StoreValue>> BrowserStore::LoadAll() {
    m_entries.clear();
    m_known.reset();
    m_writable = false;
    m_outcome = Loaded::NotRead;
    bool failed = false;
    std::optional<std::string> text = m_storage.Read(m_key, failed);
    if (failed) {
        Note("the browser's storage cannot be read; playing without saving");
        return {};
    }
    if (!text) {
        m_writable = true;
        // Gone while its backups are still there: no first launch, and the game's own reset
        // keeps the entry, so the progress comes back.
        std::vector<std::pair<std::string, host::StoreValue>> loaded;
        if (std::optional<std::string> backup = Restore(loaded)) {
            Note("the saved progress is missing beside its backups; the backup " + *backup + " came back");
            m_outcome = Loaded::Restored;
            Persist();
            return loaded;
        }
        m_outcome = Loaded::Fresh;
        return {};
    }
    SaveText::Decoded decoded = SaveText::Decode(*text);
    if (decoded.error.empty()) {
        for (auto& [key, value] : decoded.entries) m_entries.emplace(key, value);
        m_known = std::move(text);
        m_writable = true;
        m_outcome = Loaded::Whole;
        return std::move(decoded.entries);
    }
    if (std::optional<std::string> aside = SetAside(*text, "damaged")) {
        m_known = std::move(text);  // kept, so the fresh save may take its place
        m_writable = true;
        std::vector<std::pair<std::string, host::StoreValue>> loaded;
        if (std::optional<std::string> backup = Restore(loaded)) {
            Note("the saved progress is damaged (" + decoded.error + "); kept as " + *aside + ", and the backup " +
                 *backup + " came back");
            m_outcome = Loaded::Restored;
            Persist();
            return loaded;
        }
        Note("the saved progress is damaged (" + decoded.error + "); kept as " + *aside + ", starting afresh");
        m_outcome = Loaded::SetAside;
    } else {
        Note("the saved progress is damaged (" + decoded.error +
             ") and cannot be kept aside; playing without saving so it stays as it is");
    }
    return {};
}

void BrowserStore::Write(host::StoreBatch batch) {
    if (batch.eraseAllFirst) m_entries.clear();
    for (auto& change : batch.changes) {
        if (change.value)
            m_entries.insert_or_assign(std::move(change.key), std::move(*change.value));
        else if (auto it = m_entries.find(change.key); it != m_entries.end())
            m_entries.erase(it);
    }
    if (m_writable) Persist();
}

bool BrowserStore::Replace(const SaveText::Entries& entries) {
    bool failed = false;
    std::optional<std::string> now = m_storage.Read(m_key, failed);
    if (failed) return false;
    std::optional<std::string> aside;
    if (now && !(aside = SetAside(*now, "before-import"))) {
        Note("the save cannot be kept aside; the import is not made");
        return false;
    }
    std::string text = SaveText::Encode(entries);
    if (!m_storage.Write(m_key, text)) {
        Note("the browser refused the imported save; the save is as it was");
        return false;
    }
    Note("imported a save" + (aside ? "; the one before is kept as " + *aside : std::string()));
    m_entries = entries;
    m_known = std::move(text);
    m_writable = false;
    return true;
}

void BrowserStore::Sync() {
    if (m_writable && m_failing) Persist();
}

void BrowserStore::Persist() {
    bool failed = false;
    std::optional<std::string> now = m_storage.Read(m_key, failed);
    if (!failed && now != m_known && now) {
        // Someone else wrote the save since this page did: theirs is kept before ours replaces it.
        std::optional<std::string> aside = SetAside(*now, "other");
        if (!aside) {
            if (!m_failing) Note("the save was changed elsewhere and cannot be kept aside; not writing over it");
            m_failing = true;
            return;
        }
        Note("the save was changed elsewhere; kept as " + *aside);
    }
    std::string text = SaveText::Encode(m_entries);
    // The save comes first: backups make room for it, oldest first.
    bool madeRoom = false;
    while (!m_storage.Write(m_key, text)) {
        if (DropOldestBackup()) {
            madeRoom = true;
            continue;
        }
        if (!m_failing) Note("the browser refused the save (storage full?); keeping changes in memory and retrying");
        m_failing = true;
        m_known = failed ? std::nullopt : now;
        return;
    }
    if (madeRoom && !m_droppedForRoomReported) {
        m_droppedForRoomReported = true;
        Note("the browser had no room for the save; older backups were dropped to make it");
    }
    if (m_failing) Note("the save is written again");
    m_failing = false;
    m_known = std::move(text);
    if (!madeRoom) MaybeBackUp(*m_known);
}

}  // namespace platform::web
