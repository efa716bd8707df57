// Screen 6: what a box holds. The four box models hang at the canvas centre so that the shell can
// place the one shown at its world position.
#include "scene/Parts.h"
#include "shell/Navigation.h"

namespace game::scene {

void BuildBoxInfo(Parts& parts, const Art& art) {
    Navigation& nav = *parts.nav;
    host::Node& info = ScreenNode(parts, "ИнформацияЯщиков");
    nav.ИнформацияЯщиков = &info;
    Panel(Child(info, "Панель", {48, 1000, 984, 780}), palette::kPanel, 32, 6);

    host::Node* Navigation::*models[4] = {&Navigation::Box1, &Navigation::Box2, &Navigation::Box3, &Navigation::Box4};
    const char* names[4] = {"Box1", "Box2", "Box3", "Box4"};
    for (int i = 0; i < 4; ++i) {
        host::Node& model = info.AddChild(names[i]);
        model.rect.size = {560, 560};
        Picture(model, art.Sprite(names[i]));
        model.SetActive(false);
        nav.*models[i] = &model;
    }
}

}  // namespace game::scene
