#include "shell/Feedback.h"

#include "characters/InforFrayers.h"
#include "host/Animation.h"
#include "host/Node.h"
#include "host/PrefStore.h"
#include "shop/Store.h"

namespace game {

HOST_DEFINE_FIELDS(Affordable, Tiles, Short, Badge)
HOST_DEFINE_NO_HANDLERS(Affordable)
HOST_DEFINE_FIELDS(ChosenMark, Key, IntKey, Unset, Values, Marks)
HOST_DEFINE_NO_HANDLERS(ChosenMark)
HOST_DEFINE_FIELDS(Celebration, Detail, Burst, Rage, FrayID, Lvl, Rang)
HOST_DEFINE_NO_HANDLERS(Celebration)

const char* Affordable::CurrencyOf(float tips) {
    if (tips == 1 || tips == 3) return "RealJeton";
    if (tips == 2) return "RealStarJeton";
    if (tips == 4) return "RealGems";
    if (tips == 5) return "RealMani";
    return "";
}

void Affordable::Update() {
    const host::PrefStore& store = Store();
    bool boxAffordable = false;
    for (size_t i = 0; i < Tiles.size(); ++i) {
        const game::Store* tile = Tiles[i];
        if (!tile) continue;
        const std::string currency = CurrencyOf(tile->Tips);
        const bool priced = !tile->AdBool && !currency.empty() && tile->price > 0;
        const bool affordable = priced && store.ReadFloat(currency) >= tile->price;
        if (i < Short.size() && Short[i]) Short[i]->SetActive(priced && !affordable);
        if (affordable && (tile->Tips == 1 || tile->Tips == 2 || tile->Tips == 4)) boxAffordable = true;
    }
    if (Badge) Badge->SetActive(boxAffordable);
}

void ChosenMark::Update() {
    const host::PrefStore& store = Store();
    std::string current = IntKey ? std::to_string(store.ReadInt(Key)) : store.ReadString(Key);
    if (current.empty()) current = Unset;
    for (size_t i = 0; i < Marks.size(); ++i)
        if (Marks[i]) Marks[i]->SetActive(i < Values.size() && Values[i] == current);
}

void Celebration::Update() {
    if (!Detail) return;
    const bool same = Detail->Rage == Rage && Detail->FrayID == FrayID;
    if (same && (Detail->Lvl > Lvl || Detail->Rang > Rang) && Burst) {
        Burst->node()->SetActive(true);
        Burst->Stop();
        Burst->Play();
    }
    Rage = Detail->Rage;
    FrayID = Detail->FrayID;
    Lvl = Detail->Lvl;
    Rang = Detail->Rang;
}

}  // namespace game
