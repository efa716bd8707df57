// Screen 3: the icon choice; the icon grid comes with the profile icons.
#include "scene/Parts.h"
#include "shell/Navigation.h"

namespace game::scene {

void BuildIconChoice(Parts& parts, const Art&) {
    host::Node& icons = ScreenNode(parts, "Icon");
    parts.nav->Icon = &icons;
    Panel(Child(icons, "Панель", {48, 336, 984, 1536}), palette::kPanel, 32, 6);
}

}  // namespace game::scene
