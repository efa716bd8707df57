#pragma once

#include <array>

namespace game {

// The capsule's seven bonuses with their fixed chances in whole percent, in the order of the
// capsule outcome `OpenBox::Shot` (1 box ... 7 power points). The box information screen prints
// these numbers, and the capsule's roll `WatShot` (0 to 100) falls into intervals of the same
// widths laid end to end from 0 in reverse order (power points 0..20, ..., box 75..100), so the
// chances a player reads are the ones the capsule rolls with. They add up to 100.
struct CapsuleBonus {
    int shot;     // the value of OpenBox::Shot for this bonus
    int percent;  // the width of its interval on a scale of 100
};

inline constexpr std::array<CapsuleBonus, 7> kCapsuleChances{{
    {1, 25},  // box
    {2, 15},  // big box
    {3, 4},   // mega box
    {4, 12},  // coins
    {5, 7},   // gems
    {6, 17},  // token doubler
    {7, 20},  // power points
}};

constexpr int CapsuleChanceTotal() {
    int total = 0;
    for (const CapsuleBonus& bonus : kCapsuleChances) total += bonus.percent;
    return total;
}
static_assert(CapsuleChanceTotal() == 100, "the capsule's chances cover exactly one roll");

// The bounds of a bonus's interval of `WatShot`: from the sum of the bonuses with a higher
// outcome number up by its own width (shot 7: 0..20, shot 6: 20..37, ..., shot 1: 75..100).
// Zero for a shot that names no bonus.
constexpr int CapsuleLow(int shot) {
    int low = 0;
    for (const CapsuleBonus& bonus : kCapsuleChances)
        if (bonus.shot > shot) low += bonus.percent;
    return shot >= 1 && shot <= 7 ? low : 0;
}
constexpr int CapsuleHigh(int shot) {
    for (const CapsuleBonus& bonus : kCapsuleChances)
        if (bonus.shot == shot) return CapsuleLow(shot) + bonus.percent;
    return 0;
}
static_assert(CapsuleLow(7) == 0 && CapsuleHigh(7) == 20 && CapsuleLow(1) == 75 && CapsuleHigh(1) == 100);
static_assert(CapsuleLow(3) == 56 && CapsuleHigh(3) == 60);

}  // namespace game
