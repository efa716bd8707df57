#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/Player.h"

// `fray sim`: the real game, headless and in-process, played by a player model for hours of game
// time, one game per seed; the files it writes say how the game paces. The player presses
// through the driver's press path (the same hit test as a finger), so it can do only what a
// player can. Everything follows from the seed, the profile and the frame time: the same
// arguments write the same files.
namespace sim {

struct Options {
    Profile profile;
    std::vector<int> seeds{1};
    double hours = 1;  // game time to play per seed
    // Stop a seed once all these are reached: owned5 .. all41 (frayers owned), roadN (N road
    // rewards collected, 1..165), passS (season S of 4 begun) or passS.L (level L of season S).
    std::vector<std::string> until;
    int jobs = 1;
    std::string out;
    double every = 60;  // seconds of game time between timeline rows
    float dt = 0.1f;    // the frame time the game runs at
    std::string check;  // a pacing file whose milestones must hold
};

// Reads the words after `fray sim`; false with `error` set when they are wrong.
bool ParseArguments(const std::vector<std::string_view>& args, Options& options, std::string& error);

// Runs it; the exit status: 0, 1 when --check found a milestone past its tolerance, 2 on bad
// input (an unreadable profile or pacing file, an output folder that cannot be written).
int Run(const Options& options);

}  // namespace sim
