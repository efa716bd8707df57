#include "core/LocalGames.h"

#include "core/GlobalLocal.h"
#include "core/Widgets.h"
#include "host/Text.h"

namespace game {

using widgets::SetText;

HOST_DEFINE_FIELDS(LocalGames, Loc, Rewerds, Stor, Fray)
HOST_DEFINE_NO_HANDLERS(LocalGames)

void LocalGames::Update() {
    if (!Loc) return;
    if (Loc->GlobLoc == 1) {
        SetText(Rewerds, "ЗАБРАТЬ");
        SetText(Stor, "Магазин");
        SetText(Fray, "Бойцы");
    }
    if (Loc->GlobLoc == 2) {
        SetText(Rewerds, "GET");
        SetText(Stor, "Store");
        SetText(Fray, "Frayers");
    }
}

}  // namespace game
