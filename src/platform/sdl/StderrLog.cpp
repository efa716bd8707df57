/*
 * Prints each line to stderr, bounded by its length, as string_view needs no terminator.
 */
#include "platform/sdl/StderrLog.h"

#include <cstdio>

namespace platform::sdl {

void StderrLog::Write(std::string_view line) {
    std::fprintf(stderr, "fray: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace platform::sdl
