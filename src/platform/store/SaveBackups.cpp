#include "platform/store/SaveBackups.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>

#include "platform/store/Handles.h"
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

bool WriteCopy(sqlite3* db, const std::string& to, std::string& reason) {
    int rc = 0;
    {
        Statement vacuum = PrepareStatement(db, "VACUUM INTO ?1", rc);
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(vacuum.get(), 1, to.c_str(), -1, SQLITE_TRANSIENT);
            rc = sqlite3_step(vacuum.get());
        }
    }
    // VACUUM INTO refuses a name that is taken; whatever else failed may have left a part behind.
    if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db);
        if (savefiles::Exists(to) && savefiles::IsRegularFile(to)) ::unlink(to.c_str());
        return false;
    }

    // In rollback mode a copy is one file: reading it later leaves nothing beside it.
    std::string error;
    {
        const Database copy = OpenDatabase(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, rc);
        if (rc == SQLITE_OK) rc = sqlite3_exec(copy.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        error = copy ? sqlite3_errmsg(copy.get()) : sqlite3_errstr(rc);
    }
    if (rc != SQLITE_OK) return Fail(to, reason, error);

    SaveRows rows;
    size_t skipped = 0;
    if (ReadSave(to, rows, skipped, error) != ReadResult::Ok) return Fail(to, reason, "the copy fails: " + error);
    const UniqueFd fd(::open(to.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd || ::fsync(fd.Get()) != 0) return Fail(to, reason, "cannot write the copy to the disk");
    return true;
}

bool Make(sqlite3* db, const std::string& savePath, int count, std::string& reason) {
    if (count <= 0 || !db) return false;
    const std::string fresh = savePath + ".backup-new";
    ::unlink(fresh.c_str());  // ours, from a backup that was cut short
    if (!WriteCopy(db, fresh, reason)) return false;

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
