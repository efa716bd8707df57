#include "core/League.h"

#include <array>
#include <initializer_list>

namespace game {

namespace {

// Each band starts at its first sub-level; a sub-level runs from its threshold to the next one's.
struct Band {
    std::array<float, 5> starts;  // thresholds of I, II, III, IV, V; 0 = no such sub-level
};

constexpr std::array<Band, 11> kBands{{
    {{500, 650, 800, 0, 0}},
    {{1000, 1300, 1600, 0, 0}},
    {{2000, 2300, 2600, 0, 0}},
    {{3000, 3300, 3600, 0, 0}},
    {{4000, 4500, 5000, 5500, 0}},
    {{6000, 6500, 7000, 7500, 0}},
    {{8000, 8500, 9000, 9500, 0}},
    {{10000, 11000, 12000, 13000, 14000}},
    {{16000, 18000, 20000, 22000, 25000}},
    {{30000, 35000, 40000, 45000, 0}},
    {{50000, 0, 0, 0, 0}},
}};

constexpr std::array<std::string_view, 5> kRoman{"I", "II", "III", "IV", "V"};

}  // namespace

std::optional<LeagueBadge> LeagueFor(float trophies) {
    if (!(trophies >= kBands[0].starts[0])) return std::nullopt;
    int band = 0;
    for (int i = 0; i < static_cast<int>(kBands.size()); ++i)
        if (trophies >= kBands[static_cast<size_t>(i)].starts[0]) band = i;
    const Band& b = kBands[static_cast<size_t>(band)];
    size_t sub = 0;
    for (size_t s = 0; s < b.starts.size(); ++s)
        if (b.starts[s] > 0 && trophies >= b.starts[s]) sub = s;
    return LeagueBadge{band, kRoman[sub]};
}

}  // namespace game
