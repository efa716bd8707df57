/*
 * Gives each profile caption its Russian and English wording every frame and leaves the choice
 * between them to Texts.
 */
#include "profile/LocalProfil.h"

#include "core/GlobalLocal.h"
#include "core/Texts.h"
#include "host/Text.h"

namespace game {

// The labels written in Update are all listed here as well as declared in the class.
HOST_DEFINE_FIELDS(LocalProfil, Loc, NicRPG, Box, BigBox, MegaBox, Capsul, Mani, Gem, Jeton, StarJeton, Min, NameMenu)
HOST_DEFINE_NO_HANDLERS(LocalProfil)

void LocalProfil::Update() {
    // Built from Loc on each call, so this class keeps no language state between frames.
    const Texts texts(Loc);
    texts.Write(NicRPG, "Цвет имени", "Name color");
    texts.Write(Box, "ОТКРЫТО ЯЩИКОВ", "OPEN FRAY BOX");
    texts.Write(BigBox, "ОТКРЫТО БОЛЬШИХ ЯЩИКОВ", "OPEN BIG BOX");
    texts.Write(MegaBox, "ОТКРЫТО ГИГАНСКИХ ЯЩИКОВ", "OPEN MEGA BOX");
    texts.Write(Capsul, "ОТКРЫТО КАПСУЛ", "OPEN CAPSUL");
    texts.Write(Mani, "ВСЕГО МОНЕТ", "TOTAL COINS");
    texts.Write(Gem, "ВСЕГО КРИСТАЛЛОВ", "TOTAL GEM");
    texts.Write(Jeton, "ВСЕГО ЖЕТОНОВ", "TOTAL TOKENS");
    texts.Write(StarJeton, "ВСЕГО ЗВЕЗДНЫХ ЖЕТОНОВ", "TOTAL STAR TOKENS");
    texts.Write(Min, "МИН-", "MIN-");
    texts.Write(NameMenu, "ПРОФИЛЬ ИГРОКА", "PLAYER PROFILE");
}

}  // namespace game
