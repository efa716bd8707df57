#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "host/Log.h"

namespace platform {

// The diagnostic log kept beside the save ("save.db.log"): every line with its time, appended.
// It stays small: past `maxBytes` the file becomes "save.db.log.1" (replacing the older one) and
// a new one starts. A folder where it cannot be written makes it write nothing, never fail.
class SaveLog final : public host::Log {
public:
    static constexpr long kMaxBytes = 256 * 1024;

    explicit SaveLog(std::string path, long maxBytes = kMaxBytes);
    ~SaveLog() override;
    SaveLog(const SaveLog&) = delete;
    SaveLog& operator=(const SaveLog&) = delete;

    void Write(std::string_view line) override;
    const std::string& Path() const { return m_path; }

    static std::string PathFor(const std::string& savePath) { return savePath + ".log"; }

private:
    void Open();

    std::string m_path;
    long m_maxBytes;
    std::FILE* m_file = nullptr;
    long m_size = 0;
};

// Hands every line to each of several logs (a null one is skipped).
class TeeLog final : public host::Log {
public:
    explicit TeeLog(std::vector<host::Log*> logs) : m_logs(std::move(logs)) {}
    void Write(std::string_view line) override {
        for (host::Log* log : m_logs)
            if (log) log->Write(line);
    }

private:
    std::vector<host::Log*> m_logs;
};

}  // namespace platform
