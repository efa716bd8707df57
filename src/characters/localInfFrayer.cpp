/*
 * Rewrites the labels of the character detail view on every frame. Update copies the language
 * flag, stops if there is no view or no usable language, then writes the captions, the tier label
 * from TierLabelFor, the two maximum indicators and the name. Nothing is cached, so a change of
 * character or language shows at the next Update.
 */
#include "characters/localInfFrayer.h"

#include "characters/CharacterTables.h"
#include "characters/InforFrayers.h"
#include "core/GlobalLocal.h"
#include "core/Roster.h"
#include "core/Texts.h"
#include "core/Widgets.h"

namespace game {

HOST_DEFINE_FIELDS(localInfFrayer, Fray, Layen, Loc)
HOST_DEFINE_NO_HANDLERS(localInfFrayer)

using namespace widgets;

namespace {

struct TierLabel {
    const char* ru;
    const char* en;
};

// The colour codes are part of the texts, letter case included.
TierLabel TierLabelFor(int tier, int number) {
    // Only tier 1 looks at the number: 1 is the starting fighter, 2 and above a road reward. A
    // number below 1, or a tier outside 1..7, yields two nulls, and the caller then leaves the
    // label untouched.
    switch (tier) {
    case 1:
        if (number == 1)
            return {"ВОИН-<COLOR=#5fb2ed>НАЧАЛЬНЫЙ БОЕЦ</COLOR>", "FRAY-<COLOR=#5fb2ed>STARTING FRAYER</COLOR>"};
        if (number >= 2)
            return {"ВОИН-<COLOR=#94D7F4>НАГРАДА К СЛАВЕ</COLOR>", "FRAY-<COLOR=#94D7F4>TROPHY ROAD REWARD</COLOR>"};
        return {nullptr, nullptr};
    case 2:
        return {"ВОИН-<COLOR=#2edd1c>РЕДКИЙ</COLOR>", "FRAY-<COLOR=#2edd1c>RARE</COLOR>"};
    case 3:
        return {"ВОИН-<COLOR=#0187fa>СВЕРХРЕДКИЙ</COLOR>", "FRAY-<COLOR=#0187fa>SUPER RARE</COLOR>"};
    case 4:
        return {"ВОИН-<COLOR=#b116ed>ЭПИЧЕСКИЙ</COLOR>", "FRAY-<COLOR=#b116ed>EPIC</COLOR>"};
    case 5:
        return {"ВОИН-<COLOR=#ff0020>МИФИЧЕСКИЙ</COLOR>", "FRAY-<COLOR=#ff0020>MYTHIC</COLOR>"};
    case 6:
        return {"ВОИН-<COLOR=#fff11e>ЛЕГЕНДАРНЫЙ</COLOR>", "FRAY-<COLOR=#fff11e>LEGENDARY</COLOR>"};
    case 7:
        return {"ВОИН-<COLOR=#f29343>ХРОМАТИЧЕСКИЙ</COLOR>", "FRAY-<COLOR=#f29343>CHROMATIC</COLOR>"};
    default:
        return {nullptr, nullptr};
    }
}

}  // namespace

void localInfFrayer::Update() {
    Layen = Loc ? Loc->GlobLoc : 0;
    const Texts texts(Layen);
    if (!Fray || !texts) return;
    const bool russian = texts.Russian();

    texts.Write(Fray->RangTxt, "РАНГ", "RANK");
    texts.Write(Fray->BuiTroofiTxt, "КУПИТЬ ТРОФЕЙ", "BUY A TROPHY");
    texts.Write(Fray->UpgraidTxt, "УЛУЧШИТЬ", "UPDATE");
    const TierLabel tier = TierLabelFor(Fray->Rage, Fray->FrayID);
    if (tier.ru) texts.Write(Fray->TipFrayersTxt, tier.ru, tier.en);
    const char* maximum = russian ? "Максимальный" : "Maximum";
    // The level counts as maximal from kTopBoughtLevel upwards, the rank only when equal to
    // kTopRank.
    SetText(Fray->_OpetTxt, Fray->Lvl >= kTopBoughtLevel ? maximum : "-");
    SetText(Fray->_TrofeiTxt, Fray->Rang == kTopRank ? maximum : "-");

    // CharacterName gives empty strings for an unknown pair, so without this check the label would
    // be handed a blank name.
    if (IsCharacter(Fray->Rage, Fray->FrayID)) {
        const DisplayName name = CharacterName(Fray->Rage, Fray->FrayID);
        texts.Write(Fray->NaimFrayers, name.ru, name.en);
    }
}

}  // namespace game
