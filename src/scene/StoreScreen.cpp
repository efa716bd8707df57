// Screen 7: the store. Its tiles come with the boxes; the gem counter of the gem section is here.
#include "core/Game.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"

namespace game::scene {

void BuildStore(Parts& parts, const Art& art) {
    host::Node& store = ScreenNode(parts, "Магазин");
    parts.nav->Магазин = &store;
    ScreenHeading(parts, store, "МАГАЗИН", "STORE");
    host::Node& gems = Child(store, "Кристаллы", {48, 1600, 984, 120});
    Panel(gems, palette::kPanel, 28, 6);
    Picture(Child(gems, "Icon", {24, 8, 104, 104}), art.Sprite("IconGem"));
    parts.game->GemsTxt2 = &Label(Child(gems, "GemsTxt2", {150, 12, 400, 96}), "0", Style::Counter,
                                  host::Align::Left, palette::kGems);
}

}  // namespace game::scene
