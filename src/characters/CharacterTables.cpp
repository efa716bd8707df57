/*
 * Holds the fixed tables for upgrades, income and ranks, and looks rows up by level, tier or rank.
 * The three lookups pass their float through WholeIn, which gives either a whole number in range
 * or 0. They then subtract 1 to get the row, or report that there is none, so a caller must handle
 * an empty result.
 */
#include "characters/CharacterTables.h"

#include <array>
#include <cstddef>

#include "core/Roster.h"

namespace game {

namespace {

// Row n - 1 is the step from level n to n + 1: at level 1, 20 points and 20 coins lead to level 2.
constexpr std::array<LevelStep, 8> kLevels{{
    {20, 20},
    {30, 35},
    {50, 75},
    {80, 140},
    {130, 290},
    {210, 480},
    {340, 800},
    {550, 1250},
}};

// Checked while compiling, so a changed row stops the build until the totals agree. The same 1410
// is behind ShansVapodaniy's point, 41 x 1410 = 57810, which has to change along with it. These
// sums are small whole numbers, exact in float, so == works.
static_assert(
    [] {
        float points = 0, coins = 0;
        for (const LevelStep& step : kLevels) {
            points += step.powerPoints;
            coins += step.coins;
        }
        return points == 1410 && coins == 3090;
    }(),
    "a character needs 1410 power points and 3090 coins from level 1 to level 9");

using TierColumns = std::array<float, kTierCount>;

// Rows are levels 1..10, columns tiers 1..7.
constexpr std::array<TierColumns, kTopLevel> kTokens{{
    {0.1f, 0.2f, 0.4f, 0.6f, 1.0f, 1.3f, 1.3f},
    {0.2f, 0.3f, 0.5f, 0.8f, 1.2f, 1.6f, 1.6f},
    {0.3f, 0.4f, 0.6f, 1.0f, 1.4f, 1.9f, 1.9f},
    {0.4f, 0.5f, 0.7f, 1.2f, 1.6f, 2.2f, 2.2f},
    {0.5f, 0.6f, 0.9f, 1.4f, 1.8f, 2.6f, 2.6f},
    {0.6f, 0.7f, 1.1f, 1.6f, 2.0f, 3.0f, 3.0f},
    {0.7f, 0.8f, 1.2f, 1.8f, 2.2f, 3.2f, 3.2f},
    {0.8f, 1.0f, 1.4f, 2.0f, 2.4f, 3.6f, 3.6f},
    {0.9f, 1.2f, 1.6f, 2.5f, 2.8f, 4.0f, 4.0f},
    {1.5f, 1.8f, 2.4f, 3.5f, 4.2f, 5.6f, 5.6f},
}};

// Tier 7 repeats tier 5's column here and in kGems, but tier 6's in kTokens.
constexpr std::array<TierColumns, kTopLevel> kCoins{{
    {0, 0, 0.1f, 0.2f, 0.5f, 1.0f, 0.5f},
    {0, 0, 0.2f, 0.4f, 0.7f, 1.3f, 0.7f},
    {0, 0, 0.3f, 0.6f, 1.0f, 1.6f, 1.0f},
    {0, 0.1f, 0.4f, 0.8f, 1.3f, 2.0f, 1.3f},
    {0, 0.2f, 0.6f, 1.0f, 1.5f, 2.3f, 1.5f},
    {0.1f, 0.3f, 0.8f, 1.2f, 1.8f, 2.8f, 1.8f},
    {0.2f, 0.4f, 1.0f, 1.4f, 2.0f, 3.0f, 2.0f},
    {0.3f, 0.5f, 1.2f, 1.6f, 2.2f, 3.4f, 2.2f},
    {0.4f, 0.6f, 1.3f, 2.0f, 2.5f, 3.8f, 2.5f},
    {0.7f, 0.9f, 1.8f, 2.8f, 3.6f, 5.2f, 3.6f},
}};

constexpr std::array<TierColumns, kTopLevel> kGems{{
    {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0.1f, 0},
    {0, 0, 0, 0, 0, 0.2f, 0},
    {0, 0, 0, 0, 0, 0.3f, 0},
    {0, 0, 0, 0, 0.1f, 0.4f, 0.1f},
    {0, 0, 0, 0, 0.1f, 0.5f, 0.1f},
    {0, 0, 0, 0, 0.2f, 0.6f, 0.2f},
    {0, 0, 0, 0, 0.2f, 0.7f, 0.2f},
    {0, 0, 0, 0, 0.3f, 0.8f, 0.3f},
    {0, 0, 0, 0.1f, 0.5f, 1.6f, 0.5f},
}};

// The badge bands (five ranks each from rank 5) do not line up with the trophy bands.
constexpr std::array<RankRow, kTopRank> kRanks{{
    {0, 10, "Ранг_1", 10},
    {10, 10, "Ранг_1", 20},
    {20, 10, "Ранг_1", 30},
    {30, 10, "Ранг_1", 40},
    {40, 20, "Ранг_2", 60},
    {60, 20, "Ранг_2", 80},
    {80, 20, "Ранг_2", 100},
    {100, 20, "Ранг_2", 120},
    {120, 20, "Ранг_2", 140},
    {140, 20, "Ранг_3", 160},
    {160, 20, "Ранг_3", 180},
    {180, 40, "Ранг_3", 220},
    {220, 40, "Ранг_3", 260},
    {260, 40, "Ранг_3", 300},
    {300, 40, "Ранг_4", 340},
    {340, 40, "Ранг_4", 380},
    {380, 40, "Ранг_4", 420},
    {420, 40, "Ранг_4", 460},
    {460, 40, "Ранг_4", 500},
    {500, 50, "Ранг_5", 550},
    {550, 50, "Ранг_5", 600},
    {600, 50, "Ранг_5", 650},
    {650, 50, "Ранг_5", 700},
    {700, 50, "Ранг_5", 750},
    {750, 50, "Ранг_6", 800},
    {800, 50, "Ранг_6", 850},
    {850, 50, "Ранг_6", 900},
    {900, 50, "Ранг_6", 950},
    {950, 50, "Ранг_6", 1000},
    {1000, 50, "Ранг_7", 1050},
    {1050, 50, "Ранг_7", 1100},
    {1100, 50, "Ранг_7", 1150},
    {1150, 50, "Ранг_7", 1200},
    {1200, 50, "Ранг_7", 1250},
    {1250, std::nullopt, "Ранг_8", 0},
}};

}  // namespace

// The range is tested before the cast because converting a float that does not fit an int is
// undefined.
int WholeIn(float value, int lo, int hi) {
    if (!(value >= static_cast<float>(lo) && value <= static_cast<float>(hi))) return 0;  // NaN fails too
    const int n = static_cast<int>(value);
    // 2.5 is cut to 2, which no longer equals 2.5, so the result is 0. As 0 means no match, lo
    // must be at least 1.
    return static_cast<float>(n) == value ? n : 0;
}

std::optional<LevelStep> LevelStepAt(float level) {
    const int n = WholeIn(level, 1, 8);
    if (n == 0) return std::nullopt;
    return kLevels[static_cast<size_t>(n - 1)];
}

// Tier 3 at level 5 reads row 4, column 2: 0.9 tokens, 0.6 coins and 0 gems.
std::optional<Income> IncomeAt(int tier, float level) {
    const int n = WholeIn(level, 1, kTopLevel);
    if (tier < 1 || tier > kTierCount || n == 0) return std::nullopt;
    const auto row = static_cast<size_t>(n - 1), column = static_cast<size_t>(tier - 1);
    return Income{kTokens[row][column], kCoins[row][column], kGems[row][column]};
}

// The pointer leads into the constant table, so it stays valid and must not be freed. Rank 20
// gives the row that starts at 500.
const RankRow* RankAt(float rank) {
    const int n = WholeIn(rank, 1, kTopRank);
    return n == 0 ? nullptr : &kRanks[static_cast<size_t>(n - 1)];
}

}  // namespace game
