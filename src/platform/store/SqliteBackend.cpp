#include "platform/store/SqliteBackend.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "host/Log.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveFiles.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using host::StoreBatch;
using host::StoreValue;
using savefiles::Exists;

constexpr int kBusyTimeoutMs = 2000;
// Writing has recovered once it has gone through for this long without a failure (or a Sync
// has written everything): a disk that is nearly full lets some batches through and not others.
constexpr auto kSteadyWriting = std::chrono::seconds(10);
constexpr auto kQuietAfterRecovery = std::chrono::seconds(60);

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text.empty() ? sqlite3_errstr(rc) : text;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

}  // namespace

void SqliteBackend::Unwritten::Merge(StoreBatch&& batch) {
    if (batch.eraseAllFirst) {
        eraseAll = true;
        changes.clear();
    }
    for (host::StoreChange& change : batch.changes) {
        changes.insert_or_assign(std::move(change.key), std::move(change.value));
    }
}

StoreBatch SqliteBackend::Unwritten::ToBatch() const {
    StoreBatch batch;
    batch.eraseAllFirst = eraseAll;
    batch.changes.reserve(changes.size());
    for (const auto& [key, value] : changes) batch.changes.push_back({key, value});
    return batch;
}

SqliteBackend::SqliteBackend(std::string path, host::Log* log, SqliteOptions options, SaveLock* lock)
    : m_path(std::move(path)), m_log(log), m_options(options), m_lock(lock ? lock : &m_ownLock) {
    if (!m_lock->Held()) *m_lock = SaveLock(m_path, m_options.lockWaitSeconds);
    {
        std::lock_guard dbLock(m_dbMutex);
        LoadAtLaunch();
        // A file that cannot be opened now is tried again, and said, with the first batch.
        std::string reason;
        if (m_mayWrite && m_options.openAtLaunch) EnsureOpen(reason);
    }
    if (m_mayWrite) {
        try {
            m_writer = std::thread([this] { WriterLoop(); });
        } catch (const std::exception& e) {
            // Without a thread the batches are written on the caller's thread instead.
            Report(std::string("store: no writer thread (") + e.what() + "); the save is written on the frame thread");
        }
    }
    DeliverLog();
}

SqliteBackend::~SqliteBackend() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_writer.joinable()) m_writer.join();
    {
        std::lock_guard dbLock(m_dbMutex);
        if (!m_unwritten.Empty()) {
            Report("store: " + std::to_string(m_unwritten.changes.size()) + " changes could not be written to " +
                   m_path + " and are lost");
        }
        Close();
    }
    DeliverLog();
}

std::vector<std::pair<std::string, StoreValue>> SqliteBackend::LoadAll() {
    DeliverLog();
    return std::exchange(m_loadedRows, {});
}

void SqliteBackend::Write(StoreBatch batch) {
    if (!m_mayWrite) return;  // never a save that was not loaded
    if (!m_writer.joinable()) {
        RunJob(std::move(batch), false);
        DeliverLog();
        return;
    }
    // One short critical section: a second lock here would often meet the writer just woken
    // by the first and put the frame thread to sleep.
    std::vector<std::string> lines;
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(batch));
        lines.swap(m_logLines);
    }
    m_wake.notify_one();
    Deliver(lines);
}

void SqliteBackend::Sync() {
    if (!m_mayWrite) {
        DeliverLog();
        return;
    }
    if (!m_writer.joinable()) {
        RunJob(std::nullopt, true);
    } else {
        std::unique_lock lock(m_mutex);
        uint64_t ticket = ++m_syncRequested;
        m_wake.notify_one();
        m_synced.wait(lock, [&] { return m_syncDone >= ticket; });
    }
    DeliverLog();
}

bool SqliteBackend::KeepCopy(const std::string& to, std::string& reason) {
    if (!m_mayWrite) {
        reason = "the save was not loaded";
        return false;
    }
    Sync();
    std::lock_guard dbLock(m_dbMutex);
    if (Exists(to)) {
        reason = to + " already exists";
        return false;
    }
    return EnsureOpen(reason) && backups::WriteCopy(m_db.get(), to, reason);
}

void SqliteBackend::WriterLoop() {
    // Woken by the frame thread, a writer of equal standing is often run at once on the same
    // core, stalling the frame for the whole transaction. A batch thread never preempts the
    // thread that woke it, yet keeps its fair share against the rest of the machine: a lower
    // priority (nice) starved it for seconds on a busy machine, and a kill then lost them.
    sched_param batch{};
    ::pthread_setschedparam(::pthread_self(), SCHED_BATCH, &batch);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_queue.empty() || m_syncDone != m_syncRequested; });
        if (!m_queue.empty()) {
            StoreBatch batch = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            RunJob(std::move(batch), false);
            lock.lock();
        } else if (m_syncDone != m_syncRequested) {
            // Every batch queued before the request has been written by now.
            uint64_t ticket = m_syncRequested;
            lock.unlock();
            RunJob(std::nullopt, true);
            lock.lock();
            m_syncDone = ticket;
            m_synced.notify_all();
        } else {
            break;  // stopping, and the queue is empty
        }
    }
    lock.unlock();
    // One last chance for changes that could not be written while running.
    RunJob(std::nullopt, false);
}

void SqliteBackend::RunJob(std::optional<StoreBatch> batch, bool sync) {
    std::lock_guard dbLock(m_dbMutex);
    try {
        if (batch) {
            WriteBatch(std::move(*batch));
        } else {
            RetryUnwritten();
        }
        if (sync && m_db && m_unwritten.Empty()) {
            sqlite3_wal_checkpoint_v2(m_db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            NoteWritable(true);  // everything is written: no need to wait for steady writing
        }
    } catch (const std::exception& e) {
        Report(std::string("store: unexpected failure while saving: ") + e.what());
    }
}

void SqliteBackend::RememberInMirror(const StoreBatch& batch) {
    if (batch.eraseAllFirst) {
        m_mirror.clear();
        m_mirrorSeal = 0;
    }
    for (const host::StoreChange& change : batch.changes) {
        auto it = m_mirror.find(change.key);
        if (it != m_mirror.end()) {
            m_mirrorSeal -= RowSeal(it->first, it->second);
            if (!change.value) m_mirror.erase(it);
        }
        if (change.value) {
            m_mirror.insert_or_assign(change.key, *change.value);
            m_mirrorSeal += RowSeal(change.key, *change.value);
        }
    }
}

void SqliteBackend::WriteBatch(StoreBatch&& batch) {
    RememberInMirror(batch);
    if (!m_unwritten.Empty()) {
        m_unwritten.Merge(std::move(batch));
        RetryUnwritten();
        return;
    }
    std::string reason;
    if (EnsureOpen(reason)) {
        // A file started afresh takes the whole progress, this batch included.
        if (!m_unwritten.Empty()) {
            RetryUnwritten();
            return;
        }
        if (Commit(batch, reason)) {
            NoteWritable(false);
            AfterCommit();
            return;
        }
    }
    m_unwritten.Merge(std::move(batch));
    NoteFailure(reason);
}

void SqliteBackend::RetryUnwritten() {
    // With nothing to write, a file moved away since the last batch is still found: the game may
    // be about to close.
    if (m_unwritten.Empty() && !m_failing && (!m_db || StillAtPath())) return;
    std::string reason;
    if (EnsureOpen(reason) && (m_unwritten.Empty() || Commit(m_unwritten.ToBatch(), reason))) {
        m_unwritten = {};
        NoteWritable(false);
        AfterCommit();
    } else {
        NoteFailure(reason);
    }
}

void SqliteBackend::AfterCommit() {
    if (!m_lastBackup) {
        // The interval runs across launches: a player who starts the game often gets a backup
        // every interval, not one a launch pushing the older ones out.
        std::error_code ec;
        const auto written = fs::last_write_time(backups::PathOf(m_path, 1), ec);
        const auto age = fs::file_time_type::clock::now() - written;
        if (!ec && age >= fs::file_time_type::duration::zero())
            m_lastBackup = Clock::now() - std::chrono::duration_cast<Clock::duration>(age);
    }
    const auto interval = std::chrono::duration<double>(m_options.backupIntervalSeconds);
    if (m_lastBackup && Clock::now() - *m_lastBackup < interval) return;
    m_lastBackup = Clock::now();  // a failed backup waits for the next interval too
    std::string reason;
    if (!backups::Make(m_db.get(), m_path, m_options.backups, reason) && !m_backupFailureReported) {
        m_backupFailureReported = true;
        Report("store: could not back up " + m_path + " (" + reason + "); the game goes on and tries again later");
    }
}

void SqliteBackend::NoteFailure(const std::string& reason) {
    m_writingSince.reset();
    m_failingNow.store(true, std::memory_order_relaxed);
    if (m_failing) return;
    m_failing = true;
    // A disk on the edge of full lets one batch through and stops the next: once writing has
    // come back, trouble within the quiet time is the same trouble and is not said again.
    m_failureSilent = m_recoveredAt && Clock::now() - *m_recoveredAt < kQuietAfterRecovery;
    if (m_failureSilent) return;
    Report("store: cannot write the save file " + m_path + " (" + reason +
           "); progress is kept in memory and saved once the file can be written");
}

void SqliteBackend::NoteWritable(bool settled) {
    if (!m_failing) return;
    if (!m_writingSince) m_writingSince = Clock::now();
    if (!settled && Clock::now() - *m_writingSince < kSteadyWriting) return;
    m_failing = false;
    m_failingNow.store(false, std::memory_order_relaxed);
    if (m_failureSilent) return;
    m_recoveredAt = Clock::now();
    Report("store: the save file " + m_path + " can be written again; the progress kept in memory is saved");
}

bool SqliteBackend::EnsureOpen(std::string& reason) {
    if (m_db && StillAtPath()) return true;
    if (m_db) LeaveMovedFile();
    if (!m_mayWrite) {
        reason = "the save was not loaded";
        return false;
    }
    if (!m_lock->Held() || m_leftFile) {
        // A lock of our own can be tried again (the lock file may not be makeable yet); a folder
        // deleted under us takes the lock file with it, and the lock moves to the new one.
        if (m_leftFile) {
            m_lock->Renew();
        } else if (m_lock == &m_ownLock) {
            m_ownLock = SaveLock(m_path, 0);
        }
        if (!m_lock->Held()) {
            reason = m_lock->Reason();
            return false;
        }
    }
    if (m_leftFile && !ClearPathAfterMove(reason)) return false;
    std::string damage;
    OpenResult result = TryOpen(damage);
    if (result == OpenResult::Ok) return true;
    if (result == OpenResult::Unavailable) {
        reason = damage;
        return false;
    }
    std::string aside;
    std::string moveError;
    if (!SetAside(aside, moveError)) {
        reason = "it is damaged (" + damage + ") and could not be moved aside: " + moveError + "; it is left untouched";
        return false;
    }
    Report("store: the save file " + m_path + " was damaged (" + damage + "); it was moved to " + aside +
           " and the progress of this game is saved in a fresh file");
    if (TryOpen(reason) != OpenResult::Ok) {
        Close();
        return false;
    }
    return true;
}

bool SqliteBackend::StillAtPath() const { return m_openFile && savefiles::IdOf(m_path) == m_openFile; }

void SqliteBackend::LeaveMovedFile() {
    // SQLite removes the -wal and its index by name as it closes; a -wal that is not the one it
    // wrote belongs to whatever is at the path now, and stays.
    int keepWal = m_openWal && savefiles::IdOf(m_path + "-wal") == m_openWal ? 0 : 1;
    sqlite3_file_control(m_db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keepWal);
    m_leftFile = m_openFile;
    m_leftWal = m_openWal;
    Close();
    WriteEverythingAgain();
    Report("store: the save file " + m_path +
           " was moved away or replaced while the game ran; the whole progress is written to it again");
}

bool SqliteBackend::ClearPathAfterMove(std::string& reason) {
    // The file may have come back (renamed away and back): it is ours, and is written over whole.
    if (savefiles::IdOf(m_path) != m_leftFile) {
        // Our -wal, if SQLite left it, belongs to the file that went; beside a fresh file it would
        // be replayed into it.
        if (m_leftWal && savefiles::IdOf(m_path + "-wal") == m_leftWal) ::unlink((m_path + "-wal").c_str());
        // Whatever took the file's place (a folder, a link, another file) is kept, never written
        // into.
        bool taken = Exists(m_path);
        for (const char* suffix : {"-wal", "-journal"}) taken = taken || Exists(m_path + suffix);
        std::string aside;
        std::string error;
        if (taken && !SetAside(aside, error, "replaced")) {
            reason = "something else took its place and could not be moved aside: " + error;
            return false;
        }
        if (taken) Report("store: what took the place of " + m_path + " was moved to " + aside);
    }
    m_leftFile.reset();
    m_leftWal.reset();
    return true;
}

void SqliteBackend::WriteEverythingAgain() {
    m_unwritten.eraseAll = true;
    m_unwritten.changes.clear();
    for (const auto& [key, value] : m_mirror) m_unwritten.changes.insert_or_assign(key, value);
}

SqliteBackend::OpenResult SqliteBackend::TryOpen(std::string& reason) {
    fs::path file(m_path);
    if (file.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            reason = "cannot create the folder " + file.parent_path().string() + ": " + ec.message();
            return OpenResult::Unavailable;
        }
    }
    // A file that changed under us since the last open is looked at as at launch.
    SaveRows rows;
    ReadResult read = LoadFile(m_path, rows, reason);
    if (read == ReadResult::Damaged) return OpenResult::Damaged;
    if (read != ReadResult::Ok) return OpenResult::Unavailable;
    std::error_code ec;
    const bool fresh = !Exists(m_path) || fs::file_size(m_path, ec) == 0;

    int rc = 0;
    m_db = OpenDatabase(m_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                        rc);
    auto fail = [&](int code) {
        reason = ErrorText(m_db.get(), code);
        Close();
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3* db = m_db.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if ((rc = Exec(db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc);
    if ((rc = Exec(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);
    if ((rc = Exec(db, kCreateSaveTable)) != SQLITE_OK) return fail(rc);
    if (!Prepare(reason)) {
        Close();
        return OpenResult::Unavailable;
    }
    m_openFile = savefiles::IdOf(m_path);
    m_openWal = savefiles::IdOf(m_path + "-wal");
    if (!m_openFile) {
        reason = "it was taken away while it was being opened";
        Close();
        return OpenResult::Unavailable;
    }
    if (fresh && !m_mirror.empty()) {
        // A file started afresh (set aside, or removed under us) must get everything, not only
        // what changed since the last batch.
        WriteEverythingAgain();
    }
    return OpenResult::Ok;
}

bool SqliteBackend::Prepare(std::string& reason) {
    struct Entry {
        Statement* slot;
        const char* sql;
    };
    const Entry statements[] = {
        {&m_begin, "BEGIN IMMEDIATE"},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
        {&m_upsert, "INSERT OR REPLACE INTO prefs(key, type, i, f, s) VALUES(?1, ?2, ?3, ?4, ?5)"},
        {&m_erase, "DELETE FROM prefs WHERE key = ?1"},
        {&m_eraseAll, "DELETE FROM prefs"},
        {&m_seal, "INSERT OR REPLACE INTO seal(id, sum) VALUES(1, ?1)"},
    };
    for (const Entry& statement : statements) {
        int rc = 0;
        *statement.slot = PrepareStatement(m_db.get(), statement.sql, rc, SQLITE_PREPARE_PERSISTENT);
        if (rc != SQLITE_OK) {
            reason = ErrorText(m_db.get(), rc);
            return false;
        }
    }
    return true;
}

bool SqliteBackend::Commit(const StoreBatch& batch, std::string& reason) {
    auto run = [&](const Statement& statement) {
        sqlite3_stmt* stmt = statement.get();
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE && reason.empty()) reason = ErrorText(m_db.get(), rc);
        return rc == SQLITE_DONE;
    };
    reason.clear();
    if (!run(m_begin)) {
        Close();
        return false;
    }
    bool ok = !batch.eraseAllFirst || run(m_eraseAll);
    for (size_t n = 0; ok && n < batch.changes.size(); ++n) {
        const host::StoreChange& change = batch.changes[n];
        const Statement& statement = change.value ? m_upsert : m_erase;
        sqlite3_stmt* stmt = statement.get();
        // Keys and values are always bound, never pasted into the SQL text.
        sqlite3_bind_text(stmt, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
        if (change.value) {
            const StoreValue& value = *change.value;
            sqlite3_bind_int(stmt, 2, static_cast<int>(value.type));
            switch (value.type) {
            case StoreValue::Type::Int:
                sqlite3_bind_int(stmt, 3, value.i);
                break;
            case StoreValue::Type::Float:
                sqlite3_bind_int64(stmt, 4, std::bit_cast<uint32_t>(value.f));
                break;
            case StoreValue::Type::String:
                sqlite3_bind_text(stmt, 5, value.s.data(), static_cast<int>(value.s.size()), SQLITE_STATIC);
                break;
            }
        }
        ok = run(statement);
    }
    if (ok) {
        // Every commit leaves the file holding exactly the mirror (see WriteBatch).
        sqlite3_bind_int64(m_seal.get(), 1, static_cast<sqlite3_int64>(m_mirrorSeal));
        ok = run(m_seal);
    }
    if (ok && run(m_commit)) return true;
    run(m_rollback);
    // Reopen from scratch on the next attempt: whatever broke may have been fixed by then.
    Close();
    return false;
}

void SqliteBackend::Close() {
    for (Statement* stmt : {&m_begin, &m_commit, &m_rollback, &m_upsert, &m_erase, &m_eraseAll, &m_seal}) stmt->reset();
    m_db.reset();
    m_openFile.reset();
    m_openWal.reset();
}

void SqliteBackend::Report(std::string line) {
    std::lock_guard lock(m_mutex);
    m_logLines.push_back(std::move(line));
}

void SqliteBackend::DeliverLog() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(m_mutex);
        lines.swap(m_logLines);
    }
    Deliver(lines);
}

void SqliteBackend::Deliver(const std::vector<std::string>& lines) {
    if (!m_log) return;
    for (const std::string& line : lines) m_log->Write(line);
}

host::SaveNotice NoticeFor(SqliteBackend::Loaded outcome) {
    using Loaded = SqliteBackend::Loaded;
    switch (outcome) {
    case Loaded::Restored:
        return host::SaveNotice::Restored;
    case Loaded::StartedFresh:
        return host::SaveNotice::StartedFresh;
    case Loaded::NotLoaded:
        return host::SaveNotice::NotLoaded;
    case Loaded::InUse:
        return host::SaveNotice::InUse;
    case Loaded::Existing:
    case Loaded::New:
        break;
    }
    return host::SaveNotice::None;
}

}  // namespace platform
