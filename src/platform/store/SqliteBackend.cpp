#include "platform/store/SqliteBackend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>

#include "host/Log.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using host::StoreBatch;
using host::StoreValue;

constexpr int kBusyTimeoutMs = 2000;
constexpr int kWriterNice = 10;

// Every SQLite file starts with these bytes; anything else is not ours to open.
constexpr char kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

// Only the column named by `type` is set. A float is kept as its 32-bit pattern in `f` so it
// reads back bit for bit (SQLite would also turn a NaN into NULL).
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, i INTEGER, f INTEGER, s TEXT) WITHOUT ROWID";
constexpr const char* kExpectedColumns[] = {"key", "type", "i", "f", "s"};

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text.empty() ? sqlite3_errstr(rc) : text;
}

// Runs a statement that may return rows and keeps the first column of the first row.
int StepAll(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && firstValue) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            *firstValue = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Moves a file to a name that must not exist yet; never replaces anything.
bool MoveWithoutReplacing(const std::string& from, const std::string& to, std::string& error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {
        // The file system cannot rename without replacing: a hard link refuses an existing name.
        if (::link(from.c_str(), to.c_str()) == 0) {
            if (::unlink(from.c_str()) == 0) return true;
            err = errno;
            ::unlink(to.c_str());
        } else {
            err = errno;
        }
    }
    error = std::strerror(err);
    return false;
}

std::string_view ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt, column))};
}

// Nullopt for a row this version cannot make sense of.
std::optional<StoreValue> ReadRow(sqlite3_stmt* stmt) {
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) return std::nullopt;
    sqlite3_int64 type = sqlite3_column_int64(stmt, 1);
    if (type == static_cast<int>(StoreValue::Type::Int)) {
        sqlite3_int64 i = sqlite3_column_int64(stmt, 2);
        if (sqlite3_column_type(stmt, 2) != SQLITE_INTEGER || i < std::numeric_limits<int32_t>::min() ||
            i > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return StoreValue::Int(static_cast<int32_t>(i));
    }
    if (type == static_cast<int>(StoreValue::Type::Float)) {
        sqlite3_int64 bits = sqlite3_column_int64(stmt, 3);
        if (sqlite3_column_type(stmt, 3) != SQLITE_INTEGER || bits < 0 || bits > std::numeric_limits<uint32_t>::max()) {
            return std::nullopt;
        }
        return StoreValue::Float(std::bit_cast<float>(static_cast<uint32_t>(bits)));
    }
    if (type == static_cast<int>(StoreValue::Type::String)) {
        if (sqlite3_column_type(stmt, 4) != SQLITE_TEXT) return std::nullopt;
        return StoreValue::String(ColumnText(stmt, 4));
    }
    return std::nullopt;
}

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

SqliteBackend::SqliteBackend(std::string path, host::Log* log) : m_path(std::move(path)), m_log(log) {
    {
        std::lock_guard dbLock(m_dbMutex);
        std::string reason;
        if (!EnsureOpen(reason)) NoteFailure(reason);
    }
    try {
        m_writer = std::thread([this] { WriterLoop(); });
    } catch (const std::exception& e) {
        // Without a thread the batches are written on the caller's thread instead.
        Report(std::string("store: no writer thread (") + e.what() + "); the save is written on the frame thread");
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
    std::vector<std::pair<std::string, StoreValue>> rows;
    {
        std::lock_guard dbLock(m_dbMutex);
        if (m_db) {
            sqlite3_stmt* select = nullptr;
            int rc = sqlite3_prepare_v2(m_db, "SELECT key, type, i, f, s FROM prefs", -1, &select, nullptr);
            size_t skipped = 0;
            while (rc == SQLITE_OK || rc == SQLITE_ROW) {
                if ((rc = sqlite3_step(select)) != SQLITE_ROW) break;
                if (auto value = ReadRow(select)) {
                    rows.emplace_back(std::string(ColumnText(select, 0)), std::move(*value));
                } else {
                    ++skipped;  // left in the file untouched
                }
            }
            if (rc != SQLITE_DONE) {
                Report("store: reading " + m_path + " stopped early (" + ErrorText(m_db, rc) + "); loaded " +
                       std::to_string(rows.size()) + " entries");
            }
            sqlite3_finalize(select);
            if (skipped != 0) {
                Report("store: skipped " + std::to_string(skipped) + " unreadable entries in " + m_path);
            }
        }
    }
    DeliverLog();
    return rows;
}

void SqliteBackend::Write(StoreBatch batch) {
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

void SqliteBackend::WriterLoop() {
    // Woken by the frame thread, a writer of equal priority is often run at once on the same
    // core, stalling the frame for the whole transaction; a lower priority lets the frame go on.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWriterNice);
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
        if (sync && m_db) sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    } catch (const std::exception& e) {
        Report(std::string("store: unexpected failure while saving: ") + e.what());
    }
}

void SqliteBackend::WriteBatch(StoreBatch&& batch) {
    if (!m_unwritten.Empty()) {
        m_unwritten.Merge(std::move(batch));
        RetryUnwritten();
        return;
    }
    std::string reason;
    if (EnsureOpen(reason) && Commit(batch, reason)) {
        NoteWritable();
        return;
    }
    m_unwritten.Merge(std::move(batch));
    NoteFailure(reason);
}

void SqliteBackend::RetryUnwritten() {
    if (m_unwritten.Empty() && !m_failing) return;
    std::string reason;
    if (EnsureOpen(reason) && (m_unwritten.Empty() || Commit(m_unwritten.ToBatch(), reason))) {
        m_unwritten = {};
        NoteWritable();
    } else {
        NoteFailure(reason);
    }
}

void SqliteBackend::NoteFailure(const std::string& reason) {
    if (m_failing) return;
    m_failing = true;
    Report("store: cannot write the save file " + m_path + " (" + reason +
           "); progress is kept in memory and saved once the file can be written");
}

void SqliteBackend::NoteWritable() {
    if (!m_failing) return;
    m_failing = false;
    Report("store: the save file " + m_path + " can be written again; the progress kept in memory is saved");
}

bool SqliteBackend::EnsureOpen(std::string& reason) {
    if (m_db) return true;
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
           " and a fresh save was started");
    if (TryOpen(reason) != OpenResult::Ok) {
        Close();
        return false;
    }
    return true;
}

// Looks at an existing save without changing it: not even sqlite may write to a file (or
// drop its journal) before we know it is ours, or what gets set aside would not be the original.
SqliteBackend::OpenResult SqliteBackend::Inspect(const std::string& path, std::string& reason) {
    using Result = OpenResult;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            reason = "cannot read it";
            return Result::Unavailable;
        }
        char header[sizeof kSqliteHeader] = {};
        in.read(header, sizeof header);
        if (in.gcount() != sizeof header || std::memcmp(header, kSqliteHeader, sizeof header) != 0) {
            reason = "not a database file";
            return Result::Damaged;
        }
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    auto finish = [&](Result result, std::string why) {
        reason = std::move(why);
        sqlite3_close_v2(db);
        return result;
    };
    auto fail = [&](int code) {
        return finish(IsDamage(code) ? Result::Damaged : Result::Unavailable, ErrorText(db, code));
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    std::string check;
    if ((rc = StepAll(db, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
    if (check != "ok") return finish(Result::Damaged, "integrity check: " + check);

    sqlite3_stmt* info = nullptr;
    if ((rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &info, nullptr)) != SQLITE_OK) return fail(rc);
    std::vector<std::string> columns;
    bool keyIsPrimary = false;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        columns.emplace_back(ColumnText(info, 1));
        if (columns.back() == "key") keyIsPrimary = sqlite3_column_int(info, 5) == 1;
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) return fail(rc);

    if (columns.empty()) {
        std::string objects;
        if ((rc = StepAll(db, "SELECT count(*) FROM sqlite_schema", &objects)) != SQLITE_OK) return fail(rc);
        if (objects != "0") return finish(Result::Damaged, "a database without the progress table");
    } else if (!keyIsPrimary ||
               !std::equal(columns.begin(), columns.end(), std::begin(kExpectedColumns), std::end(kExpectedColumns))) {
        return finish(Result::Damaged, "the progress table has the wrong shape");
    }
    return finish(Result::Ok, {});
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
    std::error_code sizeError;
    auto size = fs::file_size(file, sizeError);
    if (!sizeError && size > 0) {
        OpenResult inspected = Inspect(m_path, reason);
        if (inspected != OpenResult::Ok) return inspected;
    }

    int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    auto fail = [&](int code) {
        reason = ErrorText(m_db, code);
        Close();
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    if ((rc = StepAll(m_db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc);
    if ((rc = StepAll(m_db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);
    if ((rc = StepAll(m_db, kCreateTable)) != SQLITE_OK) return fail(rc);
    if (!Prepare(reason)) {
        Close();
        return OpenResult::Unavailable;
    }
    return OpenResult::Ok;
}

bool SqliteBackend::Prepare(std::string& reason) {
    struct Statement {
        sqlite3_stmt** slot;
        const char* sql;
    };
    const Statement statements[] = {
        {&m_begin, "BEGIN IMMEDIATE"},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
        {&m_upsert, "INSERT OR REPLACE INTO prefs(key, type, i, f, s) VALUES(?1, ?2, ?3, ?4, ?5)"},
        {&m_erase, "DELETE FROM prefs WHERE key = ?1"},
        {&m_eraseAll, "DELETE FROM prefs"},
    };
    for (const Statement& statement : statements) {
        int rc = sqlite3_prepare_v3(m_db, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, statement.slot, nullptr);
        if (rc != SQLITE_OK) {
            reason = ErrorText(m_db, rc);
            return false;
        }
    }
    return true;
}

bool SqliteBackend::SetAside(std::string& asidePath, std::string& error) {
    Close();
    const std::string companions[] = {"-wal", "-shm", "-journal"};
    for (int n = 1;; ++n) {
        std::string candidate = m_path + ".damaged-" + std::to_string(n);
        bool taken = Exists(candidate);
        for (const std::string& suffix : companions) taken = taken || Exists(candidate + suffix);
        if (taken) continue;
        if (!MoveWithoutReplacing(m_path, candidate, error)) {
            if (Exists(candidate)) continue;  // someone took the name meanwhile
            return false;
        }
        asidePath = candidate;
        // A journal left beside a fresh file could be replayed into it, so it must go too.
        for (const std::string& suffix : companions) {
            if (Exists(m_path + suffix) && !MoveWithoutReplacing(m_path + suffix, candidate + suffix, error)) {
                error = "moved the file to " + candidate + " but not its " + suffix + " file: " + error;
                return false;
            }
        }
        return true;
    }
}

bool SqliteBackend::Commit(const StoreBatch& batch, std::string& reason) {
    auto run = [&](sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE && reason.empty()) reason = ErrorText(m_db, rc);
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
        sqlite3_stmt* stmt = change.value ? m_upsert : m_erase;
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
        ok = run(stmt);
    }
    if (ok && run(m_commit)) return true;
    run(m_rollback);
    // Reopen from scratch on the next attempt: whatever broke may have been fixed by then.
    Close();
    return false;
}

void SqliteBackend::Close() {
    for (sqlite3_stmt** stmt : {&m_begin, &m_commit, &m_rollback, &m_upsert, &m_erase, &m_eraseAll}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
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

}  // namespace platform
