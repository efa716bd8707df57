#pragma once

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// The store's SQLite connections and statements and its file descriptors, each closed by its
// owner, on every path out.
namespace platform {

struct CloseDatabase {
    void operator()(sqlite3* db) const noexcept;
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* stmt) const noexcept;
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// sqlite3_open_v2 into an owner; SQLite hands out a connection even when opening fails (it
// carries the error message), so the owner is set whatever `rc` says.
Database OpenDatabase(const std::string& path, int flags, int& rc);
// sqlite3_prepare_v3; empty when `rc` is not SQLITE_OK.
Statement PrepareStatement(sqlite3* db, const char* sql, int& rc, unsigned flags = 0);

// A file descriptor; -1 owns nothing.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) {}
    ~UniqueFd() { Close(); }
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    int Release() {
        int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void Reset(int fd = -1) {
        Close();
        m_fd = fd;
    }
    // close()'s own answer, for a file whose last writes it may report; 0 when nothing was open.
    int Close();

private:
    int m_fd = -1;
};

}  // namespace platform
