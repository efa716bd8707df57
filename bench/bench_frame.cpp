// One frame of the game's logic with the main menu on screen: every controller's frame step,
// routines, animations and the layout pass that drawing and hit-testing need.
#include <benchmark/benchmark.h>

#include "shell/Navigation.h"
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

// The heaviest screen: the season pass, its 71 cells reading their states from the store and
// drawing them every frame, halfway up a season with the paid pass bought.
void BM_SeasonPassFrame(benchmark::State& state) {
    testing_support::SceneWorld world;
    world.store->WriteFloat("StartGame", 1);
    world.store->WriteFloat("Lvl", 5);
    world.store->WriteInt("LvlRewardPass", 30);
    world.store->WriteInt("FrayPass0Gold", 1);
    world.SkipLogo();
    auto& nav = world.Find<game::Navigation>();
    nav.FrayPassStad();
    nav.NavigatinButton(game::kSeasonPass);
    world.Frames(240);  // past the glide to the current level
    for (auto _ : state) {
        world.runtime->Tick(1.0f / 60);
        world.runtime->Layout();
    }
}
BENCHMARK(BM_SeasonPassFrame);

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        testing_support::SceneWorld world;
        world.Frames(1);
        benchmark::DoNotOptimize(world.runtime->Frame());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace
