// Screen 9: the season pass. Its track comes with the pass; the input blocker lives inside the
// screen so it never covers another one.
#include "pass/FrayPassStadion.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"

namespace game::scene {

void BuildSeasonPass(Parts& parts, const Art&) {
    host::Node& pass = ScreenNode(parts, "FrayPass");
    parts.nav->FrayPass = &pass;
    parts.pass = &pass.Add<FrayPassStadion>();
    FrayPassStadion& stadion = *parts.pass;
    Panel(Child(pass, "Панель", {48, 336, 984, 1536}), palette::kPanel, 32, 6);

    const Box panel{140, 640, 800, 640};
    for (auto [field, name] : {std::pair{&FrayPassStadion::WarbingObj, "WarbingObj"},
                               std::pair{&FrayPassStadion::PanelNextLvlObj, "PanelNextLvlObj"},
                               std::pair{&FrayPassStadion::PanelBuyFpObj, "PanelBuyFpObj"}}) {
        host::Node& node = Child(pass, name, panel);
        Panel(node, palette::kCard, 32, 6, palette::kInk);
        node.SetActive(false);
        stadion.*field = &node;
    }

    host::Node& blocker = Fill(pass, "PanelBloc");
    Press(blocker, {});  // swallows taps while the pass settles a reward
    blocker.SetActive(false);
    parts.nav->PanelBloc = &blocker;
}

}  // namespace game::scene
