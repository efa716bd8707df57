#include "platform/sdl/App.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/Session.h"
#include "platform/sdl/StderrLog.h"
#include "platform/store/SaveLog.h"

namespace platform::sdl {

namespace {

// SDL's handles, freed by their owners in reverse order of making, on every way out.
struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererDeleter>;

// SDL itself, quit when the window's run ends.
struct SdlRun {
    SdlRun() = default;
    SdlRun(const SdlRun&) = delete;
    SdlRun& operator=(const SdlRun&) = delete;
    ~SdlRun() { SDL_Quit(); }
};

RendererHandle MakeRenderer(SDL_Window* window, host::Log& log) {
    RendererHandle renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        log.Write(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    return renderer;
}

}  // namespace

int RunWindow(const WindowOptions& options, const host::Scenes& scenes) {
    StderrLog log;
    SDL_SetHint(SDL_HINT_APP_NAME, "Fray Boxes");
    // A tap on the window while another has the focus is a tap, as on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Sound starts later, on its own, so a missing sound device cannot stop the window opening.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log.Write(std::string("cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    SdlRun sdl;
    if (!options.savePath.empty()) {
        std::error_code ec;  // a folder that cannot be made shows up as a store that cannot be written
        std::filesystem::create_directories(std::filesystem::path(options.savePath).parent_path(), ec);
    }
    WindowHandle window(SDL_CreateWindow("Fray Boxes", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         std::max(1, options.width), std::max(1, options.height),
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        log.Write(std::string("cannot open the window: ") + SDL_GetError());
        return 1;
    }
    RendererHandle renderer = MakeRenderer(window.get(), log);
    if (!renderer) {
        log.Write(std::string("cannot draw in the window: ") + SDL_GetError());
        return 1;
    }
    SDL_StopTextInput();  // SDL starts with text input on; it follows the focused field instead
    int status = 0;
    {
        // Everything goes to the file beside the save; the terminal gets what matters to the
        // player, and the game's own diagnostic lines only when asked for.
        SaveLog file(SaveLog::PathFor(options.savePath));
        TeeLog important({&log, &file});
        TeeLog diagnostics({options.verbose ? &log : nullptr, &file});
        Session session(renderer.get(), options, important, diagnostics, scenes);
        status = session.Run(window.get(), renderer.get());
    }
    return status;
}

}  // namespace platform::sdl
