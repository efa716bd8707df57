#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/assets/Manifest.h"

namespace platform::headless {

// How a headless launch is set up: the options of `fray drive`, also used by tests and bots.
struct HeadlessOptions {
    // The save file; none keeps the store in memory for the host's life.
    std::optional<std::string> savePath;
    uint64_t seed = 1;
    std::string language = "en";
    float dt = 1.0f / 60;
    // The desktop shortcuts (Delete, LeftControl, Keypad1) reach the game only when asked for,
    // because together they erase the player's progress.
    bool devKeys = false;
    // The save's half-second delay counted in real time, as the window counts it, for tests that
    // kill the driver at the pace of real play; by default it counts the game's clock, so a
    // script saves at the same frame every run.
    bool wallClock = false;
    // Where the sprite manifest lives; a folder without one marks no sprite as missing.
    std::string assetDir = platform::Manifest::DefaultAssetDir();
};

struct ParsedOptions {
    std::optional<HeadlessOptions> options;  // none when the arguments were wrong
    std::string error;
};

// Reads `--save PATH`, `--seed N`, `--lang CODE`, `--dt S`, `--dev-keys` and `--wall-clock` (the
// words after `fray drive`); anything else is an error naming the word.
ParsedOptions ParseDriveArguments(std::span<const std::string_view> args);

}  // namespace platform::headless
