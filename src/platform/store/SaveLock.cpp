/*
 * Takes and keeps the exclusive flock that lets one process use a save. The constructor opens the
 * lock file and retries a non-blocking flock until it succeeds, fails for good or runs out of
 * time, leaving the outcome in the state and the reason. A move hands over the descriptor and the
 * lock with it, and Renew relies on that to replace the object with a newly constructed one when
 * the path no longer leads to the locked file.
 */
#include "platform/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

namespace platform {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);

}  // namespace

SaveLock::SaveLock(const std::string& savePath, double waitSeconds) : m_savePath(savePath) {
    const std::string path = LockPath(savePath);
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
    // A folder the game may not write to can still hold a lock file someone else made.
    if (!fd) fd.Reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd) {
        m_state = State::Unavailable;
        m_reason = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return;
    }
    // The deadline is checked after each attempt, so a wait of 0 still tries once. A wait of 0.12
    // s tries at about 0, 50, 100 and 150 ms, the last one slightly late.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    for (;;) {
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) {
            m_state = State::Held;
            m_reason.clear();
            m_fd = std::move(fd);
            return;
        }
        int err = errno;
        // Only a lock held elsewhere or an interrupting signal is worth another try.
        if (err != EWOULDBLOCK && err != EINTR) {
            m_state = State::Unavailable;
            m_reason = "cannot lock " + path + ": " + std::strerror(err);
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            m_state = State::InUse;
            m_reason = "another game has this save open";
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

// The source becomes Unavailable, so two objects never both report the same lock as held.
SaveLock::SaveLock(SaveLock&& other) noexcept
    : m_savePath(std::move(other.m_savePath)),
      m_fd(std::move(other.m_fd)),
      m_state(std::exchange(other.m_state, State::Unavailable)),
      m_reason(std::move(other.m_reason)) {}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
    if (this != &other) {
        m_savePath = std::move(other.m_savePath);
        m_fd = std::move(other.m_fd);  // closing the old one drops its lock
        m_state = std::exchange(other.m_state, State::Unavailable);
        m_reason = std::move(other.m_reason);
    }
    return *this;
}

bool SaveLock::Renew() {
    if (m_savePath.empty()) return Held();
    if (Held()) {
        struct stat held {
        }, named{};
        // Device and inode together identify a file, so a lock file recreated under the same name
        // is told apart from the one held.
        if (::fstat(m_fd.Get(), &held) == 0 && ::lstat(LockPath(m_savePath).c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            return true;
        }
    }
    *this = SaveLock(m_savePath, 0);
    return Held();
}

}  // namespace platform
