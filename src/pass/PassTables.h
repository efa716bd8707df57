#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The season pass's fixed tables, kept once: what each of the 71 cells gives, how many pass coins
// a level needs, how many levels the bundle grants, and the bounds of a season and a level.
namespace game::pass {

inline constexpr int kSeasons = 4;    // seasons 0..3; 3 is the last
inline constexpr int kMaxLevel = 70;  // levels 0..70, one cell each
inline constexpr int kCells = kMaxLevel + 1;
inline constexpr float kCellStep = 300;  // content units between two cells along the track

// Reward kinds as the cells hold them in TipRewardFree / TipRewardPass.
enum Kind : int {
    kBox = 0,
    kBigBox = 1,
    kMegaBox = 2,
    kCapsule = 3,
    kCoins = 4,
    kGems = 5,
    kPowerPoints = 6,
    kDoubler = 7,
    kSeasonEnd = 8,
    kSeasonCharacter = 9,
    kNone = -1,  // no paid reward on this cell
};

struct Reward {
    int kind;
    int amount;  // 0 for kinds without an amount
};

struct CellRewards {
    Reward free;
    Reward paid;  // kind kNone when the cell has no paid half
};

// Row N of the reward table; nullptr for a number outside 0..70.
const CellRewards* CellAt(int level);

// Pass coins the next level needs from level L (0 from 70 up, where the route stops).
int32_t CoinsNeeded(int32_t level);
// Levels the bundle grants from level L (non-positive from 66: the bundle cannot be bought).
int32_t BundleLevels(int32_t level);

// A reward of a cell that the road's screens deliver stays marked in the save from the press that
// hands it out to the step that credits it: "PassRewardPending" = 2 N + side + 1 (side 1 paid).
inline constexpr std::string_view kPendingKey = "PassRewardPending";
int32_t PendingCode(int32_t level, bool paid);
// The kind of the reward a mark names: kNone for 0 or for a mark the game never writes.
int PendingKind(int32_t code);

// A season or level as saved, brought inside its range; a store edited by hand or written by an
// older build may hold anything an int can.
int32_t ClampSeason(int32_t season);
int32_t ClampLevel(int32_t level);

}  // namespace game::pass
