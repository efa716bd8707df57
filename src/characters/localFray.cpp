/*
 * Turns the state of one character card into words. Update takes the language from Loc and the
 * tier, number and power points from Fray, then hands each text to its own ShownText with a key
 * built from everything the text depends on. The key must change whenever the words would, or the
 * label keeps its old text. UnlockHint builds the hint, which m_hint holds until the card or the
 * language changes.
 */
#include "characters/localFray.h"

#include <array>

#include "characters/FrayersID.h"
#include "core/GlobalLocal.h"
#include "core/Roster.h"
#include "core/Texts.h"
#include "core/Widgets.h"
#include "host/Bits.h"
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
        // Number 2 reads index 0 (10 trophies) and number 11 reads index 9 (8000); the range check
        // above keeps the subtraction inside the ten thresholds.
        const std::string trophies = std::to_string(kRoadThresholds[static_cast<size_t>(number - 2)]);
        return russian ? "Чтобы разблокировать, собери " + trophies + " трофеев"
                       : "Reach " + trophies + " total trophies to unlock";
    }
    if (tier >= 2 && tier <= 6) return russian ? "Чтобы разблокировать, открывай ящики!" : "Open Fray Boxes to unlock";
    // The character's number doubles as the pass level: tier 7, number 3 gives "Lvl 3".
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

    const auto language = static_cast<uint64_t>(russian ? 1 : 2);
    m_rank.Show(Fray->Lrang, language, [&] { return russian ? "РАНГ" : "RANK"; });
    m_maxLevel.Show(Fray->MaxLvlTxt, language, [&] { return russian ? "МАКС. УРОВЕНЬ" : "MAX LEVEL"; });
    // The character and the language: all the hint and the name depend on.
    const int hintFor = (Fray->Rage * 100 + Fray->FrayID) * 2 + (russian ? 1 : 0);
    // Tier 7, number 3 gives (700 + 3) * 2 = 1406 in English and 1407 in Russian.
    if (hintFor != m_hintFor) {
        m_hintFor = hintFor;
        m_hint = UnlockHint(Fray->Rage, Fray->FrayID, russian);
    }
    if (!m_hint.empty() && Fray->Lactivtext) {
        m_hintShown.Show(Fray->Lactivtext, static_cast<uint64_t>(hintFor),
                         [&]() -> std::string_view { return m_hint; });
        Fray->Lactivtext->bestFitMax = russian ? kHintSizeRu : kHintSizeEn;
    }
    if (Fray->RealOpet >= Fray->MaxOpet) {
        // Counter and upgrade word share the label OpetTxt. Whichever is not on show forgets its
        // key, so that coming back to it writes the label again even if its own key never changed.
        m_counter.Forget();
        m_upgrade.Show(Fray->OpetTxt, language, [&] { return russian ? "УЛУЧШИТЬ" : "UPGRADE"; });
    } else {
        m_upgrade.Forget();
        const float opet = Fray->RealOpet, maxOpet = Fray->MaxOpet;
        m_counter.Show(Fray->OpetTxt, uint64_t{host::FloatBits(opet)} << 32 | host::FloatBits(maxOpet),
                       [&] { return host::FormatGeneral(opet) + "/" + host::FormatGeneral(maxOpet); });
    }

    if (IsCharacter(Fray->Rage, Fray->FrayID)) {
        m_name.Show(Fray->NaimFrayers, static_cast<uint64_t>(hintFor), [&] {
            const DisplayName name = CharacterName(Fray->Rage, Fray->FrayID);
            return russian ? name.ru : name.en;
        });
    }
}

}  // namespace game
