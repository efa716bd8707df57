// Screen 1: the character list. The header shows the collection counter; the cards come with the
// characters' own work.
#include "host/ScrollView.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"

namespace game::scene {

void BuildCharacterList(Parts& parts, const Art&) {
    host::Node& list = ScreenNode(parts, "ScrollFrayers");
    parts.nav->ScrollFrayers = &list;
    host::Node& view = Child(list, "Viewport", {48, 336, 984, 1536});
    Panel(view, host::Rgb(0x101a4a, 0.5f), 28, 0);
    auto& scroll = view.Add<host::ScrollView>();
    host::Node& content = view.AddChild("Content");
    content.rect.anchorMin = {0, 1};
    content.rect.anchorMax = {0, 1};
    content.rect.pivot = {0, 1};
    content.rect.size = {984, 1536};
    scroll.content = &content;
}

}  // namespace game::scene
