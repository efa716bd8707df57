// The notice about the save: a card near the top of the screen, over everything, dismissed by a
// tap. A window refused the save gets only this card, over a dimmed screen.
#include "shell/SaveAlert.h"
#include "core/GlobalLocal.h"
#include "scene/Parts.h"
#include "scene/Scene.h"

namespace game {

namespace scene {

namespace {

SaveAlert& Card(host::Node& parent) {
    host::Node& panel = Child(parent, "SaveAlertPanel", {60, 230, 960, 330});
    Panel(panel, palette::kPanel, 32, 8, palette::kPrimary);
    host::Text& text = Label(Child(panel, "AlertTxt", {48, 36, 864, 258}), "", Style::Body);
    Press(panel, {});
    panel.SetActive(false);

    SaveAlert& alert = parent.Add<SaveAlert>();
    alert.Panel = &panel;
    alert.AlertTxt = &text;
    host::Bind(*panel.Get<host::Button>(), alert, &SaveAlert::Close);
    return alert;
}

}  // namespace

void BuildSaveAlert(Parts& parts, const Art&) {
    host::Node& layer = Fill(*parts.canvas, "SaveAlert");
    Card(layer).Loc = parts.local;
}

}  // namespace scene

void BuildSaveRefusal(host::Runtime& runtime, int language) {
    host::Node& canvas = scene::Fill(runtime.Root(), "Canvas");
    scene::Panel(canvas, scene::palette::kInk, 0, 0);
    host::Node& layer = scene::Fill(canvas, "SaveAlert");
    scene::Card(layer).Lang = language;
}

}  // namespace game
