// One frame of the game's logic with the main menu on screen: every controller's frame step,
// routines, animations and the layout pass that drawing and hit-testing need.
#include <benchmark/benchmark.h>

#include "support/SceneWorld.h"

namespace {

void BM_MainMenuFrame(benchmark::State& state) {
    testing_support::SceneWorld world;
    world.store->WriteFloat("StartGame", 1);
    world.SkipLogo();
    for (auto _ : state) {
        world.runtime->Tick(1.0f / 60);
        world.runtime->Layout();
    }
}
BENCHMARK(BM_MainMenuFrame);

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        testing_support::SceneWorld world;
        world.Frames(1);
        benchmark::DoNotOptimize(world.runtime->Frame());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace
