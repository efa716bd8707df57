#pragma once

#include <string_view>

#include "host/Log.h"

namespace platform::sdl {

// The desktop game's diagnostic log: each line to stderr as it is written, for the developer
// running the game from a terminal.
class StderrLog final : public host::Log {
public:
    void Write(std::string_view line) override;
};

}  // namespace platform::sdl
