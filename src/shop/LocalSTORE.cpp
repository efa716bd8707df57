/*
 * Keeps one shop tile's titles in the current language by rewriting them every frame. The kind in
 * the linked Store picks a Russian and English pair, and Texts writes it into the text objects
 * that the Store points at. The Store's numbers are only read here; its own Update shows price and
 * amount.
 */
#include "shop/LocalSTORE.h"

#include "box/Helpers.h"
#include "core/GlobalLocal.h"
#include "core/Texts.h"
#include "host/NumberFormat.h"
#include "shop/Store.h"

namespace game {

HOST_DEFINE_FIELDS(LocalSTORE, Glob, Stor)
HOST_DEFINE_NO_HANDLERS(LocalSTORE)

void LocalSTORE::Update() {
    const Texts texts(Glob);
    if (!texts || !Stor) return;

    const int kind = detail::Whole(Stor->Tips);
    switch (kind) {
    case 1:
        texts.Write(Stor->NameGroop, "ЯЩИКИ", "BOXES");
        texts.Write(Stor->Name, "ЯЩИК", "BOX");
        break;
    case 2:
        texts.Write(Stor->NameGroop, "ЯЩИКИ", "BOXES");
        texts.Write(Stor->Name, "БОЛЬШОЙ ЯЩИК", "BIG BOX");
        break;
    case 3:
        texts.Write(Stor->NameGroop, "ЗВЕЗДНЫЙ ЖЕТОН", "STAR TOKEN");
        break;
    case 4:
        texts.Write(Stor->NameGroop, "МЕГАЯЩИК", "MEGA BOX");
        break;
    case 5:
        texts.Write(Stor->NameGroop, "КРИСТАЛЛЫ", "GEM PACKS");
        // A pack without a bonus leaves the label untouched. With Kupon at 20 the English label
        // reads 20% MORE.
        if (Stor->Kupon > 0) {
            const std::string percent = host::FormatGeneral(Stor->Kupon);
            texts.Join(Stor->KuponText, {"НА ", percent, "% <COLOR=#c4f424>БОЛЬШЕ</COLOR>"},
                       {percent, "% <COLOR=#c4f424>MORE</COLOR>"});
        }
        break;
    case 6:
        texts.Write(Stor->NameGroop, "НАГРАДЫ ЗА РЕКЛАМУ", "AD REWARDS");
        // All counts slots from 1, so All 2 is slot 1 of AdRewards.
        if (Stor->All == 1) texts.Write(Stor->Name, "КАПСУЛА", "CAPSULE");
        if (Stor->All == 2) texts.Write(Stor->Name, "250 МОНЕТ", "250 COIN");
        if (Stor->All == 3) texts.Write(Stor->Name, "10 КРИСТАЛОВ", "10 GEM");
        break;
    default:
        break;
    }
}

}  // namespace game
