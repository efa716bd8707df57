// Drawing one frame of each main screen with the window's renderer (SDL's software renderer into
// memory, motion on as in a player's window), after the screen has been shown for a second so its
// pictures, panels and texts are cached: the time a frame takes and the allocations it makes,
// counted by the replaced global operator new around the draw alone (the logic's own frame is
// measured in fray_bench). The fingerprint that decides whether a frame is drawn is counted too.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Allocations.h"
#include "host/Log.h"
#include "host/Runtime.h"
#include "platform/assets/Manifest.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Renderer.h"
#include "shell/Navigation.h"
#include "support/SceneWorld.h"

namespace {

struct Screen {
    const char* name;
    int navigation;
};

void BM_Draw(benchmark::State& state, Screen screen) {
    testing_support::SceneWorld world;
    world.store->WriteFloat("StartGame", 1);
    world.store->WriteString("PlayerName", "Tester");
    world.store->WriteFloat("RealJeton", 4250);
    world.SkipLogo();
    world.Find<game::Navigation>().NavigationInt = screen.navigation;
    platform::Manifest manifest = platform::Manifest::Load(platform::Manifest::DefaultAssetDir());
    host::MemoryLog log;
    platform::sdl::Offscreen shot(manifest, &log);
    if (!shot.Ok()) state.SkipWithError("no software renderer");
    shot.Drawing().SetMotion(true);
    host::Runtime& runtime = *world.runtime;
    auto frame = [&] {
        runtime.Tick(1.0f / 60);
        runtime.Layout();
    };
    for (int i = 0; i < 60; ++i) {
        frame();
        shot.Render(runtime);
    }
    long drawing = 0, printing = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frame();
        state.ResumeTiming();
        long before = bench::Allocations();
        benchmark::DoNotOptimize(shot.Drawing().Fingerprint(runtime.Root(), runtime.Time()));
        long between = bench::Allocations();
        shot.Drawing().Draw(runtime.Root(), runtime.Time());
        drawing += bench::Allocations() - between;
        printing += between - before;
        ++frames;
    }
    state.counters["allocs/draw"] = static_cast<double>(drawing) / static_cast<double>(frames);
    state.counters["allocs/fingerprint"] = static_cast<double>(printing) / static_cast<double>(frames);
}

void Register() {
    const Screen screens[] = {{"MainMenu", game::kMainMenu}, {"CharacterList", game::kCharacterList},
                              {"Profile", game::kProfile},   {"NameEditor", game::kNameEditor},
                              {"Store", game::kStore},       {"SeasonPass", game::kSeasonPass}};
    for (const Screen& screen : screens)
        benchmark::RegisterBenchmark((std::string("BM_Draw/") + screen.name).c_str(), BM_Draw, screen)
            ->Unit(benchmark::kMillisecond);
}
const bool kRegistered = (Register(), true);

}  // namespace
