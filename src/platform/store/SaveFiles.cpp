/*
 * Looks at, moves and copies files through POSIX calls that refuse an existing target rather than
 * check for it first, so no other process can slip a file in between. Queries use lstat and so
 * describe a link itself, not what it points to. Failures come back as the text of errno.
 */
#include "platform/store/SaveFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/store/Handles.h"

namespace platform::savefiles {

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

Presence Look(const std::string& path, std::string& error) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) return Presence::Present;
    // Other errors, such as a folder that may not be searched, do not prove the name is absent.
    if (errno != ENOENT) {
        error = std::strerror(errno);
        return Presence::Unknown;
    }
    // A missing folder is a first launch too, but only if its own parent can be seen.
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // The climb ends at a bare name or at the root, which is its own parent.
    if (parent.empty() || parent == std::filesystem::path(path)) return Presence::Missing;
    // With /a present and /a/b gone, /a/b/save asks about /a/b, which asks about /a; both answers
    // are Missing.
    return Look(parent.string(), error) == Presence::Unknown ? Presence::Unknown : Presence::Missing;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<FileId> IdOf(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileId{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

bool MoveWithoutReplacing(const std::string& from, const std::string& to, std::string& error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Kept at once, since later calls overwrite errno. A taken name gives EEXIST and goes straight
    // to the error below.
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {
        // The file system cannot rename without replacing: a hard link refuses an existing name.
        if (::link(from.c_str(), to.c_str()) == 0) {
            // For a moment both names stand for the one file. If the old name cannot be removed,
            // the new one is taken back so the move has not half happened.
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

bool CopyToNew(const std::string& from, const std::string& to, std::string& error) {
    UniqueFd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!in) {
        error = "cannot read " + from + ": " + std::strerror(errno);
        return false;
    }
    // O_EXCL fails on an existing name, so the unlink at the end can only concern a file created
    // here.
    UniqueFd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!out) {
        error = "cannot create " + to + ": " + std::strerror(errno);
        return false;
    }
    char buffer[64 * 1024];
    bool ok = true;
    for (;;) {
        ssize_t got = ::read(in.Get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = "cannot read " + from + ": " + std::strerror(errno);
            ok = false;
            break;
        }
        // A write may take less than it was given: of 65536 bytes it may take 40000, and the next
        // turn offers the other 25536.
        for (ssize_t done = 0; ok && done < got;) {
            ssize_t put = ::write(out.Get(), buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                // A write of 0 bytes sets no errno, so it is reported as a full disk.
                error = "cannot write " + to + ": " + std::strerror(put < 0 ? errno : ENOSPC);
                ok = false;
            } else {
                done += put;
            }
        }
        if (!ok) break;
    }
    if (ok && ::fsync(out.Get()) != 0) {
        error = "cannot write " + to + ": " + std::strerror(errno);
        ok = false;
    }
    // The last writes may only fail as the file closes.
    if (out.Close() != 0 && ok) {
        error = "cannot write " + to + ": " + std::strerror(errno);
        ok = false;
    }
    if (!ok) ::unlink(to.c_str());
    return ok;
}

void SyncFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, which means the current folder. Failure is not
    // reported to the caller.
    UniqueFd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) ::fsync(fd.Get());
}

}  // namespace platform::savefiles
