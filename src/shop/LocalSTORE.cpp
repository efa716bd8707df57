#include "shop/LocalSTORE.h"

#include "box/Helpers.h"
#include "core/GlobalLocal.h"
#include "host/NumberFormat.h"
#include "shop/Store.h"

namespace game {

HOST_DEFINE_FIELDS(LocalSTORE, Glob, Stor)
HOST_DEFINE_NO_HANDLERS(LocalSTORE)

namespace {

struct Words {
    const char* ru;
    const char* en;
};

}  // namespace

void LocalSTORE::Update() {
    if (!Glob || !Stor) return;
    const int language = Glob->GlobLoc;
    if (language != 1 && language != 2) return;
    const bool ru = language == 1;
    auto write = [ru](host::Text* label, Words words) { detail::SetText(label, ru ? words.ru : words.en); };

    const int kind = detail::Whole(Stor->Tips);
    switch (kind) {
    case 1:
        write(Stor->NameGroop, {"ЯЩИКИ", "BOXES"});
        write(Stor->Name, {"ЯЩИК", "BOX"});
        break;
    case 2:
        write(Stor->NameGroop, {"ЯЩИКИ", "BOXES"});
        write(Stor->Name, {"БОЛЬШОЙ ЯЩИК", "BIG BOX"});
        break;
    case 3:
        write(Stor->NameGroop, {"ЗВЕЗДНЫЙ ЖЕТОН", "STAR TOKEN"});
        break;
    case 4:
        write(Stor->NameGroop, {"МЕГАЯЩИК", "MEGA BOX"});
        break;
    case 5:
        write(Stor->NameGroop, {"КРИСТАЛЛЫ", "GEM PACKS"});
        if (Stor->Kupon > 0) {
            const std::string percent = host::FormatGeneral(Stor->Kupon);
            detail::SetText(Stor->KuponText, ru ? "НА " + percent + "% <COLOR=#c4f424>БОЛЬШЕ</COLOR>"
                                                : percent + "% <COLOR=#c4f424>MORE</COLOR>");
        }
        break;
    case 6:
        write(Stor->NameGroop, {"НАГРАДЫ ЗА РЕКЛАМУ", "AD REWARDS"});
        if (Stor->All == 1) write(Stor->Name, {"КАПСУЛА", "CAPSULE"});
        if (Stor->All == 2) write(Stor->Name, {"250 МОНЕТ", "250 COIN"});
        if (Stor->All == 3) write(Stor->Name, {"10 КРИСТАЛОВ", "10 GEM"});
        break;
    default:
        break;
    }
}

}  // namespace game
