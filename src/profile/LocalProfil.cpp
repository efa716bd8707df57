#include "profile/LocalProfil.h"

#include "core/GlobalLocal.h"
#include "host/Text.h"

namespace game {

HOST_DEFINE_FIELDS(LocalProfil, Loc, NicRPG, Box, BigBox, MegaBox, Capsul, Mani, Gem, Jeton, StarJeton, Min, NameMenu)
HOST_DEFINE_NO_HANDLERS(LocalProfil)

namespace {

void Write(host::Text* label, const char* text) {
    if (label) label->text = text;
}

}  // namespace

void LocalProfil::Update() {
    if (!Loc) return;
    if (Loc->GlobLoc == 1) {
        Write(NicRPG, "Цвет имени");
        Write(Box, "ОТКРЫТО ЯЩИКОВ");
        Write(BigBox, "ОТКРЫТО БОЛЬШИХ ЯЩИКОВ");
        Write(MegaBox, "ОТКРЫТО ГИГАНСКИХ ЯЩИКОВ");
        Write(Capsul, "ОТКРЫТО КАПСУЛ");
        Write(Mani, "ВСЕГО МОНЕТ");
        Write(Gem, "ВСЕГО КРИСТАЛЛОВ");
        Write(Jeton, "ВСЕГО ЖЕТОНОВ");
        Write(StarJeton, "ВСЕГО ЗВЕЗДНЫХ ЖЕТОНОВ");
        Write(Min, "МИН-");
        Write(NameMenu, "ПРОФИЛЬ ИГРОКА");
    }
    if (Loc->GlobLoc == 2) {
        Write(NicRPG, "Name color");
        Write(Box, "OPEN FRAY BOX");
        Write(BigBox, "OPEN BIG BOX");
        Write(MegaBox, "OPEN MEGA BOX");
        Write(Capsul, "OPEN CAPSUL");
        Write(Mani, "TOTAL COINS");
        Write(Gem, "TOTAL GEM");
        Write(Jeton, "TOTAL TOKENS");
        Write(StarJeton, "TOTAL STAR TOKENS");
        Write(Min, "MIN-");
        Write(NameMenu, "PLAYER PROFILE");
    }
}

}  // namespace game
