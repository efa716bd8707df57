#pragma once

#include <array>
#include <string>

namespace game {

// The trophy road's ladder: for each of the 165 levels its trophy threshold and its one reward.
// This is the only place the ladder is written down; the road, its tests and the soak read it
// through RoadLevel.
struct RoadReward {
    enum class Kind { Box, BigBox, MegaBox, Points, Coins, Bonus, Character };
    Kind kind = Kind::Box;
    float amount = 0;  // coins, power points or doubled taps; the character's number (2..11) in tier 1
};

struct RoadStep {
    float threshold = 0;
    RoadReward reward;
};

inline constexpr int kRoadLevels = 165;

// Level 1..165; nullptr outside it (a saved level that is not a whole number in range names none).
const RoadStep* RoadLevel(float level);

// The sprite of a reward's icon on the main menu.
std::string RoadIcon(const RoadReward& reward);

}  // namespace game
