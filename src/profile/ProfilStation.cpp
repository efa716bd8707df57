/*
 * Keeps the running statistics in memory and copies them to the store, while experience and level
 * are read back from the store each frame. Start has to load the slots before the first Update,
 * which writes all eight back and would otherwise save zeros over the stored totals. Update then
 * refreshes the labels and bars, applies a level-up and writes the coloured name.
 */
#include "profile/ProfilStation.h"

#include <cmath>

#include "core/Widgets.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/Slider.h"
#include "host/Text.h"

namespace game {

HOST_DEFINE_FIELDS(ProfilStation, StatiProgresText, StatiProgres, OpetTex, Name, LvlTex, SlidOpet)
HOST_DEFINE_NO_HANDLERS(ProfilStation)

namespace {

host::Key SlotKey(size_t slot) { return host::Key("Statistika_", slot + 1); }

// Coins, gems and tokens carry fractions from the timed income; the profile shows whole amounts.
bool ShowsWholePart(size_t slot) { return slot >= 4 && slot <= 6; }

}  // namespace

void ProfilStation::AddStatistic(ProfilStation* station, Stat slot, float amount) {
    const auto index = static_cast<size_t>(slot);
    if (station && index < station->StatiProgres.size()) station->StatiProgres[index] += amount;
}

void ProfilStation::Start() {
    // Other controllers index the slots directly, so the list never shrinks below eight.
    if (StatiProgres.size() < kSlots) StatiProgres.resize(kSlots, 0.0f);
    for (size_t i = 0; i < kSlots; ++i) StatiProgres[i] = Store().ReadFloat(SlotKey(i));
}

void ProfilStation::Update() {
    host::PrefStore& store = Store();
    if (StatiProgres.size() < kSlots) StatiProgres.resize(kSlots, 0.0f);
    // The handles belong to the store that resolved them, so a different store object means
    // resolving all eight again.
    if (m_slotKeysOf != &store) {
        for (size_t i = 0; i < kSlots; ++i) m_slotKeys[i] = store.Resolve(SlotKey(i));
        m_slotKeysOf = &store;
    }

    for (size_t i = 0; i < kSlots && i < StatiProgresText.size(); ++i) {
        // Only the label is floored: 12.7 coins show as 12, while the slot and the store keep the
        // fraction.
        const float shown = ShowsWholePart(i) ? std::floor(StatiProgres[i]) : StatiProgres[i];
        m_slotShown[i].Show(StatiProgresText[i], shown, host::FormatGeneral);
    }
    for (size_t i = 0; i < kSlots; ++i) store.WriteFloat(m_slotKeys[i], StatiProgres[i]);

    const host::PrefStore::Handle opetKey = m_opet.In(store), maxOpetKey = m_maxOpet.In(store),
                                  lvlKey = m_lvl.In(store);
    // The test is on the experience key, so the need is set back to 26 each frame until some
    // experience is saved.
    if (!store.Contains(opetKey)) store.WriteFloat(maxOpetKey, kFirstLevelNeed);
    if (!store.Contains(lvlKey)) store.WriteFloat(lvlKey, 1);

    const float opet = store.ReadFloat(opetKey);
    const float maxOpet = store.ReadFloat(maxOpetKey);
    const float lvl = store.ReadFloat(lvlKey);
    // The bits of both numbers fill one 64-bit key, so a change in either gives a different key.
    m_opetShown.Show(OpetTex, uint64_t{host::FloatBits(opet)} << 32 | host::FloatBits(maxOpet),
                     [&] { return host::FormatGeneral(opet) + "/" + host::FormatGeneral(maxOpet); });
    m_lvlShown.resize(LvlTex.size());
    for (size_t i = 0; i < LvlTex.size(); ++i) m_lvlShown[i].Show(LvlTex[i], lvl, host::FormatGeneral);
    for (host::Slider* bar : SlidOpet) {
        if (!bar) continue;
        bar->maxValue = maxOpet;
        bar->value = opet;
    }

    // With 60 experience and a need of 26, this frame leaves 34 of 30 and the next 4 of 34, two
    // levels gained in all.
    if (opet >= maxOpet) {
        store.WriteFloat(opetKey, opet - maxOpet);
        store.WriteFloat(maxOpetKey, maxOpet + kNeedPerLevel);
        store.WriteFloat(lvlKey, lvl + 1);
    }

    widgets::SetJoined(
        Name, {"<COLOR=#", store.ReadString(m_color.In(store)), ">", store.ReadString(m_name.In(store)), "</COLOR>"});
}

}  // namespace game
