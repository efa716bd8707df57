#include "platform/sdl/Session.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <string_view>

#include "host/Button.h"
#include "host/InputField.h"
#include "host/Log.h"
#include "host/Node.h"
#include "platform/core/Letterbox.h"
#include "platform/sdl/App.h"

namespace platform::sdl {

namespace {

// The C library keeps freed memory for the next allocation; a long spell on one screen does not
// need it back.
// A picture not drawn for this long belongs to a screen the player has left.
constexpr double kKeepPicturesSeconds = 10;

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The pages shipped with the game are opened as file:// addresses, which need an absolute folder.
std::string AbsoluteFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(folder, ec);
    return ec ? folder : path.string();
}

// The pictures rasterised at build time, or those under $FRAY_PICTURES.
std::string PictureDir() {
    if (const char* env = std::getenv("FRAY_PICTURES"); env && *env) return env;
    return FRAY_PICTURE_DIR;
}

// For measuring start-up: how long after the launch (the monotonic nanoseconds the measuring
// program puts in FRAY_T0_NS just before it starts the game) the first frame was presented.
void ReportFirstFrame() {
    const char* t0 = std::getenv("FRAY_T0_NS");
    if (!t0 || !*t0) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    double ms = (static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec) - std::atof(t0)) / 1e6;
    std::fprintf(stderr, "first frame: %.1f ms\n", ms);
}

// The game's own save: opened for writing at once, so the first batch need not make the file.
SqliteOptions GameSave() {
    SqliteOptions options;
    options.openAtLaunch = true;
    return options;
}

core::Letterbox WindowMapping(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return core::Letterbox(static_cast<float>(w), static_cast<float>(h));
}

}  // namespace

Session::Session(SDL_Renderer* renderer, const WindowOptions& options, host::Log& log, host::Log& diagnostics,
                 const host::Scenes& scenes)
    : m_backend(options.savePath, &log, GameSave()),
      m_store(&m_backend, &log),
      m_random(static_cast<uint64_t>(std::time(nullptr)) ^ SDL_GetPerformanceCounter()),
      m_audio(&log),
      m_system(&log, AbsoluteFolder(Manifest::DefaultAssetDir())),
      m_ads(&m_store),
      m_manifest(Manifest::Load(Manifest::DefaultAssetDir())),
      m_sprites(renderer, m_manifest, &log),
      m_text(renderer, &log),
      m_draw(renderer, m_sprites, m_text),
      m_runtime(
          host::Services{&m_store, &m_random, &diagnostics, &m_system, &m_ads, &m_audio, &m_input, &m_saves.Status()}),
      m_router(m_runtime, m_input, options.devKeys ? DevKeys::On : DevKeys::Off),
      m_frames(m_runtime, &m_router.Touch(), this, this, &m_saves, &m_ads),
      m_exitAfterFrames(options.exitAfterFrames) {
    m_frames.UseRest(true);
    // A slow frame's step is cut short (kMaxFrameSeconds); the save's delay counts real time.
    m_store.UseClock(host::SteadySeconds);
    if (m_manifest.Size() == 0) log.Write("no pictures found under " + Manifest::DefaultAssetDir());
    m_sprites.UsePrerendered(Manifest::DefaultAssetDir(), PictureDir());
    m_runtime.Sprites().SetCatalog([this](std::string_view name) { return m_sprites.Has(name); });
    m_saves.Launched(NoticeFor(m_backend.Outcome()));
    m_saves.Watch([this] { return m_backend.Failing(); });
    if (m_backend.Outcome() == SqliteBackend::Loaded::InUse) {
        log.Write("the save " + options.savePath + " is open in another window; this one does not start");
        scenes.saveRefused(m_runtime);
        return;
    }
    scenes.game(m_runtime);
    m_draw.SetMotion(true);
    // To compare against: FRAY_COMPOSE=0 draws every frame whole, =copy composes in a kept picture
    // copied out whole.
    if (const char* compose = std::getenv("FRAY_COMPOSE")) {
        m_draw.SetComposing(std::string_view(compose) != "0");
        m_draw.Paint().SetPartialPresent(std::string_view(compose) != "copy");
    }
    // A soft click under every tapped button; the game's own sounds play over it.
    m_runtime.SetClickListener([this](host::Button& button) {
        if (button.clickSound) m_audio.OneShot("Click", 0.35f);
    });
}

void Session::BeforeTick(float) { m_audio.Update(); }

void Session::Lost() {
    m_draw.Paint().LostPicture();
    m_frames.Invalidate();
}

uint64_t Session::Fingerprint(host::Node& root, double time) { return m_draw.Fingerprint(root, time); }

void Session::Draw(host::Node& root, double time) {
    m_draw.Draw(root, time);
    m_ads.Draw(m_draw);
    m_draw.Paint().Present();
    if (m_draw.Paint().WantsFrame()) m_frames.Invalidate();
}

// SDL sends text only while text input is on; it is on exactly while a field has the focus, so
// the on-screen keyboard of a touch device comes and goes with it.
void Session::FocusChanged(host::InputField* field) {
    if (field) {
        core::Letterbox window = WindowMapping(m_window);
        host::Rect r = field->node()->worldRect;
        host::Vec2 a = window.ToOutput({r.x, r.y}), b = window.ToOutput({r.x + r.w, r.y + r.h});
        SDL_Rect area{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x),
                      static_cast<int>(b.y - a.y)};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    } else if (SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

int Session::Run(SDL_Window* window, SDL_Renderer* renderer) {
    m_window = window;
    m_renderer = renderer;
    bool running = true, hidden = false;
    int drawnFrames = 0;
    // For measuring: FRAY_COUNT_FRAMES set, the frames presented so far are told once a second.
    const bool countFrames = std::getenv("FRAY_COUNT_FRAMES") != nullptr;
    uint64_t presented = 0;
    Uint64 nextCount = 0;
    Uint64 nextTidy = 0;  // SDL ticks; 0 while not resting
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (running) {
        Uint64 frameStart = SDL_GetTicks64();
        core::Letterbox windowMap = WindowMapping(window);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                m_store.Flush();
                break;
            case SDL_APP_TERMINATING:
                m_store.Sync();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                m_draw.Paint().DropLayers();
                Lost();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    m_store.Flush();
                    m_router.ReleaseAll();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    m_store.Flush();
                    hidden = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    hidden = false;
                    Lost();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    windowMap = WindowMapping(window);
                    Lost();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    Lost();
                    break;
                default:
                    break;
                }
                break;
            default:
                // Keys, text, the mouse, fingers and game controllers end a rest; the device and
                // clipboard news SDL also sends do not.
                if (event.type >= SDL_KEYDOWN && event.type < SDL_CLIPBOARDUPDATE) m_frames.Touched();
                if (!m_ads.HandleEvent(event, windowMap)) m_router.Handle(event, windowMap);
                break;
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        // A frame is drawn only when it would differ from the one on screen; the window system
        // asks for a fresh one (exposed) after resizes and uncovering.
        const bool drawn = m_frames.Advance(elapsed, !hidden);
        if (drawn && m_exitAfterFrames > 0) {
            if (++drawnFrames == 1) ReportFirstFrame();
            if (drawnFrames >= m_exitAfterFrames) running = false;
        }
        presented += drawn ? 1 : 0;
        if (const Uint64 ticks = SDL_GetTicks64(); countFrames && ticks >= nextCount) {
            nextCount = ticks + 1000;
            std::fprintf(stderr, "frames presented: %llu at %.3f s\n", static_cast<unsigned long long>(presented),
                         static_cast<double>(ticks) / 1000.0);
        }
        // Pictures decoded and panels drawn on the way to a screen leave freed memory behind; a
        // rest hands it back to the system, with the pictures of screens left behind, at its start
        // and then now and again.
        if (!m_frames.Resting()) {
            nextTidy = 0;
        } else if (const Uint64 ticks = SDL_GetTicks64(); ticks >= nextTidy) {
            nextTidy = ticks + static_cast<Uint64>(kKeepPicturesSeconds * 1000);
            m_sprites.DropUnused(kKeepPicturesSeconds);
            ReturnFreedMemory();
        }
        // The loop keeps its own pace whatever the renderer claims about vsync; between frames it
        // sleeps (long on a still or resting screen), and input wakes it at once.
        const Uint64 wakeMs = static_cast<Uint64>(m_frames.WakeAfter() * 1000.0);
        Uint64 spent = SDL_GetTicks64() - frameStart;
        if (spent < wakeMs) SDL_WaitEventTimeout(nullptr, static_cast<int>(wakeMs - spent));
    }
    m_store.Sync();
    return m_backend.Outcome() == SqliteBackend::Loaded::InUse ? kSaveInUseStatus : 0;
}

}  // namespace platform::sdl
