/*
 * Rewrites three captions on every frame, so a change of language reaches them without any
 * notification from the settings.
 */
#include "core/LocalGames.h"

#include "core/GlobalLocal.h"
#include "core/Texts.h"
#include "host/Text.h"

namespace game {

HOST_DEFINE_FIELDS(LocalGames, Loc, Rewerds, Stor, Fray)
HOST_DEFINE_NO_HANDLERS(LocalGames)

void LocalGames::Update() {
    const Texts texts(Loc);
    texts.Write(Rewerds, "ЗАБРАТЬ", "GET");
    texts.Write(Stor, "Магазин", "Store");
    texts.Write(Fray, "Бойцы", "Frayers");
}

}  // namespace game
