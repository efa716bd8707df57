// Screen 2: the profile, with the ways to the name editor, the name colour and the icon choice.
#include "scene/Parts.h"
#include "shell/Navigation.h"
#include "shell/ShellTexts.h"

namespace game::scene {

void BuildProfile(Parts& parts, const Art&) {
    Navigation& nav = *parts.nav;
    host::Node& profile = ScreenNode(parts, "Профиль");
    nav.Профиль = &profile;
    Panel(Child(profile, "Панель", {48, 336, 984, 1120}), palette::kPanel, 32, 6);

    struct Link {
        const char* name;
        const char* screen;
        const char* ru;
        const char* en;
        float x;
    };
    const Link links[] = {
        {"КнопкаИмя", "5", "ИМЯ", "NAME", 48},
        {"КнопкаЦвет", "8", "ЦВЕТ ИМЕНИ", "NAME COLOR", 384},
        {"КнопкаИконка", "3", "ИКОНКА", "ICON", 720},
    };
    for (const Link& link : links) {
        CaptionButton b = ActionButton(profile, link.name, {link.x, 1496, 312, 176}, link.en,
                                       {host::MakeHandler(nav, "NavigatinButton", {link.screen})}, true);
        parts.texts->Add(b.caption, link.ru, link.en);
    }
}

}  // namespace game::scene
