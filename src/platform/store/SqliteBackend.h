#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/SaveStatus.h"
#include "host/StoreBackend.h"
#include "platform/store/Handles.h"
#include "platform/store/SaveFiles.h"
#include "platform/store/SaveLock.h"
#include "platform/store/SaveReader.h"

namespace host {
class Log;
}

namespace platform {

struct SqliteOptions {
    // How long a save that cannot be read (a lock held by another program, a file being
    // replaced) is tried again before the launch gives up on it.
    double loadRetrySeconds = 3.0;
    // How long a launch waits for the lock of a game that is still closing.
    double lockWaitSeconds = 2.0;
    // How often, while changes are being saved, the save is copied into the backups.
    double backupIntervalSeconds = 120.0;
    int backups = 3;
    // The game opens the file for writing as it starts, so its first batch does not wait for a new
    // file to be made; a tool that may only read leaves that to its first write.
    bool openAtLaunch = false;
};

// The save file: one SQLite database in WAL mode. Write only queues the batch; a writer thread
// owned by the backend turns each batch into one transaction.
//
// A save is only ever written by the process holding its lock, and only after it was loaded:
// one that cannot be read at launch (another program holds it, the file is unreadable) is tried
// again for a few seconds and then left alone for the whole launch, so a fresh game can never
// be written over the player's progress. A file that is not a save or fails SQLite's integrity
// check is moved aside whole, with its -wal (never overwritten or deleted), and the newest backup
// that passes the check takes its place; with none, a fresh save starts. A -wal whose frames are
// damaged is copied aside with its database before SQLite opens them, since SQLite would drop
// every transaction after the damage. A save that is gone while its backups are still there did
// not start over: the newest good backup comes back. While the game runs, a backup is made now
// and then on the writer thread (VACUUM INTO, checked, then rotated in), never over the only good
// copy.
//
// Every batch first checks that the file at the path is still the one open (the player may
// delete, rename or replace it while the game runs): if not, whatever took its place is moved
// aside (`save.db.replaced-N`) and the whole progress is written to the path again.
//
// A save that cannot be written keeps the unwritten changes merged in memory and retries them
// with every later batch and at Sync, logging once when writing starts failing and once when it
// has gone through again (everything written, or batches passing for a while); trouble again
// within a minute of that is not logged, so a disk on the edge of full does not flood the log.
//
// The log is only written from the thread that calls the backend (the frame thread); lines
// from the writer thread wait for the next call.
class SqliteBackend final : public host::StoreBackend {
public:
    // How the launch found the save; fixed once the constructor returns.
    enum class Loaded {
        Existing,      // loaded as saved
        New,           // there was no save yet
        Restored,      // damaged: set aside, a backup (or the intact part of a damaged -wal) came back
        StartedFresh,  // damaged: set aside, no good backup, a fresh save started
        NotLoaded,     // could not be read: the launch plays without saving
        InUse,         // another game holds the lock: nothing was read, nothing is written
    };

    // Takes the save's lock itself unless `lock` (held by the caller, outliving the backend) is
    // given; a lock that is not held is tried for `options.lockWaitSeconds`.
    SqliteBackend(std::string path, host::Log* log, SqliteOptions options = {}, SaveLock* lock = nullptr);
    ~SqliteBackend() override;
    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    std::vector<std::pair<std::string, host::StoreValue>> LoadAll() override;
    void Write(host::StoreBatch batch) override;
    // Waits for the queue to drain (retrying unwritten changes), then checkpoints the WAL.
    void Sync() override;

    const std::string& Path() const { return m_path; }
    Loaded Outcome() const { return m_outcome; }
    // True from the first failed write until writing has gone through again (any thread).
    bool Failing() const { return m_failingNow.load(std::memory_order_relaxed); }
    // Writes everything saved so far to a new file `to` (never replacing one), waiting for it.
    bool KeepCopy(const std::string& to, std::string& reason);

private:
    enum class OpenResult { Ok, Damaged, Unavailable };
    using Clock = std::chrono::steady_clock;

    // Changes that could not be written yet, latest value per key.
    struct Unwritten {
        bool eraseAll = false;
        std::map<std::string, std::optional<host::StoreValue>, std::less<>> changes;

        bool Empty() const { return !eraseAll && changes.empty(); }
        void Merge(host::StoreBatch&& batch);
        host::StoreBatch ToBatch() const;
    };

    void LoadAtLaunch();
    ReadResult LoadFile(const std::string& path, SaveRows& rows, std::string& reason);
    static ReadResult ReadCopy(const std::string& path, SaveRows& rows, size_t& skipped, std::string& reason);
    bool HasBackup() const;
    bool RestoreNewestBackup(std::string& from);

    void WriterLoop();
    void RunJob(std::optional<host::StoreBatch> batch, bool sync);

    // Everything below runs with m_dbMutex held.
    bool EnsureOpen(std::string& reason);
    OpenResult TryOpen(std::string& reason);
    bool Prepare(std::string& reason);
    bool SetAside(std::string& asidePath, std::string& reason, const char* kind = "damaged");
    bool CopyAsideWithWal(std::string& asidePath, std::string& reason);
    std::string FreeAsideName(const char* kind) const;
    bool StillAtPath() const;
    void LeaveMovedFile();
    bool ClearPathAfterMove(std::string& reason);
    void WriteEverythingAgain();
    bool Commit(const host::StoreBatch& batch, std::string& reason);
    void WriteBatch(host::StoreBatch&& batch);
    void RetryUnwritten();
    void AfterCommit();
    void RememberInMirror(const host::StoreBatch& batch);
    void NoteFailure(const std::string& reason);
    void NoteWritable(bool settled);
    void Close();

    void Report(std::string line);
    void DeliverLog();
    void Deliver(const std::vector<std::string>& lines);

    const std::string m_path;
    host::Log* m_log;
    const SqliteOptions m_options;
    SaveLock m_ownLock;
    SaveLock* m_lock;
    Loaded m_outcome = Loaded::NotLoaded;
    bool m_mayWrite = false;
    bool m_walCopied = false;  // a damaged -wal was copied aside at launch
    SaveRows m_loadedRows;

    std::mutex m_dbMutex;
    // The statements go before the connection they belong to (members end in reverse order).
    Database m_db;
    Statement m_begin;
    Statement m_commit;
    Statement m_rollback;
    Statement m_upsert;
    Statement m_erase;
    Statement m_eraseAll;
    Statement m_seal;
    // Which files the open connection has at the path, to notice them moved away.
    std::optional<savefiles::FileId> m_openFile;
    std::optional<savefiles::FileId> m_openWal;
    // The file the connection had open when it was found moved away, until the path is clear.
    std::optional<savefiles::FileId> m_leftFile;
    std::optional<savefiles::FileId> m_leftWal;
    Unwritten m_unwritten;
    // Everything the file should hold, so a file started afresh mid-game gets the whole
    // progress rather than the few keys changed since.
    std::map<std::string, host::StoreValue, std::less<>> m_mirror;
    uint64_t m_mirrorSeal = 0;  // the seal of m_mirror; after every commit the file holds both
    bool m_failing = false;
    bool m_failureSilent = false;
    std::optional<Clock::time_point> m_writingSince;
    std::optional<Clock::time_point> m_recoveredAt;
    std::optional<Clock::time_point> m_lastBackup;
    bool m_backupFailureReported = false;
    std::atomic<bool> m_failingNow{false};

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_synced;
    std::deque<host::StoreBatch> m_queue;
    uint64_t m_syncRequested = 0;
    uint64_t m_syncDone = 0;
    bool m_stop = false;
    std::vector<std::string> m_logLines;
    std::thread m_writer;
};

// What the player is told about how a launch found its save; None when it loaded as saved or was
// new.
host::SaveNotice NoticeFor(SqliteBackend::Loaded outcome);

}  // namespace platform
