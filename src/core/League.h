#pragma once

#include <optional>
#include <string_view>

namespace game {

// The league badge that belongs to a trophy total: one of eleven pictures and a roman sub-level.
struct LeagueBadge {
    int index;                  // 0..10, into the badge pictures
    std::string_view subLevel;  // "I" .. "V"
};

// No badge below 500 trophies (and for a total that is not a number).
std::optional<LeagueBadge> LeagueFor(float trophies);

}  // namespace game
