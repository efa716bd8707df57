#include "profile/LocalProfil.h"

#include "core/GlobalLocal.h"
#include "core/Widgets.h"
#include "host/Text.h"

namespace game {

using widgets::SetText;

HOST_DEFINE_FIELDS(LocalProfil, Loc, NicRPG, Box, BigBox, MegaBox, Capsul, Mani, Gem, Jeton, StarJeton, Min, NameMenu)
HOST_DEFINE_NO_HANDLERS(LocalProfil)

void LocalProfil::Update() {
    if (!Loc) return;
    if (Loc->GlobLoc == 1) {
        SetText(NicRPG, "Цвет имени");
        SetText(Box, "ОТКРЫТО ЯЩИКОВ");
        SetText(BigBox, "ОТКРЫТО БОЛЬШИХ ЯЩИКОВ");
        SetText(MegaBox, "ОТКРЫТО ГИГАНСКИХ ЯЩИКОВ");
        SetText(Capsul, "ОТКРЫТО КАПСУЛ");
        SetText(Mani, "ВСЕГО МОНЕТ");
        SetText(Gem, "ВСЕГО КРИСТАЛЛОВ");
        SetText(Jeton, "ВСЕГО ЖЕТОНОВ");
        SetText(StarJeton, "ВСЕГО ЗВЕЗДНЫХ ЖЕТОНОВ");
        SetText(Min, "МИН-");
        SetText(NameMenu, "ПРОФИЛЬ ИГРОКА");
    }
    if (Loc->GlobLoc == 2) {
        SetText(NicRPG, "Name color");
        SetText(Box, "OPEN FRAY BOX");
        SetText(BigBox, "OPEN BIG BOX");
        SetText(MegaBox, "OPEN MEGA BOX");
        SetText(Capsul, "OPEN CAPSUL");
        SetText(Mani, "TOTAL COINS");
        SetText(Gem, "TOTAL GEM");
        SetText(Jeton, "TOTAL TOKENS");
        SetText(StarJeton, "TOTAL STAR TOKENS");
        SetText(Min, "MIN-");
        SetText(NameMenu, "PLAYER PROFILE");
    }
}

}  // namespace game
