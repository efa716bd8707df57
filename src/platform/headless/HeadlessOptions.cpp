/*
 * Reads the words from left to right into options that start at their defaults. The first wrong
 * word ends the parse with a message and no options, and when an option is repeated the last value
 * wins.
 */
#include "platform/headless/HeadlessOptions.h"

#include <charconv>
#include <cmath>

namespace platform::headless {

ParsedOptions ParseDriveArguments(std::span<const std::string_view> args) {
    HeadlessOptions options;
    auto fail = [](std::string message) { return ParsedOptions{std::nullopt, std::move(message)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--dev-keys") {
            options.devKeys = true;
            continue;
        }
        if (arg == "--wall-clock") {
            options.wallClock = true;
            continue;
        }
        // Checked before the value is looked for, so a misspelt last word is reported as unknown,
        // not as lacking a value.
        if (arg != "--save" && arg != "--seed" && arg != "--lang" && arg != "--dt")
            return fail("unknown option: " + std::string(arg));
        if (i + 1 >= args.size()) return fail(std::string(arg) + " needs a value");
        // The next word is taken whatever it looks like: `--save --seed` sets the path to
        // "--seed".
        std::string_view value = args[++i];
        if (arg == "--save") {
            if (value.empty()) return fail("--save needs a path");
            options.savePath = std::string(value);
        } else if (arg == "--seed") {
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
            // Parsing stops at the first character that does not fit, so "12x" is caught by the
            // end check; "-1" and numbers beyond 64 bits set ec.
            if (ec != std::errc{} || end != value.data() + value.size())
                return fail("--seed wants a whole number: " + std::string(value));
        } else if (arg == "--lang") {
            options.language = std::string(value);
        } else {
            float dt = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), dt);
            // Written as !(dt > 0) so that "nan" fails too; "inf" parses and is positive, hence
            // isfinite.
            if (ec != std::errc{} || end != value.data() + value.size() || !(dt > 0) || !std::isfinite(dt))
                return fail("--dt wants a positive number of seconds: " + std::string(value));
            options.dt = dt;
        }
    }
    return ParsedOptions{options, {}};
}

}  // namespace platform::headless
