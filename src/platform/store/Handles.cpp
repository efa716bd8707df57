/*
 * Opens SQLite handles straight into owners and closes them, and closes file descriptors at most
 * once.
 */
#include "platform/store/Handles.h"

#include <sqlite3.h>
#include <unistd.h>

namespace platform {

// The v2 close waits for statements still open on the connection instead of refusing.
void CloseDatabase::operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }

void FinalizeStatement::operator()(sqlite3_stmt* stmt) const noexcept { sqlite3_finalize(stmt); }

Database OpenDatabase(const std::string& path, int flags, int& rc) {
    sqlite3* db = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    return Database(db);
}

Statement PrepareStatement(sqlite3* db, const char* sql, int& rc, unsigned flags) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v3(db, sql, -1, flags, &stmt, nullptr);
    return Statement(rc == SQLITE_OK ? stmt : (sqlite3_finalize(stmt), nullptr));
}

int UniqueFd::Close() {
    if (m_fd < 0) return 0;
    int rc = ::close(m_fd);
    // Forgotten even when close() reports an error, because the number may soon belong to another
    // file.
    m_fd = -1;
    return rc;
}

}  // namespace platform
