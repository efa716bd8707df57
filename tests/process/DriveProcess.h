#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fraytest {

// `fray drive` in a process of its own, fed and read through pipes, so a test can play it line by
// line and kill it however it likes. The binary is the one this build made (FRAY_BINARY).
class DriveProcess {
public:
    explicit DriveProcess(std::vector<std::string> arguments);
    ~DriveProcess();
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    void Send(std::string_view lines);
    // The next answer line, skipping the driver's notes; none once the driver has gone.
    std::optional<std::string> Answer();
    // SIGKILL, as a crash or a phone's task killer would; reaps the process.
    void Kill();
    // Closes its input and waits for it to finish; the exit status (-1 if killed by a signal).
    int Finish();
    // Whether it has ended on its own, without waiting.
    bool Ended();
    // Everything it wrote to stderr (after Finish or Kill).
    std::string Errors();
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    std::FILE* m_out = nullptr;
    int m_err = -1;
    int m_status = -1;
    bool m_reaped = false;
};

}  // namespace fraytest
