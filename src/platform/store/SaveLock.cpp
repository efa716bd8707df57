/*
 * Takes an exclusive flock on the lock file by polling until it succeeds or the time runs out. The
 * constructor does all the work and leaves one of three states with a reason; only Held keeps the
 * descriptor open. That descriptor is the lock: moving the object hands it over, and closing it
 * gives the lock up.
 */
#include "platform/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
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

SaveLock::SaveLock(const std::string& savePath, double waitSeconds) {
    const std::string path = LockPath(savePath);
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A failure here is ignored, because the open below then fails and reports it.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A folder the game may not write to can still hold a lock file someone else made.
    if (m_fd < 0) m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (m_fd < 0) {
        m_state = State::Unavailable;
        m_reason = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return;
    }
    // The steady clock keeps the wait right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_state = State::Held;
            m_reason.clear();
            return;
        }
        int err = errno;
        if (err != EWOULDBLOCK && err != EINTR) {
            m_state = State::Unavailable;
            m_reason = "cannot lock " + path + ": " + std::strerror(err);
            break;
        }
        // Checked after an attempt, so a wait of 0 still tries once. A wait of 0.12 seconds tries
        // at about 0, 50, 100 and 150 ms, then gives up.
        if (std::chrono::steady_clock::now() >= deadline) {
            m_state = State::InUse;
            m_reason = "another game has this save open";
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    ::close(m_fd);
    m_fd = -1;
}

SaveLock::~SaveLock() { Release(); }

SaveLock::SaveLock(SaveLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_state(std::exchange(other.m_state, State::Unavailable)),
      m_reason(std::move(other.m_reason)) {}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
    if (this != &other) {
        Release();
        // Taking -1 in exchange keeps the other object's destructor from closing the descriptor
        // now held here.
        m_fd = std::exchange(other.m_fd, -1);
        m_state = std::exchange(other.m_state, State::Unavailable);
        m_reason = std::move(other.m_reason);
    }
    return *this;
}

void SaveLock::Release() {
    if (m_fd >= 0) ::close(m_fd);  // closing drops the lock
    m_fd = -1;
}

}  // namespace platform
