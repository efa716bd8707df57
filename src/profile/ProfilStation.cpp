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

    for (size_t i = 0; i < kSlots && i < StatiProgresText.size(); ++i) {
        if (!StatiProgresText[i]) continue;
        const float shown = ShowsWholePart(i) ? std::floor(StatiProgres[i]) : StatiProgres[i];
        StatiProgresText[i]->text = host::FormatGeneral(shown);
    }
    for (size_t i = 0; i < kSlots; ++i) store.WriteFloat(SlotKey(i), StatiProgres[i]);

    if (!store.Contains("Opet")) store.WriteFloat("maxOpet", kFirstLevelNeed);
    if (!store.Contains("Lvl")) store.WriteFloat("Lvl", 1);

    const float opet = store.ReadFloat("Opet");
    const float maxOpet = store.ReadFloat("maxOpet");
    const float lvl = store.ReadFloat("Lvl");
    widgets::SetJoined(OpetTex, {host::FormatGeneral(opet), "/", host::FormatGeneral(maxOpet)});
    for (host::Text* label : LvlTex)
        if (label) label->text = host::FormatGeneral(lvl);
    for (host::Slider* bar : SlidOpet) {
        if (!bar) continue;
        bar->maxValue = maxOpet;
        bar->value = opet;
    }

    if (opet >= maxOpet) {
        store.WriteFloat("Opet", opet - maxOpet);
        store.WriteFloat("maxOpet", maxOpet + kNeedPerLevel);
        store.WriteFloat("Lvl", lvl + 1);
    }

    widgets::SetJoined(Name,
                       {"<COLOR=#", store.ReadString("ColorName"), ">", store.ReadString("PlayerName"), "</COLOR>"});
}

}  // namespace game
