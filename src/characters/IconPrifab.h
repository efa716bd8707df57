#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Roster.h"
#include "host/Behaviour.h"
#include "host/PrefStore.h"

namespace host {
class Image;
struct Sprite;
}  // namespace host

namespace game {

class Game;

// Unlocks the 57 profile icons and gives each grid image its locked or unlocked look. An icon's
// record is a float key named exactly as its image's node, 1.0 once unlocked; nothing here ever
// sets a record back. Level and trophy icons are recorded only in a frame in which the counter
// holds exactly the listed value, so this controller sits on the never-hidden system node, after
// Game (whose trophy total it reads in the same frame).
class IconPrifab final : public host::Behaviour {
public:
    HOST_REFLECTED(IconPrifab)

    std::vector<host::Image*> Icon;
    ::game::Game* Game = nullptr;
    std::vector<const host::Sprite*> IconBlack;
    std::vector<const host::Sprite*> Icons;

    void Update() override;

    static constexpr size_t kIconCount = 57;
    // Icons 1..7 and the player level that unlocks each.
    static constexpr std::array<float, 7> kLevels{10, 20, 40, 60, 80, 100, 120};
    // Icons 8..15 and the trophy total that unlocks each.
    static constexpr std::array<float, 8> kTrophies{500, 1000, 2000, 3000, 5000, 7000, 10000, 13000};
    static constexpr size_t kFirstLevelIcon = 1;
    static constexpr size_t kFirstTrophyIcon = 8;
    // The icon of each character, in canonical roster order. The sixth epic and the fifth
    // legendary character came later and have the two icons after the fourth legendary one.
    static constexpr std::array<size_t, kRosterSize> kCharacterIcons{
        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,  // starting
        27, 28, 29, 30,                              // rare
        31, 32, 33, 34, 35,                          // super rare
        36, 37, 38, 39, 40, 51,                      // epic
        41, 42, 43, 44, 45, 46,                      // mythic
        47, 48, 49, 50, 52,                          // legendary
        53, 54, 55, 56,                              // chromatic
    };

private:
    void Record(size_t icon);
    void Unlock();
    host::StoreKey m_lvl{"Lvl"};
    RosterHandles m_activate{"Activate"};
    std::vector<host::StoreKey> m_records;  // each icon's record, named as its image's node

    // What the last look at the store found, kept while nothing it depends on changes.
    std::vector<char> m_unlocked;
    uint64_t m_version = 0;
    uint32_t m_trophyBits = 0;
    bool m_looked = false;
};

}  // namespace game
