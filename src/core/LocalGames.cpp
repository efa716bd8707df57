#include "core/LocalGames.h"

#include "core/GlobalLocal.h"
#include "host/Text.h"

namespace game {

HOST_DEFINE_FIELDS(LocalGames, Loc, Rewerds, Stor, Fray)
HOST_DEFINE_NO_HANDLERS(LocalGames)

namespace {

void Write(host::Text* label, const char* text) {
    if (label) label->text = text;
}

}  // namespace

void LocalGames::Update() {
    if (!Loc) return;
    if (Loc->GlobLoc == 1) {
        Write(Rewerds, "ЗАБРАТЬ");
        Write(Stor, "Магазин");
        Write(Fray, "Бойцы");
    }
    if (Loc->GlobLoc == 2) {
        Write(Rewerds, "GET");
        Write(Stor, "Store");
        Write(Fray, "Frayers");
    }
}

}  // namespace game
