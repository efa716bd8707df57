#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/Roster.h"
#include "host/Behaviour.h"

namespace game {

// The seven drop chances of a box, recomputed from the collection in every frame step: a tier
// gets rarer as more of it is owned, power points get rarer as the roster fills up, and star
// powers become possible once characters reach level 9. It keeps no state; it sits on the node
// that always runs, after the box opener, so the opener reads the percentages of the previous
// frame (one frame old is fine: the collection does not change while a box is closed). A step
// in which neither the store nor `point` changed puts the last results back instead of summing.
class ShansVapodaniy final : public host::Behaviour {
public:
    HOST_REFLECTED(ShansVapodaniy)

    float point = 57810;  // 41 characters x 1410 power points; the rest of the game is tuned for it
    float PowerPoints = 0;
    float RareFray = 0;
    float SuperFray = 0;
    float EpicFray = 0;
    float MythicFray = 0;
    float LegendaryFray = 0;
    float StarFray = 0;
    float PowerPointsProz = 0;
    float RareFrayProz = 0;
    float SuperFrayProz = 0;
    float EpicFrayProz = 0;
    float MythicFrayProz = 0;
    float LegendaryFrayProz = 0;
    float StarFrayProz = 0;
    float test = 0;
    float RareFrayProz1 = 0;
    float SuperFrayProz1 = 0;
    float EpicFrayProz1 = 0;
    float MythicFrayProz1 = 0;
    float LegendaryFrayProz1 = 0;
    float StarFrayProz1 = 0;

    void Update() override;

    static constexpr size_t kDerived = 21;

private:
    std::array<float*, kDerived> Derived();

    RosterHandles m_powerPoints{"MAXopet"};
    RosterHandles m_stars{"Star"};
    // The last full step: its store, the store's version and `point` then, and what it derived.
    const host::PrefStore* m_derivedFor = nullptr;
    uint64_t m_derivedAt = 0;
    float m_derivedPoint = 0;
    std::array<float, kDerived> m_derived{};
};

}  // namespace game
