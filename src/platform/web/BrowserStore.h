#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/StoreBackend.h"
#include "platform/web/SaveText.h"

namespace host {
class Log;
}

namespace platform::web {

// How often the browser's save is backed up, and into how many entries.
struct BrowserBackups {
    // Wall-clock seconds (backups outlive the page); no clock, no backups.
    std::function<double()> clock;
    double intervalSeconds = 120;
    int count = 3;
};

// Named text entries that outlive the page: the browser's localStorage in the game, a map in tests.
class TextStorage {
public:
    virtual ~TextStorage() = default;
    // nullopt for an absent entry; `failed` is set when the storage cannot be read at all.
    virtual std::optional<std::string> Read(std::string_view key, bool& failed) = 0;
    virtual bool Write(std::string_view key, std::string_view value) = 0;
    // False when the entry may still be there.
    virtual bool Remove(std::string_view key) = 0;
    // Another copy of the entry, older than the one Read gives (nullopt: none, or not readable):
    // the page keeps the save twice, and a copy cut short must not hide a whole one.
    virtual std::optional<std::string> ReadOther(std::string_view key) {
        (void)key;
        return std::nullopt;
    }
};

// The save of the browser game: the whole store as one SaveText entry, rewritten with each batch,
// so a batch lands whole or not at all (the storage writes an entry at once).
//
// As with the save file, nothing is lost. An entry that is not a whole save of ours is copied
// aside under a new name (`<key>.damaged-N`, never one in use) before a fresh save is started; if
// it cannot be copied, the game plays from memory and never writes over it. An entry that changed
// since this page last read or wrote it (the game open twice) is copied aside the same way
// (`<key>.other-N`) before it is replaced. A write the browser refuses (the storage is full)
// keeps the changes in memory and is tried again with every later batch and at Sync, with one
// log line when writing starts failing and one when it works again.
//
// Given a clock, it keeps backups as the window does: after a batch is written, at most once an
// interval (counted across launches from the newest backup's time), the save just written is
// copied into one of a few entries (`<key>.backup-1..N`, each headed by the time it was made and
// a number one past the newest's, which orders them whatever the clock does), over the oldest
// one, then read back and checked whole (in the page that reads the page's own copy of the entry,
// so it finds one refused or mangled on the way, not one the database loses later); one that
// does not read back whole is removed. A backup
// gives way to the save: none is made while writing fails or after a write
// that needed room, a backup the browser refuses is dropped, and a save the browser refuses drops
// the oldest backups, one at a time, until it fits; the newest stays, so a refused save never
// leaves none. A damaged save, once kept aside, makes way for the storage's other copy of it when
// that reads whole (a damaged one is kept aside too), else, as does a save gone while its backups
// are still there, for the newest backup that reads whole.
class BrowserStore final : public host::StoreBackend {
public:
    static constexpr std::string_view kKey = "fray-boxes/save";
    static constexpr std::string_view kBackupHeader = "fray-boxes backup ";

    using Backups = BrowserBackups;

    BrowserStore(TextStorage& storage, host::Log* log, std::string key = std::string(kKey), Backups backups = {});

    std::vector<std::pair<std::string, host::StoreValue>> LoadAll() override;
    void Write(host::StoreBatch batch) override;
    void Sync() override;
    // Puts another save in the place of this one (an import): the one there is kept aside first
    // (`<key>.before-import-N`), and this launch writes no more, so the page can start again on
    // the new one. False, with nothing changed, when the old one cannot be kept or the new one
    // cannot be written.
    bool Replace(const SaveText::Entries& entries);

    // How the last LoadAll went, for the notice the player gets.
    // Restored: damaged (kept aside) or gone, and its other copy or the newest whole backup came back.
    enum class Loaded { Fresh, Whole, SetAside, Restored, NotRead };
    Loaded Outcome() const { return m_outcome; }
    // Whether batches reach the storage (false before loading or when the old entry had to stay).
    bool Writable() const { return m_writable; }
    bool Failing() const { return m_failing; }

    std::string BackupKey(int n) const;
    // A backup entry's text: its header with the time and its number, then the save.
    static std::string BackupText(double madeAt, uint64_t seq, std::string_view save);
    struct Backup {
        double madeAt = 0;
        // One more than the newest backup's when it was made: backups go by it, not by the clock.
        uint64_t seq = 0;
        std::string save;  // the save's text as SaveText wrote it
    };
    // Only the header is checked here: the save in it is checked whole when it is used.
    static std::optional<Backup> ReadBackup(std::string_view entry);

private:
    // A backup entry as it reads now: there or not, and whether it is a backup of ours.
    struct Slot {
        bool present = false;  // an entry of any kind, or one that cannot be read
        std::optional<Backup> backup;
    };
    enum class Checked { Refused, NotWhole, Whole };

    // Writes an entry and reads it back: only one that reads back as written counts.
    Checked WriteChecked(const std::string& name, const std::string& text);
    std::optional<std::string> SetAside(const std::string& text, std::string_view kind);
    void Persist();
    void Note(const std::string& line);
    // The storage's other copy of the save when it reads whole, as the entries; false when none does.
    bool RestoreOtherCopy(std::vector<std::pair<std::string, host::StoreValue>>& loaded);
    // The newest backup whose save reads whole, as the entries; its name, or nullopt when none is.
    std::optional<std::string> Restore(std::vector<std::pair<std::string, host::StoreValue>>& loaded);
    void MaybeBackUp(const std::string& save);
    std::vector<Slot> ScanBackups();
    // The slot that goes first: an empty one (unless `taken`), else one not of ours, else the
    // oldest; nullopt when none is left.
    static std::optional<size_t> SlotToReplace(const std::vector<Slot>& slots, bool taken);
    // Removes the slot that goes first among those taken, never the last backup of ours; false
    // when none can go.
    bool DropOldestBackup();

    TextStorage& m_storage;
    host::Log* m_log;
    std::string m_key;
    SaveText::Entries m_entries;
    // What the entry holds as far as this page knows: what it loaded or last wrote.
    std::optional<std::string> m_known;
    bool m_writable = false;
    bool m_failing = false;
    Loaded m_outcome = Loaded::Fresh;
    Backups m_backups;
    std::optional<double> m_lastBackup;
    bool m_backupFailureReported = false;
    bool m_droppedForRoomReported = false;
};

}  // namespace platform::web
