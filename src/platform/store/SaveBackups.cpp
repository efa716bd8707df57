#include "platform/store/SaveBackups.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>

#include "platform/store/SaveFiles.h"
#include "platform/store/SaveReader.h"

namespace platform::backups {

std::string PathOf(const std::string& savePath, int n) { return savePath + ".backup-" + std::to_string(n); }

namespace {

bool Fail(const std::string& fresh, std::string& reason, std::string why) {
    reason = std::move(why);
    ::unlink(fresh.c_str());
    return false;
}

}  // namespace

bool Make(sqlite3* db, const std::string& savePath, int count, std::string& reason) {
    if (count <= 0 || !db) return false;
    const std::string fresh = savePath + ".backup-new";
    ::unlink(fresh.c_str());  // ours, from a backup that was cut short

    sqlite3_stmt* vacuum = nullptr;
    int rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &vacuum, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(vacuum, 1, fresh.c_str(), -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(vacuum);
    }
    sqlite3_finalize(vacuum);
    if (rc != SQLITE_DONE) return Fail(fresh, reason, sqlite3_errmsg(db));

    // In rollback mode a backup is one file: reading it later leaves nothing beside it.
    sqlite3* copy = nullptr;
    rc = sqlite3_open_v2(fresh.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    std::string error = copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc);
    sqlite3_close_v2(copy);
    if (rc != SQLITE_OK) return Fail(fresh, reason, error);

    SaveRows rows;
    size_t skipped = 0;
    if (ReadSave(fresh, rows, skipped, error) != ReadResult::Ok) return Fail(fresh, reason, "the copy fails: " + error);
    int fd = ::open(fresh.c_str(), O_RDONLY | O_CLOEXEC);
    bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) return Fail(fresh, reason, "cannot write the copy to the disk");

    // Older backups move down first, so a kill in between loses at most the oldest.
    for (int n = count; n > 1; --n) {
        if (savefiles::IsRegularFile(PathOf(savePath, n - 1)))
            std::rename(PathOf(savePath, n - 1).c_str(), PathOf(savePath, n).c_str());
    }
    if (std::rename(fresh.c_str(), PathOf(savePath, 1).c_str()) != 0)
        return Fail(fresh, reason, "cannot move the copy into place");
    savefiles::SyncFolderOf(savePath);
    return true;
}

}  // namespace platform::backups
