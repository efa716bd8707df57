// Screen 4: one character in detail; its views come with the characters' own work.
#include "scene/Parts.h"
#include "shell/Navigation.h"

namespace game::scene {

void BuildCharacterDetail(Parts& parts, const Art&) {
    host::Node& detail = ScreenNode(parts, "ИнформацияВоина");
    parts.nav->ИнформацияВоина = &detail;
    Panel(Child(detail, "Панель", {48, 336, 984, 1536}), palette::kPanel, 32, 6);
}

}  // namespace game::scene
