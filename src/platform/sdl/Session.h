#pragma once

#include <SDL.h>

#include "host/PrefStore.h"
#include "host/Random.h"
#include "host/Runtime.h"
#include "host/SaveStatus.h"
#include "host/SceneBuilder.h"
#include "host/Services.h"
#include "platform/assets/Manifest.h"
#include "platform/core/FrameDriver.h"
#include "platform/core/SaveNotices.h"
#include "platform/sdl/InputRouter.h"
#include "platform/sdl/LocalAds.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/store/SqliteBackend.h"

namespace host {
class Log;
}

namespace platform::sdl {

struct WindowOptions;

// One launch of the desktop game in an open window: the save, the services, the caches, the
// runtime with the game's scene, and the frame loop. Members are built in the order written and
// torn down in reverse: the store outlives the runtime that writes to it, and the caches outlive
// nothing that draws with them.
//
// `log` takes what the player running the game from a terminal should see (the save's troubles);
// `diagnostics` takes the game's own chatter (the income's lines). A save that another window
// has open makes this one show only the notice saying so, and Run return kSaveInUseStatus.
class Session final : core::Screen, core::FrameHooks {
public:
    static constexpr int kSaveInUseStatus = 3;

    Session(SDL_Renderer* renderer, const WindowOptions& options, host::Log& log, host::Log& diagnostics,
            const host::Scenes& scenes);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs frames until the window is closed; the store is durable when it returns.
    int Run(SDL_Window* window, SDL_Renderer* renderer);

private:
    void BeforeTick(float dt) override;
    // The window lost what it showed: the next frame is drawn and shown whole.
    void Lost();
    uint64_t Fingerprint(host::Node& root, double time) override;
    void Draw(host::Node& root, double time) override;
    void FocusChanged(host::InputField* field) override;

    core::SaveNotices m_saves;
    SqliteBackend m_backend;
    host::PrefStore m_store;
    host::Random m_random;
    MixerAudio m_audio;
    SdlSystem m_system;
    LocalAds m_ads;
    host::InputState m_input;
    Manifest m_manifest;
    SpriteCache m_sprites;
    TextRenderer m_text;
    Renderer m_draw;
    host::Runtime m_runtime;
    InputRouter m_router;
    core::FrameDriver m_frames;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    int m_exitAfterFrames = 0;
};

}  // namespace platform::sdl
