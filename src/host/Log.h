#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// The diagnostic log: short lines for the developer, never shown to the player.
class Log {
public:
    virtual ~Log() = default;
    virtual void Write(std::string_view line) = 0;
};

// Keeps every line; the headless host and the tests read them back.
class MemoryLog final : public Log {
public:
    void Write(std::string_view line) override { m_lines.emplace_back(line); }
    const std::vector<std::string>& Lines() const { return m_lines; }
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

private:
    std::vector<std::string> m_lines;
};

}  // namespace host
