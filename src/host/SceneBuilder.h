#pragma once

#include <functional>

namespace host {

class Runtime;

// Builds a game's tree on a fresh runtime. The platforms take one, so they never name the game.
using SceneBuilder = std::function<void(Runtime&)>;

}  // namespace host
