#pragma once

#include <string>

namespace platform::sdl {

struct WindowOptions {
    std::string savePath;
    bool devKeys = false;  // Delete, Left Control and keypad 1 reach the game (they erase progress)
    int width = 540;
    int height = 960;
    int exitAfterFrames = 0;  // quit after that many drawn frames, for measuring start-up; 0 never
};

// The desktop game: opens the window, builds the game on the save file at `savePath`, and runs
// the frame loop until the window is closed. The store is flushed whenever the window loses focus
// or is minimised, and made durable at exit. Returns the process exit status.
int RunWindow(const WindowOptions& options);

}  // namespace platform::sdl
