// The launch side of the save file: reading it, retrying it, setting a damaged one aside and
// bringing the newest good backup back. The writing side is in SqliteBackend.cpp.
#include "platform/store/SqliteBackend.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/store/SaveBackups.h"
#include "platform/store/SaveFiles.h"
#include "platform/store/WalCheck.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using savefiles::Exists;
using savefiles::IsRegularFile;
using savefiles::MoveWithoutReplacing;

constexpr auto kLoadRetryInterval = std::chrono::milliseconds(200);
// A journal left beside a fresh file could be replayed into it, so these go with a file set aside.
const char* const kCompanions[] = {"-wal", "-journal"};

}  // namespace

void SqliteBackend::LoadAtLaunch() {
    if (m_lock->GetState() == SaveLock::State::InUse) {
        m_outcome = Loaded::InUse;
        Report("store: " + m_path + " is open in another game; this one neither reads nor writes it");
        return;
    }
    std::string reason;
    SaveRows rows;
    ReadResult result = ReadResult::Unavailable;
    const auto deadline = Clock::now() + std::chrono::duration<double>(m_options.loadRetrySeconds);
    for (;;) {
        reason.clear();
        result = LoadFile(m_path, rows, reason);
        if ((result != ReadResult::Unavailable && result != ReadResult::Busy) || Clock::now() >= deadline) break;
        std::this_thread::sleep_for(kLoadRetryInterval);
    }
    if (result == ReadResult::Unavailable || result == ReadResult::Busy) {
        m_outcome = Loaded::NotLoaded;
        Report("store: cannot load the save file " + m_path + " (" + reason +
               "); playing without saving, and the file is left untouched");
        return;
    }
    if (result == ReadResult::Damaged) {
        std::string aside;
        std::string moveError;
        if (!SetAside(aside, moveError)) {
            m_outcome = Loaded::NotLoaded;
            Report("store: the save file " + m_path + " is damaged (" + reason + ") and could not be moved aside (" +
                   moveError + "); playing without saving, and the file is left untouched");
            return;
        }
        std::string backup;
        std::string restoreReason;
        if (RestoreNewestBackup(backup) && LoadFile(m_path, rows, restoreReason) == ReadResult::Ok) {
            m_outcome = Loaded::Restored;
            Report("store: the save file " + m_path + " was damaged (" + reason + "); it was moved to " + aside +
                   " and the backup " + backup + " was restored");
        } else {
            rows.clear();
            m_outcome = Loaded::StartedFresh;
            Report("store: the save file " + m_path + " was damaged (" + reason + "); it was moved to " + aside +
                   " and a fresh save was started");
        }
    } else if (m_walCopied) {
        m_outcome = Loaded::Restored;
    } else if (!Exists(m_path) && HasBackup()) {
        // Gone while its backups are still there: this is no first launch, and the player did not
        // start over (the game's own reset keeps the file), so the progress comes back.
        std::string backup;
        std::string restoreReason;
        if (RestoreNewestBackup(backup) && LoadFile(m_path, rows, restoreReason) == ReadResult::Ok) {
            m_outcome = Loaded::Restored;
            Report("store: the save file " + m_path + " is missing beside its backups; the backup " + backup +
                   " was restored");
        } else {
            rows.clear();
            m_outcome = Loaded::StartedFresh;
            Report("store: the save file " + m_path +
                   " is missing beside its backups, and none of them is usable; a fresh save was started");
        }
    } else {
        m_outcome = Exists(m_path) ? Loaded::Existing : Loaded::New;
    }
    m_mayWrite = true;
    for (const auto& [key, value] : rows) {
        m_mirror.insert_or_assign(key, value);
        m_mirrorSeal += RowSeal(key, value);
    }
    m_loadedRows = std::move(rows);
}

ReadResult SqliteBackend::LoadFile(const std::string& path, SaveRows& rows, std::string& reason) {
    rows.clear();
    const std::string wal = path + "-wal";
    std::string error;
    switch (savefiles::Look(path, error)) {
    case savefiles::Presence::Unknown:
        reason = "cannot look into its folder: " + error;
        return ReadResult::Unavailable;
    case savefiles::Presence::Missing:
        if (!Exists(wal)) return ReadResult::Ok;  // no save yet
        reason = "a -wal file without its database";
        return ReadResult::Damaged;
    case savefiles::Presence::Present:
        break;
    }
    if (!IsRegularFile(path)) {
        reason = "not a plain file";
        return ReadResult::Damaged;
    }
    if (Exists(wal) && !IsRegularFile(wal)) {
        reason = "its -wal is not a plain file";
        return ReadResult::Unavailable;
    }
    std::error_code ec;
    if (fs::file_size(path, ec) == 0 && !ec) {
        // A game killed while it made the file leaves it empty (and its -wal too): nothing was
        // ever written there. With a backup beside it, an empty file is a save that lost it all.
        std::error_code walError;
        const bool walEmpty = !Exists(wal) || (fs::file_size(wal, walError) == 0 && !walError);
        if (walEmpty && !IsRegularFile(backups::PathOf(m_path, 1))) return ReadResult::Ok;
        reason = "the file is empty";
        return ReadResult::Damaged;
    }
    if (::access(path.c_str(), R_OK) != 0) {
        reason = "cannot read it";
        return ReadResult::Unavailable;
    }
    if (!HasDatabaseHeader(path)) {
        reason = "not a database file";
        return ReadResult::Damaged;
    }
    std::string walReason;
    // Once copied aside, the damaged frames are the copy's business; SQLite overwrites them.
    if (!m_walCopied && CheckWal(wal, walReason) == WalState::Damaged) {
        std::string aside;
        if (!CopyAsideWithWal(aside, reason)) {
            reason = walReason + ", and it could not be copied aside: " + reason;
            return ReadResult::Unavailable;
        }
        // SQLite replays the intact frames: the last transaction before the damage comes back.
        Report("store: " + walReason + " in " + wal + "; the save and its -wal were copied to " + aside +
               " and the save goes on from its last intact transaction");
        m_walCopied = true;
    }
    const bool hadShm = Exists(path + "-shm");
    const bool hadWal = Exists(wal);
    size_t skipped = 0;
    ReadResult result = ReadSave(path, rows, skipped, reason);
    if (result == ReadResult::Unavailable && ::access(path.c_str(), R_OK) == 0) {
        // SQLite cannot even read a WAL database where it may not make the -wal's index (a
        // folder the player may not write to, a full disk); a private copy elsewhere it can.
        // Never while another program holds the lock: that copy could be torn.
        result = ReadCopy(path, rows, skipped, reason);
    }
    // A read-only look at a WAL database leaves an empty -wal and an index behind; neither may
    // follow the save if it is set aside. Nothing else has the file open: we hold its lock.
    if (!m_db) {
        if (!hadShm) ::unlink((path + "-shm").c_str());
        if (!hadWal && fs::file_size(wal, ec) == 0 && !ec) ::unlink(wal.c_str());
    }
    if (skipped != 0 && result == ReadResult::Ok)
        Report("store: skipped " + std::to_string(skipped) + " unreadable entries in " + path);
    return result;
}

ReadResult SqliteBackend::ReadCopy(const std::string& path, SaveRows& rows, size_t& skipped, std::string& reason) {
    std::string folder = (fs::temp_directory_path() / "fray-read-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return ReadResult::Unavailable;
    const std::string copy = folder + "/save.db";
    std::string error;
    ReadResult result = ReadResult::Unavailable;
    if (savefiles::CopyToNew(path, copy, error) &&
        (!Exists(path + "-wal") || savefiles::CopyToNew(path + "-wal", copy + "-wal", error))) {
        result = ReadSave(copy, rows, skipped, reason);
    } else {
        reason += "; " + error;
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return result;
}

bool SqliteBackend::HasBackup() const {
    for (int n = 1; n <= m_options.backups; ++n)
        if (Exists(backups::PathOf(m_path, n))) return true;
    return false;
}

bool SqliteBackend::RestoreNewestBackup(std::string& from) {
    for (int n = 1; n <= m_options.backups; ++n) {
        const std::string backup = backups::PathOf(m_path, n);
        if (!IsRegularFile(backup)) continue;
        SaveRows rows;
        size_t skipped = 0;
        std::string reason;
        if (ReadSave(backup, rows, skipped, reason) != ReadResult::Ok) {
            Report("store: the backup " + backup + " is not usable either (" + reason + ")");
            continue;
        }
        std::string error;
        if (!savefiles::CopyToNew(backup, m_path, error)) {
            Report("store: could not restore the backup " + backup + ": " + error);
            return false;
        }
        savefiles::SyncFolderOf(m_path);
        from = backup;
        return true;
    }
    return false;
}

std::string SqliteBackend::FreeAsideName(const char* kind) const {
    for (int n = 1;; ++n) {
        std::string candidate = m_path + "." + kind + "-" + std::to_string(n);
        bool taken = Exists(candidate) || Exists(candidate + "-shm");
        for (const char* suffix : kCompanions) taken = taken || Exists(candidate + suffix);
        if (!taken) return candidate;
    }
}

bool SqliteBackend::SetAside(std::string& asidePath, std::string& error, const char* kind) {
    Close();
    for (;;) {
        std::string candidate = FreeAsideName(kind);
        if (Exists(m_path) && !MoveWithoutReplacing(m_path, candidate, error)) {
            if (Exists(candidate)) continue;  // someone took the name meanwhile
            return false;
        }
        asidePath = candidate;
        // A journal left beside a fresh file could be replayed into it, so it goes with the file;
        // the -shm is only an index of the -wal, rebuilt from it, and would be stray beside either.
        for (const char* suffix : kCompanions) {
            if (Exists(m_path + suffix) && !MoveWithoutReplacing(m_path + suffix, candidate + suffix, error)) {
                error = "moved the file to " + candidate + " but not its " + suffix + " file: " + error;
                return false;
            }
        }
        ::unlink((m_path + "-shm").c_str());
        savefiles::SyncFolderOf(m_path);
        return true;
    }
}

bool SqliteBackend::CopyAsideWithWal(std::string& asidePath, std::string& error) {
    asidePath = FreeAsideName("damaged");
    if (!savefiles::CopyToNew(m_path, asidePath, error)) return false;
    if (!savefiles::CopyToNew(m_path + "-wal", asidePath + "-wal", error)) {
        ::unlink(asidePath.c_str());
        return false;
    }
    savefiles::SyncFolderOf(m_path);
    return true;
}

}  // namespace platform
