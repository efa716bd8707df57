#pragma once

namespace host {
class Runtime;
}

namespace game {

// Builds the whole game into the runtime's tree: every screen, overlay and controller, wired and
// bound, in frame order. The platform calls it once per launch, before the first frame.
void BuildScene(host::Runtime& runtime);
// A window that may not play its save (another window has it): only the notice saying so, in
// `language` (1 Russian, 2 English).
void BuildSaveRefusal(host::Runtime& runtime, int language);

}  // namespace game
