#pragma once

#include <string>
#include <string_view>
#include <vector>

// `fray sim`: the real game, headless and in-process, played by a player model for hours of game
// time, one game per seed; the files it writes say how the game paces. The player presses
// through the driver's press path (the same hit test as a finger), so it can do only what a
// player can. Everything follows from the seed, the profile and the frame time: the same
// arguments write the same files.
namespace sim {

// How the modelled player plays.
struct Profile {
    std::string name = "steady";
    float tapsPerSecond = 5;   // on the main screen's frayer
    float sessionMinutes = 0;  // a day's play, ending in a relaunch; 0 plays without a break
    bool buyBoxes = true;      // a box from the store as soon as the tokens pay for it
    bool watchAds = false;     // the store's advertisement capsule whenever it is offered
};

struct Options {
    Profile profile;
    std::vector<int> seeds{1};
    double hours = 1;                // game time to play per seed
    std::vector<std::string> until;  // stop a seed once all these milestones are reached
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
