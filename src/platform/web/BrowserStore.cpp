/*
 * Keeps the game's entries in one in-memory map and mirrors them to a single text entry in the
 * browser's storage. LoadAll fills the map and settles whether this page may write; after that
 * Write changes the map and Persist encodes the whole of it again. m_known holds the text this
 * page believes is stored, so a different one shows that someone else wrote. A save text found
 * damaged or changed elsewhere is copied to a free key before this page writes over it. Numbered
 * backups rotate beside the save and give up their room when it needs it.
 */
#include "platform/web/BrowserStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "host/Log.h"

namespace platform::web {

namespace {

// Bounds the search for a free name in SetAside; with this many taken, the copy counts as one that
// could not be kept.
constexpr int kMaxAsideTries = 1000;

// Made before the other: by their numbers, which only grow, whatever the clock said (a clock set
// back would otherwise keep a stale backup newest for ever); the time only for backups made
// before they were numbered.
bool Older(const BrowserStore::Backup& a, const BrowserStore::Backup& b) {
    // An unnumbered backup has seq 0, so it sorts before a numbered one even when its time is
    // later: seq 0 made at 900 is older than seq 1 made at 100.
    return a.seq != b.seq ? a.seq < b.seq : a.madeAt < b.madeAt;
}

}  // namespace

BrowserStore::BrowserStore(TextStorage& storage, host::Log* log, std::string key, Backups backups)
    : m_storage(storage), m_log(log), m_key(std::move(key)), m_backups(std::move(backups)) {}

// Slots count from 1 but the vector from ScanBackups from 0, hence the + 1 wherever an index
// becomes a key.
std::string BrowserStore::BackupKey(int n) const { return m_key + ".backup-" + std::to_string(n); }

// One line of header, milliseconds and number, then the save unchanged. The time comes in seconds:
// 12.5 with number 3 is written as "12500 3".
std::string BrowserStore::BackupText(double madeAt, uint64_t seq, std::string_view save) {
    std::string text(kBackupHeader);
    text += std::to_string(std::llround(madeAt * 1000));
    text += ' ';
    text += std::to_string(seq);
    text += '\n';
    text += save;
    return text;
}

// Undoes BackupText. Only the first newline ends the header line, so the save may hold newlines of
// its own.
std::optional<BrowserStore::Backup> BrowserStore::ReadBackup(std::string_view entry) {
    if (!entry.starts_with(kBackupHeader)) return std::nullopt;
    entry.remove_prefix(kBackupHeader.size());
    size_t end = entry.find('\n');
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    const char* const stop = entry.data() + end;
    int64_t ms = 0;
    auto res = std::from_chars(entry.data(), stop, ms);
    if (res.ec != std::errc()) return std::nullopt;
    uint64_t seq = 0;  // none: made before backups were numbered
    // "12500 3" gives number 3 and a bare "12500" gives 0, while "12500 3x" is turned away because
    // the parse stops short of the newline.
    if (res.ptr != stop && *res.ptr == ' ') res = std::from_chars(res.ptr + 1, stop, seq);
    if (res.ec != std::errc() || res.ptr != stop) return std::nullopt;
    return Backup{static_cast<double>(ms) / 1000, seq, std::string(entry.substr(end + 1))};
}

std::vector<BrowserStore::Slot> BrowserStore::ScanBackups() {
    std::vector<Slot> slots;
    for (int n = 1; n <= m_backups.count; ++n) {
        bool failed = false;
        std::optional<std::string> entry = m_storage.Read(BackupKey(n), failed);
        // A slot that cannot be read counts as present without a backup: it is not taken for free,
        // and nothing is restored from it.
        slots.push_back({entry || failed, entry && !failed ? ReadBackup(*entry) : std::nullopt});
    }
    return slots;
}

// Picks the slot that costs least to lose: an empty one, then one with no readable backup, then
// the oldest backup. Backups numbered 4, 2 and 3 give index 1. With `taken`, empty slots are
// passed over, because the caller wants something to remove.
std::optional<size_t> BrowserStore::SlotToReplace(const std::vector<Slot>& slots, bool taken) {
    auto rank = [](const Slot& slot) { return !slot.present ? 0 : !slot.backup ? 1 : 2; };
    std::optional<size_t> first;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        if (taken && !slot.present) continue;
        if (!first || rank(slot) < rank(slots[*first]) ||
            (rank(slot) == 2 && rank(slots[*first]) == 2 && Older(*slot.backup, *slots[*first].backup)))
            first = i;
    }
    return first;
}

// Fills m_entries and `loaded` only on success, so after a false LoadAll can go on to the backups.
bool BrowserStore::RestoreOtherCopy(std::vector<std::pair<std::string, host::StoreValue>>& loaded) {
    std::optional<std::string> other = m_storage.ReadOther(m_key);
    if (!other) return false;
    SaveText::Decoded decoded = SaveText::Decode(*other);
    if (!decoded.error.empty()) {
        // The next write goes over it too: kept first where it can be.
        std::optional<std::string> aside = SetAside(*other, "damaged");
        Note("the save's other copy is damaged too (" + decoded.error + "); " +
             (aside ? "kept as " + *aside : std::string("it cannot be kept aside")));
        return false;
    }
    m_entries.clear();
    // Copies the entries, because the next line moves them out to the caller.
    for (auto& [key, value] : decoded.entries) m_entries.emplace(key, value);
    loaded = std::move(decoded.entries);
    return true;
}

// Takes the newest backup whose save decodes and returns its key for the log. It does not write
// the save itself; LoadAll calls Persist afterwards.
std::optional<std::string> BrowserStore::Restore(std::vector<std::pair<std::string, host::StoreValue>>& loaded) {
    std::vector<Slot> slots = ScanBackups();
    std::vector<size_t> newestFirst;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].backup) newestFirst.push_back(i);
    // The arguments to Older are swapped to put the newest first. Indices are sorted, not slots,
    // because the key is made from the index.
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [&](size_t a, size_t b) { return Older(*slots[b].backup, *slots[a].backup); });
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

// Frees one slot for the retry loop in Persist. False ends that loop: nothing is left to remove,
// only the last backup is, or the removal failed.
bool BrowserStore::DropOldestBackup() {
    std::vector<Slot> slots = ScanBackups();
    std::optional<size_t> first = SlotToReplace(slots, true);
    if (!first) return false;
    // The newest backup stays whatever the save needs: where the backups live apart from the
    // save (the page's database), dropping it frees no room for the save anyway.
    if (slots[*first].backup &&
        std::count_if(slots.begin(), slots.end(), [](const Slot& slot) { return slot.backup.has_value(); }) < 2)
        return false;
    return m_storage.Remove(BackupKey(static_cast<int>(*first) + 1));
}

// Persist calls this once the save itself is stored, so a backup never stands in the way of the
// save.
void BrowserStore::MaybeBackUp(const std::string& save) {
    if (!m_backups.clock || m_backups.count <= 0 || m_failing) return;
    const double now = m_backups.clock();
    std::vector<Slot> slots;
    const Backup* newest = nullptr;
    // `newest` points into `slots`, so the two are always refreshed together.
    auto scan = [&] {
        slots = ScanBackups();
        newest = nullptr;
        for (const Slot& slot : slots)
            if (slot.backup && (!newest || Older(*newest, *slot.backup))) newest = &*slot.backup;
    };
    if (!m_lastBackup) {
        // The interval runs across launches: a player who starts the game often gets a backup
        // every interval, not one a launch pushing the older ones out.
        scan();
        // With no backup yet this stays empty and one is made at once. With an interval of 600 and
        // the newest made at 1000, a save at 1300 returns below and one at 1600 goes on.
        if (newest) m_lastBackup = newest->madeAt;
    }
    // (A clock set back makes one now.)
    if (m_lastBackup && now >= *m_lastBackup && now - *m_lastBackup < m_backups.intervalSeconds) return;
    m_lastBackup = now;  // a failed backup waits for the next interval too
    // Already filled if the scan ran above. Otherwise it waits until the interval has passed, so a
    // save within it reads no backups.
    if (slots.empty()) scan();

    // The count check at the top guarantees at least one slot, so there is an answer to
    // dereference.
    const std::string name = BackupKey(static_cast<int>(*SlotToReplace(slots, false)) + 1);
    std::string why;
    switch (WriteChecked(name, BackupText(now, newest ? newest->seq + 1 : 1, save))) {
    case Checked::Whole:
        return;
    case Checked::Refused:
        // No room for it: the slot's old backup, the oldest, goes too, so the save keeps its room.
        why = "the browser refused it; the oldest backup was dropped";
        break;
    case Checked::NotWhole:
        why = "it did not read back whole";
        break;
    }
    // Both failures end here: text that did not read back whole must not stay where a later scan
    // could find it.
    m_storage.Remove(name);
    if (!m_backupFailureReported)
        Note("could not back up the save (" + why + "); the game goes on and tries again later");
    m_backupFailureReported = true;
}

void BrowserStore::Note(const std::string& line) {
    if (m_log) m_log->Write("save: " + line);
}

// Tells a write the storage turned down from one it accepted but that does not read back the same;
// a failed read counts as the second.
BrowserStore::Checked BrowserStore::WriteChecked(const std::string& name, const std::string& text) {
    if (!m_storage.Write(name, text)) return Checked::Refused;
    bool failed = false;
    std::optional<std::string> back = m_storage.Read(name, failed);
    return back && !failed && *back == text ? Checked::Whole : Checked::NotWhole;
}

// Returns the name only when the copy has read back whole, so callers can take a name as leave to
// write over the original.
std::optional<std::string> BrowserStore::SetAside(const std::string& text, std::string_view kind) {
    for (int n = 1; n <= kMaxAsideTries; ++n) {
        std::string aside = m_key + '.' + std::string(kind) + '-' + std::to_string(n);
        bool failed = false;
        // Read runs first and sets `failed`. An unreadable name ends the search, since it may hold
        // an earlier copy.
        if (m_storage.Read(aside, failed) || failed) {
            if (failed) return std::nullopt;
            continue;  // taken: an earlier copy stays as it is
        }
        if (WriteChecked(aside, text) != Checked::Whole) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, host::StoreValue>> BrowserStore::LoadAll() {
    m_entries.clear();
    m_known.reset();
    // Writing stays off until the stored text turns out to be absent, readable or kept aside; on
    // the other paths later changes live in memory only.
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
        std::optional<std::string> from;
        if (RestoreOtherCopy(loaded))
            from = "its other copy";
        else if (std::optional<std::string> backup = Restore(loaded))
            from = "the backup " + *backup;
        if (from) {
            Note("the saved progress is damaged (" + decoded.error + "); kept as " + *aside + ", and " + *from +
                 " came back");
            m_outcome = Loaded::Restored;
            // The damaged text is in m_known by now, so Persist does not take it for someone
            // else's and copy it again.
            Persist();
            return loaded;
        }
        Note("the saved progress is damaged (" + decoded.error + "); kept as " + *aside + ", starting afresh");
        // Nothing is written yet: the damaged text stays under the save's key until the next
        // Write.
        m_outcome = Loaded::SetAside;
    } else {
        Note("the saved progress is damaged (" + decoded.error +
             ") and cannot be kept aside; playing without saving so it stays as it is");
    }
    return {};
}

// Erasing comes before the changes, so a key set in the same batch survives. A change without a
// value removes its key.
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

// Memory changes only after the storage has taken the import, so a refusal leaves m_entries and
// m_known alone.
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
    // Write and Sync store nothing from here on, so the running game cannot put its old progress
    // over the import; LoadAll can turn writing on again.
    m_writable = false;
    return true;
}

// Only a save that failed earlier needs this, as Write persists each batch itself.
void BrowserStore::Sync() {
    if (m_writable && m_failing) Persist();
}

void BrowserStore::Persist() {
    bool failed = false;
    std::optional<std::string> now = m_storage.Read(m_key, failed);
    // An entry that has vanished leaves nothing to keep and is simply written again.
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
    // Each pass gives up one slot and tries again. With three readable backups at most two go,
    // since DropOldestBackup keeps the last.
    while (!m_storage.Write(m_key, text)) {
        if (DropOldestBackup()) {
            madeRoom = true;
            continue;
        }
        if (!m_failing) Note("the browser refused the save (storage full?); keeping changes in memory and retrying");
        m_failing = true;
        // Remembers what is stored now, already kept aside if it was someone else's, so the retry
        // does not copy it a second time.
        m_known = failed ? std::nullopt : now;
        return;
    }
    if (madeRoom && !m_droppedForRoomReported) {
        m_droppedForRoomReported = true;
        Note("the browser had no room for the save; older backups were dropped to make it");
    }
    if (m_failing) Note("the save is written again");
    // Must be cleared before MaybeBackUp, which does nothing while it is set.
    m_failing = false;
    m_known = std::move(text);
    // A save that fitted only after dropping backups makes no new one, which would take the room
    // back.
    if (!madeRoom) MaybeBackUp(*m_known);
}

}  // namespace platform::web
