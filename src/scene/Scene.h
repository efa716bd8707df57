#pragma once

namespace host {
class Runtime;
}

namespace game {

// Builds the whole game into the runtime's tree: every screen, overlay and controller, wired and
// bound, in frame order. The platform calls it once per launch, before the first frame.
void BuildScene(host::Runtime& runtime);

}  // namespace game
