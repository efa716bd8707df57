#pragma once

#include <string>

#include "platform/store/Handles.h"

namespace platform {

// One process plays a save at a time. The lock is an advisory lock on a small file beside the
// save ("save.db.lock"), held for as long as this object lives; the kernel drops it when the
// process dies, however it dies, so a killed game never locks the player out. The lock file
// itself is never deleted: removing it would let two processes lock two different files.
class SaveLock {
public:
    enum class State { Held, InUse, Unavailable };

    SaveLock() = default;
    // Tries for up to `waitSeconds` (a game that is closing may still hold it for a moment).
    SaveLock(const std::string& savePath, double waitSeconds);
    SaveLock(SaveLock&& other) noexcept;
    SaveLock& operator=(SaveLock&& other) noexcept;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Whether the lock file at the path is still the one held. The save's folder can be deleted
    // while the game runs: a second game would then lock a new file beside ours, so the lock
    // moves to the file there now. False (and the lock not held) when it cannot be taken.
    bool Renew();

    State GetState() const { return m_state; }
    bool Held() const { return m_state == State::Held; }
    // Why the lock is not held, for the log.
    const std::string& Reason() const { return m_reason; }

    static std::string LockPath(const std::string& savePath) { return savePath + ".lock"; }

private:
    std::string m_savePath;
    UniqueFd m_fd;
    State m_state = State::Unavailable;
    std::string m_reason = "no save file";
};

}  // namespace platform
