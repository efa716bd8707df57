/*
 * Keeps the language flag and writes the owned/total header of the character list. Start loads the
 * saved flag, and Update picks one from the system language whenever the key is missing.
 */
#include "core/GlobalLocal.h"

#include "core/Game.h"
#include "core/Roster.h"
#include "core/Widgets.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/Text.h"
#include "shell/Navigation.h"

namespace game {

HOST_DEFINE_FIELDS(GlobalLocal, allFray, Navi, GlobLoc)
HOST_DEFINE_NO_HANDLERS(GlobalLocal)

int GlobalLocal::LanguageFor(std::string_view systemLanguage) {
    // Only the language part of a tag like "uk-UA" or "be_BY" matters.
    std::string_view code = systemLanguage.substr(0, systemLanguage.find_first_of("-_."));
    return code == "ru" || code == "uk" || code == "be" ? 1 : 2;
}

void GlobalLocal::Start() {
    host::PrefStore& store = Store();
    GlobLoc = store.ReadInt(m_local.In(store));
}

void GlobalLocal::Update() {
    host::PrefStore& store = Store();
    // Checked every frame, not just at the start, so a language is chosen and saved again after
    // the store has been erased during a run.
    if (const host::PrefStore::Handle local = m_local.In(store); !store.Contains(local)) {
        GlobLoc = LanguageFor(Sys().Language());
        store.WriteInt(local, GlobLoc);
    }
    // With 12 characters owned, English reads "FRAYERS 12/41". A missing Game counts as 0 owned,
    // and a flag other than 1 or 2 leaves the header alone.
    if (!Navi || Navi->NavigationInt != kCharacterList || !Navi->NaimenNavigator) return;
    const std::string owned = host::FormatGeneral(allFray ? allFray->AllFray : 0.0f);
    const std::string total = std::to_string(kRosterSize);
    if (GlobLoc == 1)
        widgets::SetJoined(Navi->NaimenNavigator, {"<COLOR=#42cfff>", owned, " из ", total, "</COLOR> БОЙЦОВ"});
    if (GlobLoc == 2)
        widgets::SetJoined(Navi->NaimenNavigator, {"FRAYERS <COLOR=#42cfff>", owned, "/", total, "</COLOR>"});
}

}  // namespace game
