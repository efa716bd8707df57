/*
 * Answers questions about the pass by level, from one constant reward table and a few step
 * functions. Nothing here keeps mutable state, so calls may come in any order. A cell's side can
 * also be packed into a single positive number, and reading that number back goes through the same
 * row lookup as a direct request. Out-of-range rows and marks give null or kNone, while the clamps
 * pull a bad number to the nearest valid one.
 */
#include "pass/PassTables.h"

#include <algorithm>

namespace game::pass {

namespace {

// kNone is -1 because 0 is already a real kind, kBox; an empty paid half must therefore be written
// as NONE and not left out.
constexpr Reward B{kBox, 0}, BB{kBigBox, 0}, MB{kMegaBox, 0}, CP{kCapsule, 0}, NONE{kNone, 0};
constexpr Reward Coins(int n) { return {kCoins, n}; }
constexpr Reward Gems(int n) { return {kGems, n}; }
constexpr Reward Points(int n) { return {kPowerPoints, n}; }
constexpr Reward Doubler(int n) { return {kDoubler, n}; }

// The row's position is its level, so inserting or removing a row shifts the rewards of every
// later level. Too many rows fail to compile, but a missing one does not: the last cell would be
// zero-filled and read as kBox on both sides.
constexpr std::array<CellRewards, kCells> kTable{{
    {BB, Doubler(400)},            // 0
    {B, NONE},                     // 1
    {Gems(10), MB},                // 2
    {BB, NONE},                    // 3
    {B, Coins(100)},               // 4
    {BB, NONE},                    // 5
    {Coins(50), BB},               // 6
    {BB, NONE},                    // 7
    {B, Coins(100)},               // 8
    {BB, NONE},                    // 9
    {MB, CP},                      // 10
    {BB, NONE},                    // 11
    {B, Points(50)},               // 12
    {BB, NONE},                    // 13
    {Gems(10), BB},                // 14
    {BB, NONE},                    // 15
    {B, Coins(100)},               // 16
    {BB, NONE},                    // 17
    {Coins(50), MB},               // 18
    {BB, NONE},                    // 19
    {MB, Coins(100)},              // 20
    {B, NONE},                     // 21
    {Gems(20), BB},                // 22
    {BB, NONE},                    // 23
    {B, Points(100)},              // 24
    {BB, NONE},                    // 25
    {Points(50), BB},              // 26
    {BB, NONE},                    // 27
    {B, Coins(200)},               // 28
    {BB, NONE},                    // 29
    {MB, Doubler(400)},            // 30
    {BB, NONE},                    // 31
    {Coins(100), CP},              // 32
    {B, NONE},                     // 33
    {Points(50), MB},              // 34
    {BB, NONE},                    // 35
    {Gems(10), BB},                // 36
    {BB, CP},                      // 37
    {B, Points(100)},              // 38
    {BB, CP},                      // 39
    {MB, Coins(200)},              // 40
    {B, Doubler(800)},             // 41
    {Points(75), BB},              // 42
    {B, NONE},                     // 43
    {Gems(10), BB},                // 44
    {MB, Doubler(400)},            // 45
    {B, Points(200)},              // 46
    {BB, NONE},                    // 47
    {Coins(200), MB},              // 48
    {BB, CP},                      // 49
    {Doubler(200), Doubler(800)},  // 50
    {MB, NONE},                    // 51
    {Gems(10), BB},                // 52
    {BB, CP},                      // 53
    {B, Coins(200)},               // 54
    {MB, Doubler(400)},            // 55
    {Coins(200), BB},              // 56
    {BB, CP},                      // 57
    {B, Points(200)},              // 58
    {Doubler(200), NONE},          // 59
    {MB, {kSeasonCharacter, 0}},   // 60
    {BB, CP},                      // 61
    {Gems(20), MB},                // 62
    {B, Doubler(400)},             // 63
    {Points(100), BB},             // 64
    {MB, CP},                      // 65
    {BB, Coins(300)},              // 66
    {Coins(500), CP},              // 67
    {MB, Points(500)},             // 68
    {Points(500), CP},             // 69
    {CP, {kSeasonEnd, 0}},         // 70
}};

}  // namespace

const CellRewards* CellAt(int level) {
    // Checked before the cast, since a negative level would turn into a huge index. The pointer
    // leads into the constant table, so it stays valid and the caller must not free it.
    if (level < 0 || level > kMaxLevel) return nullptr;
    return &kTable[static_cast<size_t>(level)];
}

// Each bound is the last level of its price step: level 5 still needs 25, level 6 needs 35.
// Climbing from 0 to 70 takes 6635 coins in all.
int32_t CoinsNeeded(int32_t level) {
    if (level <= 5) return 25;
    if (level <= 10) return 35;
    if (level <= 24) return 40;
    if (level <= 44) return 70;
    if (level <= 59) return 140;
    if (level <= 69) return 225;
    return 0;
}

// The steps keep a bundle from passing the last level: 65 + 5 lands exactly on 70. From 66 the
// result is -4, rising to 0 at 70.
int32_t BundleLevels(int32_t level) {
    if (level <= 24) return 10;
    if (level <= 65) return 5;
    return level - kMaxLevel;
}

// The added 1 keeps 0 free to mean no mark: level 0 gives 1 for the free side and 2 for the paid
// one, level 70 gives 141 and 142.
int32_t PendingCode(int32_t level, bool paid) { return level * 2 + (paid ? 1 : 0) + 1; }

// Undoes PendingCode: 122 becomes 121, whose half is row 60 and whose odd remainder picks the paid
// side, kSeasonCharacter.
int PendingKind(int32_t code) {
    if (code < 1 || code > PendingCode(kMaxLevel, true)) return kNone;
    const CellRewards* row = CellAt((code - 1) / 2);
    return row ? ((code - 1) % 2 == 1 ? row->paid.kind : row->free.kind) : kNone;
}

int32_t ClampSeason(int32_t season) { return std::clamp(season, 0, kSeasons - 1); }
int32_t ClampLevel(int32_t level) { return std::clamp(level, 0, kMaxLevel); }

}  // namespace game::pass
