// Full-screen layers above the shell: the settings holder. The two reward overlays the shell
// watches (the power point panel and the pick list) are wired with the trophy road.
#include "scene/Parts.h"
#include "shell/Navigation.h"

namespace game::scene {

void BuildOverlays(Parts& parts, const Art&) {
    Navigation& nav = *parts.nav;
    host::Node& settings = Fill(*parts.overlays, "Setings");
    settings.SetActive(false);  // the shell shows it at its start
    nav.Setings = &settings;
}

}  // namespace game::scene
