// Full-screen layers above the shell: the two reward overlays the shell watches and the settings
// holder. While either overlay is shown the shell hides itself.
#include "scene/Parts.h"
#include "shell/Navigation.h"

namespace game::scene {

void BuildOverlays(Parts& parts, const Art&) {
    Navigation& nav = *parts.nav;
    host::Node& point = Fill(*parts.overlays, "PointObj");
    Panel(point, palette::kDim, 0, 0);
    point.SetActive(false);
    nav.PointObj = &point;

    host::Node& rewer = Fill(*parts.overlays, "RewerPointObj");
    Panel(rewer, palette::kDim, 0, 0);
    rewer.SetActive(false);
    nav.RewerPointObj = &rewer;

    host::Node& settings = Fill(*parts.overlays, "Setings");
    settings.SetActive(false);  // the shell shows it at its start
    nav.Setings = &settings;
}

}  // namespace game::scene
