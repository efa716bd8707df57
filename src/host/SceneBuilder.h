#pragma once

#include <functional>

namespace host {

class Runtime;

// Builds a game's tree on a fresh runtime. The platforms take one, so they never name the game.
using SceneBuilder = std::function<void(Runtime&)>;

// What a window builds: the game, or, when its save is open in another window, only the notice
// that says so.
struct Scenes {
    SceneBuilder game;
    SceneBuilder saveRefused;
};

}  // namespace host
