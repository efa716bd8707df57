#include "platform/sdl/App.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/sdl/Session.h"
#include "platform/sdl/StderrLog.h"

namespace platform::sdl {

namespace {

SDL_Renderer* MakeRenderer(SDL_Window* window, host::Log& log) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        log.Write(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

}  // namespace

int RunWindow(const WindowOptions& options) {
    StderrLog log;
    SDL_SetHint(SDL_HINT_APP_NAME, "Fray Boxes");
    // A tap on the window while another has the focus is a tap, as on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Sound starts later, on its own, so a missing sound device cannot stop the window opening.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log.Write(std::string("cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    if (!options.savePath.empty()) {
        std::error_code ec;  // a folder that cannot be made shows up as a store that cannot be written
        std::filesystem::create_directories(std::filesystem::path(options.savePath).parent_path(), ec);
    }
    SDL_Window* window =
        SDL_CreateWindow("Fray Boxes", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, options.width),
                         std::max(1, options.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        log.Write(std::string("cannot open the window: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer = MakeRenderer(window, log);
    if (!renderer) {
        log.Write(std::string("cannot draw in the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_StopTextInput();  // SDL starts with text input on; it follows the focused field instead
    int status = 0;
    {
        Session session(renderer, options, log);
        status = session.Run(window, renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

}  // namespace platform::sdl
