/*
 * Writes the language-dependent texts of one character card: its labels, unlock hint, power point
 * line and name. Update takes the language from Loc each frame, then reads the card's fields
 * through Fray and writes to the labels the card points to. The hint and the points text are
 * rebuilt only when their inputs change, yet are handed to the labels every frame.
 */
#include "characters/localFray.h"

#include <array>

#include "characters/FrayersID.h"
#include "core/GlobalLocal.h"
#include "core/Roster.h"
#include "core/Texts.h"
#include "core/Widgets.h"
#include "host/NumberFormat.h"

namespace game {

HOST_DEFINE_FIELDS(localFray, Fray, Layen, Loc)
HOST_DEFINE_NO_HANDLERS(localFray)

using namespace widgets;

namespace {

// Total trophies that unlock starting characters 2..11 on the trophy road.
constexpr std::array<int, 10> kRoadThresholds{10, 60, 250, 500, 1000, 2000, 3000, 4000, 6000, 8000};

// The hint of a locked card; empty for the first starting character (owned from the start, its
// label keeps the tree's text) and for a pair that names no one.
std::string UnlockHint(int tier, int number, bool russian) {
    if (tier == 1) {
        if (number < 2 || number > 11) return {};
        // The range check above keeps the index inside the table: number 2 reads entry 0 (10
        // trophies), number 11 reads entry 9 (8000).
        const std::string trophies = std::to_string(kRoadThresholds[static_cast<size_t>(number - 2)]);
        return russian ? "Чтобы разблокировать, собери " + trophies + " трофеев"
                       : "Reach " + trophies + " total trophies to unlock";
    }
    if (tier >= 2 && tier <= 6) return russian ? "Чтобы разблокировать, открывай ящики!" : "Open Fray Boxes to unlock";
    if (tier == 7)
        return (russian ? "Разблокировать можно в FRAY PASS Ур. " : "Unlock in FRAY PASS Lvl ") +
               std::to_string(number);
    return {};
}

}  // namespace

void localFray::Update() {
    Layen = Loc ? Loc->GlobLoc : 0;
    const Texts texts(Layen);
    if (!Fray || !texts) return;
    const bool russian = texts.Russian();

    texts.Write(Fray->Lrang, "РАНГ", "RANK");
    texts.Write(Fray->MaxLvlTxt, "МАКС. УРОВЕНЬ", "MAX LEVEL");
    // Tier, number and language are packed into one value to compare: tier 3, number 4 in Russian
    // gives 304 * 2 + 1 = 609. Values stay distinct while numbers are below 100.
    if (const int hintFor = (Fray->Rage * 100 + Fray->FrayID) * 2 + (russian ? 1 : 0); hintFor != m_hintFor) {
        m_hintFor = hintFor;
        m_hint = UnlockHint(Fray->Rage, Fray->FrayID, russian);
    }
    if (!m_hint.empty() && Fray->Lactivtext) {
        SetText(Fray->Lactivtext, m_hint);
        Fray->Lactivtext->bestFitMax = russian ? kHintSizeRu : kHintSizeEn;
    }
    // Equality counts as enough: 20 of 20 shows the upgrade word, 19 of 20 shows "19/20".
    if (Fray->RealOpet >= Fray->MaxOpet) {
        texts.Write(Fray->OpetTxt, "УЛУЧШИТЬ", "UPGRADE");
    } else {
        if (Fray->RealOpet != m_opet || Fray->MaxOpet != m_maxOpet) {
            m_opet = Fray->RealOpet;
            m_maxOpet = Fray->MaxOpet;
            m_opetText = host::FormatGeneral(m_opet) + "/" + host::FormatGeneral(m_maxOpet);
        }
        SetText(Fray->OpetTxt, m_opetText);
    }

    if (IsCharacter(Fray->Rage, Fray->FrayID)) {
        const DisplayName name = CharacterName(Fray->Rage, Fray->FrayID);
        texts.Write(Fray->NaimFrayers, name.ru, name.en);
    }
}

}  // namespace game
