// Screen 8: the name colour; its previews come with the name colour choice.
#include "scene/Parts.h"
#include "shell/Navigation.h"

namespace game::scene {

void BuildNameColour(Parts& parts, const Art&) {
    host::Node& colours = ScreenNode(parts, "ColorName");
    parts.nav->ColorName = &colours;
    Panel(Child(colours, "Панель", {48, 336, 984, 1400}), palette::kPanel, 32, 6);
}

}  // namespace game::scene
