/*
 * Holds the trophy road as one ordered list of steps, each a threshold with its reward, and looks
 * steps up by level. Ladder joins the hand-listed levels with those computed by Ruled, once, on
 * first use. RoadLevel checks a level and returns a pointer into that list, and RoadIcon turns a
 * step's reward into a sprite name. The list does not change after it is built, so the pointers
 * stay valid while the program runs.
 */
#include "trophy/RoadTable.h"

#include <vector>

namespace game {

namespace {

using Kind = RoadReward::Kind;

// Boxes carry amount 0 because their kind alone decides what is opened.
constexpr RoadStep Box(float at) { return {at, {Kind::Box, 0}}; }
constexpr RoadStep Big(float at) { return {at, {Kind::BigBox, 0}}; }
constexpr RoadStep Mega(float at) { return {at, {Kind::MegaBox, 0}}; }
constexpr RoadStep Points(float at, float n) { return {at, {Kind::Points, n}}; }
constexpr RoadStep Coins(float at, float n) { return {at, {Kind::Coins, n}}; }
constexpr RoadStep Bonus(float at, float n) { return {at, {Kind::Bonus, n}}; }
// The character's number travels in the same float as coin and point amounts; RoadIcon casts it
// back to a whole number.
constexpr RoadStep Frayer(float at, int number) { return {at, {Kind::Character, static_cast<float>(number)}}; }

// Levels 1..94 as listed; from level 95 on the ladder follows a rule (below).
constexpr std::array<RoadStep, 94> kListed{{
    Box(5),           Frayer(10, 2),      Box(20),          Coins(30, 30),      Box(40),           Frayer(60, 3),
    Bonus(100, 200),  Box(150),           Points(200, 25),  Frayer(250, 4),     Coins(300, 30),    Big(350),
    Points(400, 25),  Box(450),           Frayer(500, 5),   Coins(550, 50),     Points(600, 25),   Big(650),
    Coins(700, 50),   Box(750),           Coins(800, 50),   Points(850, 25),    Coins(900, 50),    Big(950),
    Frayer(1000, 6),  Coins(1100, 50),    Box(1200),        Points(1300, 75),   Coins(1400, 100),  Points(1500, 50),
    Big(1600),        Coins(1700, 50),    Big(1800),        Points(1900, 50),   Frayer(2000, 7),   Coins(2100, 50),
    Box(2200),        Points(2300, 150),  Coins(2400, 50),  Box(2500),          Coins(2600, 150),  Box(2700),
    Points(2800, 25), Coins(2900, 50),    Frayer(3000, 8),  Coins(3100, 50),    Points(3200, 25),  Coins(3300, 300),
    Box(3400),        Coins(3500, 50),    Bonus(3600, 600), Box(3700),          Points(3800, 25),  Coins(3900, 50),
    Frayer(4000, 9),  Points(4150, 150),  Coins(4300, 200), Big(4500),          Points(4750, 25),  Mega(5000),
    Points(5150, 25), Box(5300),          Coins(5500, 150), Points(5750, 25),   Frayer(6000, 10),  Coins(6150, 200),
    Big(6300),        Points(6500, 150),  Coins(6750, 200), Mega(7000),         Coins(7150, 50),   Points(7300, 25),
    Big(7500),        Coins(7750, 50),    Frayer(8000, 11), Big(8150),          Points(8300, 150), Big(8500),
    Coins(8750, 200), Mega(9000),         Coins(9150, 150), Points(9300, 50),   Coins(9500, 150),  Big(9750),
    Mega(10000),      Coins(10500, 500),  Mega(11000),      Points(11500, 200), Mega(12000),       Coins(12500, 500),
    Mega(13000),      Points(13500, 200), Mega(14000),      Coins(14500, 1000),
}};

// From level 85 the threshold climbs 500 a level; past the listed levels odd levels give a mega
// box and even levels a big box.
RoadStep Ruled(int level) {
    // Level 95 gives 10000 + 500 * 10 = 15000, one step above the 14500 of level 94, and being odd
    // it is a mega box. Changing the end of the listed table means checking that this join still
    // rises.
    const float threshold = 10000 + 500 * static_cast<float>(level - 85);
    return level % 2 == 1 ? Mega(threshold) : Big(threshold);
}

const std::vector<RoadStep>& Ladder() {
    static const std::vector<RoadStep> ladder = [] {
        std::vector<RoadStep> all(kListed.begin(), kListed.end());
        // Appending in level order keeps each level at index level - 1, which RoadLevel relies on.
        for (int level = static_cast<int>(kListed.size()) + 1; level <= kRoadLevels; ++level)
            all.push_back(Ruled(level));
        return all;
    }();
    return ladder;
}

}  // namespace

const RoadStep* RoadLevel(float level) {
    // The range is tested before the cast, since converting a float too large for an int is
    // undefined. NaN fails both comparisons and is refused too. Level 0 gives null, so asking for
    // the step before level 1 is allowed.
    if (!(level >= 1 && level <= kRoadLevels)) return nullptr;
    const int whole = static_cast<int>(level);
    // A fractional level such as 3.5 truncates to 3, no longer matches and gives null instead of a
    // neighbouring step.
    if (static_cast<float>(whole) != level) return nullptr;
    return &Ladder()[static_cast<size_t>(whole - 1)];
}

std::string RoadIcon(const RoadReward& reward) {
    switch (reward.kind) {
    case Kind::Box:
        return "Вознагрождение_2";
    case Kind::BigBox:
        return "Вознагрождение_3";
    case Kind::MegaBox:
        return "Вознагрождение_4";
    case Kind::Points:
        return "Вознагрождение_5";
    case Kind::Coins:
        return "Вознагрождение_6";
    case Kind::Bonus:
        return "all_38";
    case Kind::Character:
        // Characters continue the numbering after the five icons above: number 2 gives suffix 7
        // and number 11 gives 16.
        return "Вознагрождение_" + std::to_string(static_cast<int>(reward.amount) + 5);
    }
    return {};
}

}  // namespace game
