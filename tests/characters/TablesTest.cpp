/*
 * Pins the upgrade, income and rank tables row by row, then checks rules that must hold across
 * whole tables. The lookups take the level or rank as a float and give an empty result when no row
 * matches, so fractions, NaN and values out of range are tested along with the real rows. Changing
 * a table value means changing the matching case here, and the sums and chains must still come
 * out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "characters/CharacterTables.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(LevelTable, PowerPointsAndCoinsPerLevel) {
    struct Case {
        float level;
        float points;  // 0: no upgrade offered
        float coins;
    };
    // Levels 1 to 8 have a step to the next level. The zero rows cover the levels past the last
    // step, then values that are no level at all.
    const Case cases[] = {
        {1, 20, 20},    {2, 30, 35}, {3, 50, 75}, {4, 80, 140}, {5, 130, 290}, {6, 210, 480}, {7, 340, 800},
        {8, 550, 1250}, {9, 0, 0},   {10, 0, 0},  {0, 0, 0},    {2.5f, 0, 0},  {-1, 0, 0},    {kNaN, 0, 0},
    };
    for (const Case& c : cases) {
        auto step = game::LevelStepAt(c.level);
        if (c.points == 0) {
            EXPECT_FALSE(step) << c.level;
            continue;
        }
        // Stops the test here, since the lines below dereference the step.
        ASSERT_TRUE(step) << c.level;
        EXPECT_EQ(step->powerPoints, c.points) << c.level;
        EXPECT_EQ(step->coins, c.coins) << c.level;
    }
}

TEST(LevelTable, LevelOneToNineCosts1410PointsAnd3090Coins) {
    float points = 0, coins = 0;
    // The step at level n pays for level n + 1, so reaching level 9 uses steps 1 to 8. The points
    // are 20 + 30 + 50 + 80 + 130 + 210 + 340 + 550 = 1410.
    for (int level = 1; level <= 8; ++level) {
        points += game::LevelStepAt(static_cast<float>(level))->powerPoints;
        coins += game::LevelStepAt(static_cast<float>(level))->coins;
    }
    EXPECT_EQ(points, 1410);
    EXPECT_EQ(coins, 3090);
}

TEST(IncomeTable, RatesByTierAndLevel) {
    struct Case {
        int tier;
        float level;
        float tokens, coins, gems;
    };
    const Case cases[] = {
        {1, 1, 0.1f, 0, 0},        {1, 5, 0.5f, 0, 0},        {1, 6, 0.6f, 0.1f, 0},     {1, 10, 1.5f, 0.7f, 0},
        {2, 3, 0.4f, 0, 0},        {2, 4, 0.5f, 0.1f, 0},     {2, 10, 1.8f, 0.9f, 0},    {3, 1, 0.4f, 0.1f, 0},
        {3, 9, 1.6f, 1.3f, 0},     {4, 9, 2.5f, 2.0f, 0},     {4, 10, 3.5f, 2.8f, 0.1f}, {5, 4, 1.6f, 1.3f, 0},
        {5, 5, 1.8f, 1.5f, 0.1f},  {5, 10, 4.2f, 3.6f, 0.5f}, {6, 1, 1.3f, 1.0f, 0},     {6, 2, 1.6f, 1.3f, 0.1f},
        {6, 8, 3.6f, 3.4f, 0.7f},  {6, 10, 5.6f, 5.2f, 1.6f}, {7, 1, 1.3f, 0.5f, 0},     {7, 7, 3.2f, 2.0f, 0.2f},
        {7, 10, 5.6f, 3.6f, 0.5f},
    };
    for (const Case& c : cases) {
        auto income = game::IncomeAt(c.tier, c.level);
        ASSERT_TRUE(income) << c.tier << "/" << c.level;
        // Exact comparison works because both sides are float constants; a rate computed at run
        // time could differ in its last bit.
        EXPECT_EQ(income->tokens, c.tokens) << c.tier << "/" << c.level;
        EXPECT_EQ(income->coins, c.coins) << c.tier << "/" << c.level;
        EXPECT_EQ(income->gems, c.gems) << c.tier << "/" << c.level;
    }
    // One step outside each edge of tiers 1 to 7 and levels 1 to 10, then a level between two rows
    // and one that is not a number.
    const std::pair<int, float> none[] = {{0, 1}, {8, 1}, {1, 0}, {1, 11}, {3, 2.5f}, {2, kNaN}};
    for (auto [tier, level] : none) EXPECT_FALSE(game::IncomeAt(tier, level)) << tier << "/" << level;
}

// Two properties the rest of the game leans on: a level never earns less than the one below it,
// and tiers 1 to 3 never earn gems (the timed income does not even sum their gem keys).
TEST(IncomeTable, RatesNeverFallWithLevelAndLowTiersEarnNoGems) {
    for (int tier = 1; tier <= 7; ++tier) {
        // Starting each tier from zero also rules out a negative rate at level 1.
        game::Income previous{0, 0, 0};
        for (int level = 1; level <= 10; ++level) {
            // Dereferenced unchecked, so every level from 1 to 10 must have a row in every tier.
            const game::Income now = *game::IncomeAt(tier, static_cast<float>(level));
            EXPECT_GE(now.tokens, previous.tokens) << tier << "/" << level;
            EXPECT_GE(now.coins, previous.coins) << tier << "/" << level;
            EXPECT_GE(now.gems, previous.gems) << tier << "/" << level;
            if (tier <= 3) {
                EXPECT_EQ(now.gems, 0) << tier << "/" << level;
            }
            previous = now;
        }
    }
}

TEST(RankTable, TrophiesBadgeAndGoalPerRank) {
    struct Case {
        float rank;
        float trophies;  // 0: not set
        const char* badge;
        float nextAt;
    };
    const Case cases[] = {
        {1, 10, "Ранг_1", 10},    {4, 10, "Ранг_1", 40},   {5, 20, "Ранг_2", 60},   {9, 20, "Ранг_2", 140},
        {10, 20, "Ранг_3", 160},  {11, 20, "Ранг_3", 180}, {12, 40, "Ранг_3", 220}, {15, 40, "Ранг_4", 340},
        {19, 40, "Ранг_4", 500},  {20, 50, "Ранг_5", 550}, {25, 50, "Ранг_6", 800}, {30, 50, "Ранг_7", 1050},
        {34, 50, "Ранг_7", 1250}, {35, 0, "Ранг_8", 0},
    };
    for (const Case& c : cases) {
        const game::RankRow* row = game::RankAt(c.rank);
        ASSERT_NE(row, nullptr) << c.rank;
        // The 0 given for rank 35 stands for an absent value, not for a row holding zero trophies.
        EXPECT_EQ(row->trophies.has_value(), c.trophies != 0) << c.rank;
        if (row->trophies) {
            EXPECT_EQ(*row->trophies, c.trophies) << c.rank;
        }
        EXPECT_EQ(row->badge, c.badge) << c.rank;
        EXPECT_EQ(row->nextAt, c.nextAt) << c.rank;
    }
    for (float rank : {0.0f, 36.0f, 2.5f, -3.0f, kNaN}) EXPECT_EQ(game::RankAt(rank), nullptr) << rank;
}

// Every rank starts where the one below ends, its goal is its start plus its trophies, and rank 35
// starts at the most trophies a character can have; the badges change every five ranks from 5.
TEST(RankTable, BandsChainUpToTheTrophyCap) {
    for (int rank = 1; rank <= game::kTopRank; ++rank) {
        const game::RankRow& row = *game::RankAt(static_cast<float>(rank));
        // Integer division groups the ranks by five: ranks 5 to 9 give 2, rank 10 gives 2 + 5 / 5
        // = 3 and rank 35 gives 2 + 30 / 5 = 8.
        const int badge = rank < 5 ? 1 : 2 + (rank - 5) / 5;
        EXPECT_EQ(row.badge, "Ранг_" + std::to_string(badge)) << rank;
        // The top rank must leave the loop body here: it has no trophies to dereference, and
        // RankAt gives null for rank 36.
        if (rank == game::kTopRank) {
            EXPECT_EQ(row.reachedAt, game::kMostTrophies);
            continue;
        }
        // For example, rank 12 starts at 180, where rank 11 ends, and with its 40 trophies ends at
        // 220.
        EXPECT_EQ(row.reachedAt + *row.trophies, row.nextAt) << rank;
        EXPECT_EQ(game::RankAt(static_cast<float>(rank + 1))->reachedAt, row.nextAt) << rank;
    }
}

}  // namespace
