/*
 * Runs the binary's drive command as a child process and talks to it over three pipes: lines go to
 * its standard input, answers come from its standard output, and errors are collected apart. Kill,
 * Finish and Ended can each reap the child, so they share m_reaped and m_status.
 */
#include "DriveProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace fraytest {

DriveProcess::DriveProcess(std::vector<std::string> arguments) {
    int in[2], out[2], err[2];
    // These descriptors close on exec while the copies made by dup2 stay open, so the child does
    // not hold the write end of its own input and can see it end.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
    arguments.insert(arguments.begin(), {FRAY_BINARY, "drive"});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    m_in = in[1];
    m_out = ::fdopen(out[0], "r");
    m_err = err[0];
}

DriveProcess::~DriveProcess() {
    if (!m_reaped && m_pid > 0) Kill();
    if (m_in >= 0) ::close(m_in);
    if (m_out) std::fclose(m_out);
    if (m_err >= 0) ::close(m_err);
}

void DriveProcess::Send(std::string_view lines) {
    // A driver that died leaves a broken pipe; the test finds out from Answer.
    ::signal(SIGPIPE, SIG_IGN);
    while (!lines.empty() && m_in >= 0) {
        ssize_t put = ::write(m_in, lines.data(), lines.size());
        if (put <= 0) return;
        lines.remove_prefix(static_cast<size_t>(put));
    }
}

std::optional<std::string> DriveProcess::Answer() {
    char buffer[4096];
    while (m_out && std::fgets(buffer, sizeof buffer, m_out)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (line.rfind("NOTE", 0) == 0) continue;
        return line;
    }
    return std::nullopt;
}

void DriveProcess::Kill() {
    // Once the child is reaped its process number may be reused, so it must not be signalled
    // again.
    if (m_reaped || m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, &m_status, 0);
    m_reaped = true;
}

int DriveProcess::Finish() {
    // Closing the input gives the driver end of file before the wait. A child ended by a signal
    // yields -1.
    if (m_in >= 0) ::close(m_in);
    m_in = -1;
    if (!m_reaped && m_pid > 0) {
        ::waitpid(m_pid, &m_status, 0);
        m_reaped = true;
    }
    return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

bool DriveProcess::Ended() {
    if (!m_reaped && m_pid > 0 && ::waitpid(m_pid, &m_status, WNOHANG) == m_pid) m_reaped = true;
    return m_reaped;
}

std::string DriveProcess::Errors() {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    // This reads to end of file and blocks while the child holds the pipe open, so call it after
    // Finish or Kill.
    while (m_err >= 0 && (got = ::read(m_err, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(got));
    return text;
}

}  // namespace fraytest
