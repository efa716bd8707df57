#pragma once

#include <stdexcept>
#include <string>

namespace platform::headless {

// A line the driver cannot run: a bad selector, an unknown command, a value of the wrong form.
// Thrown from deep inside selector resolution and caught per line, so one bad line never stops
// a script.
class DriverError : public std::runtime_error {
public:
    explicit DriverError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::headless
