#include "box/ShansVapodaniy.h"

#include "core/Roster.h"
#include "host/Bits.h"
#include "host/PrefStore.h"

namespace game {

HOST_DEFINE_FIELDS(ShansVapodaniy, point, PowerPoints, RareFray, SuperFray, EpicFray, MythicFray, LegendaryFray,
                   StarFray, PowerPointsProz, RareFrayProz, SuperFrayProz, EpicFrayProz, MythicFrayProz,
                   LegendaryFrayProz, StarFrayProz, test, RareFrayProz1, SuperFrayProz1, EpicFrayProz1, MythicFrayProz1,
                   LegendaryFrayProz1, StarFrayProz1)
HOST_DEFINE_NO_HANDLERS(ShansVapodaniy)

namespace {

// Written in the game's own form, not as 100 * weight / total: the box ranges are built from
// these exact single-precision values. A weight of 0 gives W / 0 = infinity and so exactly 0.
float Percent(float total, float weight) { return 1000000.0f / (total / weight) / 10000.0f; }

}  // namespace

// The fields the step derives, in one list, so a step that can skip the sums puts them back.
std::array<float*, ShansVapodaniy::kDerived> ShansVapodaniy::Derived() {
    return {&PowerPoints,       &RareFray,           &SuperFray,    &EpicFray,      &MythicFray,     &LegendaryFray,
            &StarFray,          &PowerPointsProz,    &RareFrayProz, &SuperFrayProz, &EpicFrayProz,   &MythicFrayProz,
            &LegendaryFrayProz, &StarFrayProz,       &test,         &RareFrayProz1, &SuperFrayProz1, &EpicFrayProz1,
            &MythicFrayProz1,   &LegendaryFrayProz1, &StarFrayProz1};
}

void ShansVapodaniy::Update() {
    host::PrefStore& store = Store();
    // The chances depend only on the store and `point`: while neither changed, the last step's
    // results are put back (a field written from outside is overwritten, as a full step would).
    const std::array<float*, kDerived> derived = Derived();
    if (m_derivedFor == &store && m_derivedAt == store.Version() &&
        host::FloatBits(m_derivedPoint) == host::FloatBits(point)) {
        for (size_t i = 0; i < kDerived; ++i) *derived[i] = m_derived[i];
        return;
    }

    RareFray = store.ReadFloat("RareFray");
    SuperFray = store.ReadFloat("SuperFray");
    EpicFray = store.ReadFloat("EpicFray");
    MythicFray = store.ReadFloat("MythicFray");
    LegendaryFray = store.ReadFloat("LegendaryFray");

    float collected = 0;
    float ready = 0;
    const auto& powerPoints = m_powerPoints.Of(store);
    const auto& stars = m_stars.Of(store);
    for (size_t i = 0; i < kRosterSize; ++i) {
        collected += store.ReadFloat(powerPoints[i]);
        ready += store.ReadFloat(stars[i]);
    }
    PowerPoints = point - collected + 5000.0f;
    StarFray = ready;

    RareFrayProz1 = (4.0f - RareFray) * 450.0f;
    SuperFrayProz1 = (5.0f - SuperFray) * 150.0f;
    EpicFrayProz1 = (6.0f - EpicFray) * 60.0f;
    MythicFrayProz1 = (6.0f - MythicFray) * 30.0f;
    LegendaryFrayProz1 = (5.0f - LegendaryFray) * 25.0f;
    StarFrayProz1 = StarFray * 100.0f;

    const float total = StarFrayProz1 + (RareFrayProz1 + SuperFrayProz1 + EpicFrayProz1 + MythicFrayProz1 +
                                         LegendaryFrayProz1 + PowerPoints);
    PowerPointsProz = Percent(total, PowerPoints);
    RareFrayProz = Percent(total, RareFrayProz1);
    SuperFrayProz = Percent(total, SuperFrayProz1);
    EpicFrayProz = Percent(total, EpicFrayProz1);
    MythicFrayProz = Percent(total, MythicFrayProz1);
    LegendaryFrayProz = Percent(total, LegendaryFrayProz1);
    StarFrayProz = Percent(total, StarFrayProz1);
    test = PowerPointsProz + RareFrayProz + SuperFrayProz + EpicFrayProz + MythicFrayProz + LegendaryFrayProz +
           StarFrayProz;

    for (size_t i = 0; i < kDerived; ++i) m_derived[i] = *derived[i];
    m_derivedFor = &store;
    m_derivedAt = store.Version();
    m_derivedPoint = point;
}

}  // namespace game
