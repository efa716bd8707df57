#pragma once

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

#include "host/StoreBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace host {
class Log;
}

namespace platform {

// The save file: one SQLite database in WAL mode. Write only queues the batch; a writer thread
// owned by the backend turns each batch into one transaction.
//
// Bad storage never stops the game. A file that is not a database, is damaged or has the wrong
// shape is moved aside (never overwritten or deleted) and a fresh save is started. A save that
// cannot be written keeps the unwritten changes merged in memory and retries them with every
// later batch and at Sync, logging once when writing starts failing and once when it recovers.
//
// The log is only written from the thread that calls the backend (the frame thread); lines
// from the writer thread wait for the next call.
class SqliteBackend final : public host::StoreBackend {
public:
    SqliteBackend(std::string path, host::Log* log);
    ~SqliteBackend() override;
    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    std::vector<std::pair<std::string, host::StoreValue>> LoadAll() override;
    void Write(host::StoreBatch batch) override;
    // Waits for the queue to drain (retrying unwritten changes), then checkpoints the WAL.
    void Sync() override;

    const std::string& Path() const { return m_path; }

private:
    enum class OpenResult { Ok, Damaged, Unavailable };

    // Changes that could not be written yet, latest value per key.
    struct Unwritten {
        bool eraseAll = false;
        std::map<std::string, std::optional<host::StoreValue>, std::less<>> changes;

        bool Empty() const { return !eraseAll && changes.empty(); }
        void Merge(host::StoreBatch&& batch);
        host::StoreBatch ToBatch() const;
    };

    void WriterLoop();
    void RunJob(std::optional<host::StoreBatch> batch, bool sync);

    // Everything below runs with m_dbMutex held.
    bool EnsureOpen(std::string& reason);
    OpenResult TryOpen(std::string& reason);
    static OpenResult Inspect(const std::string& path, std::string& reason);
    bool Prepare(std::string& reason);
    bool SetAside(std::string& asidePath, std::string& reason);
    bool Commit(const host::StoreBatch& batch, std::string& reason);
    void WriteBatch(host::StoreBatch&& batch);
    void RetryUnwritten();
    void NoteFailure(const std::string& reason);
    void NoteWritable();
    void Close();

    void Report(std::string line);
    void DeliverLog();
    void Deliver(const std::vector<std::string>& lines);

    const std::string m_path;
    host::Log* m_log;

    std::mutex m_dbMutex;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_erase = nullptr;
    sqlite3_stmt* m_eraseAll = nullptr;
    Unwritten m_unwritten;
    bool m_failing = false;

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

}  // namespace platform
