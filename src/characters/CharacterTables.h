#pragma once

#include <optional>
#include <string_view>

namespace game {

// A character's per-level numbers, kept once: the card (FrayersID) and the detail view
// (InforFrayers) both look them up here.

// The whole number `value` holds when it is exactly one of lo..hi, else 0. Levels and ranks are
// floats read from the store, so 2.5 or 11 must name no row rather than a neighbouring one.
int WholeIn(float value, int lo, int hi);

inline constexpr int kTopBoughtLevel = 9;  // levels 2..9 are bought; 10 only comes with the star power
inline constexpr int kTopLevel = 10;
inline constexpr int kTopRank = 35;
inline constexpr float kMostTrophies = 1250;  // a character's own trophies stop where rank 35 begins

struct LevelStep {
    float powerPoints;  // needed for the next level ("<R>MaxOpet")
    float coins;        // price of the upgrade to it
};
// Levels 1..8; nothing at 9 and 10, where no upgrade is offered.
std::optional<LevelStep> LevelStepAt(float level);

struct Income {  // per minute
    float tokens;
    float coins;
    float gems;
};
// Tier 1..7 at level 1..10.
std::optional<Income> IncomeAt(int tier, float level);

struct RankRow {
    float reachedAt;
    std::optional<float> trophies;  // that make up the rank; rank 35 has none and keeps the old value
    std::string_view badge;
    float nextAt;  // the goal the detail view shows; 0 at rank 35
};
// Ranks 1..35; nullptr for anything else.
const RankRow* RankAt(float rank);

// The power point bar's fills: still collecting, enough for the upgrade, and past the last upgrade.
inline constexpr std::string_view kBarCollecting = "Очки полного меню шкала ОчкиСилыV2";
inline constexpr std::string_view kBarReady = "Очки полного меню шкалаV2";
inline constexpr std::string_view kBarFinal = "Очки полного меню шкалаFinalV2";

}  // namespace game
