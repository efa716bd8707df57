/*
 * Appends time-stamped lines to a file and starts a new one when the size limit is reached. m_size
 * follows the file's length, so Write need not ask the system for it. A null m_file means that
 * logging is off, and Write then returns at once.
 */
#include "platform/store/SaveLog.h"

#include <cstdio>
#include <ctime>

namespace platform {

SaveLog::SaveLog(std::string path, long maxBytes) : m_path(std::move(path)), m_maxBytes(maxBytes) { Open(); }

SaveLog::~SaveLog() {
    if (m_file) std::fclose(m_file);
}

void SaveLog::Open() {
    m_file = std::fopen(m_path.c_str(), "ae");
    m_size = 0;
    if (!m_file) return;
    std::fseek(m_file, 0, SEEK_END);
    m_size = std::ftell(m_file);
}

void SaveLog::Write(std::string_view line) {
    if (!m_file) return;
    // Tested before the line is added, so a file may pass the limit by its last line.
    if (m_size >= m_maxBytes) {
        std::fclose(m_file);
        m_file = nullptr;
        std::rename(m_path.c_str(), (m_path + ".1").c_str());
        Open();
        if (!m_file) return;
    }
    char stamp[32] = {};
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    int written = std::fprintf(m_file, "%s %.*s\n", stamp, static_cast<int>(line.size()), line.data());
    // Whole lines reach the file at once, so a game that is killed leaves no half line behind.
    std::fflush(m_file);
    if (written > 0) m_size += written;
}

}  // namespace platform
