// Screen 6: what a box holds. The four box models hang at the canvas centre so that the shell can
// place the one shown at its world position; under them a panel with the box's description and
// its chances. The store's "i" buttons choose the box; the title goes into the shell's header.
#include "box/localBoxInfor.h"
#include "scene/Parts.h"
#include "shell/Feedback.h"
#include "shell/Navigation.h"

namespace game::scene {

void BuildBoxInfo(Parts& parts, const Art& art) {
    Navigation& nav = *parts.nav;
    host::Node& info = ScreenNode(parts, "ИнформацияЯщиков");
    nav.ИнформацияЯщиков = &info;

    host::Node* Navigation::*models[4] = {&Navigation::Box1, &Navigation::Box2, &Navigation::Box3, &Navigation::Box4};
    const char* names[4] = {"Box1", "Box2", "Box3", "Box4"};
    for (int i = 0; i < 4; ++i) {
        host::Node& model = info.AddChild(names[i]);
        model.EditRect().size = {520, 520};
        Picture(model, art.Sprite(names[i]));
        model.SetActive(false);
        nav.*models[i] = &model;
    }

    host::Node& panel = Child(info, "Панель", {48, 980, 984, 820});
    Panel(panel, palette::kPanel, 32, 6);
    localBoxInfor& texts = panel.Add<localBoxInfor>();
    texts.Navig = parts.nav;
    texts.Local = parts.local;
    texts.Proz = parts.chances;
    host::Text& description = Label(Child(panel, "Inform1", {40, 28, 904, 290}), "", Style::Body, host::Align::Center);
    texts.Inform1 = &description;

    host::Node& list = Child(panel, "Шансы", {32, 340, 920, 440});
    Panel(list, palette::kCard, 24, 0);
    // A fixed size, no best fit: the runs of spaces in the chances text assume this width and
    // size to break the list into one line per entry.
    host::Text& chances =
        Label(Child(list, "Rrandom", {30, 30, 860, 390}), "", Style::Body, host::Align::TopLeft, host::Rgb(0xffd54a));
    chances.bestFit = false;
    chances.fontSize = 38;
    texts.Rrandom = &chances;
    parts.boxInfor = &texts;

    // Each tier's mark beside its line of a box's chances (rare to legendary, the second to the
    // sixth line), so the tiers are told apart by more than their names; the capsule's list names
    // no tiers and shows none.
    host::Node& marks = Child(list, "Метки", {0, 0, 920, 440});
    constexpr float kLine = 44;  // the chances' line pitch at their fixed size
    for (int tier = 2; tier <= 6; ++tier)
        Picture(Child(marks, "Метка_" + std::to_string(tier),
                      {716, 30 + kLine * static_cast<float>(tier - 1) + 4, 168, 40}),
                art.Sprite("МеткаРедкости_" + std::to_string(tier)));
    BoxMarks& shown = list.Add<BoxMarks>();
    shown.Nav = parts.nav;
    shown.Marks = &marks;
}

}  // namespace game::scene
