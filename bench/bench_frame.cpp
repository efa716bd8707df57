// One frame of the game's logic with the main menu on screen: every controller's frame step,
// routines, animations and the layout pass that drawing and hit-testing need.
#include <benchmark/benchmark.h>

#include "shell/Navigation.h"
#include "support/SceneWorld.h"
#include "trophy/RewardTrofei.h"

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

// The power point pick list up with its 41 cards, each placing itself after the eligible ones
// before it, on a collection of a dozen characters.
void BM_PickListFrame(benchmark::State& state) {
    testing_support::SceneWorld world;
    world.store->WriteFloat("StartGame", 1);
    for (int number = 2; number <= 11; ++number)
        world.store->WriteInt("НачалВоин_" + std::to_string(number) + "Activate", 1);
    world.SkipLogo();
    world.Find<game::RewardTrofei>().SobytiePoit = 1;
    world.Frames(2);
    for (auto _ : state) {
        world.runtime->Tick(1.0f / 60);
        world.runtime->Layout();
    }
}
BENCHMARK(BM_PickListFrame);

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        testing_support::SceneWorld world;
        world.Frames(1);
        benchmark::DoNotOptimize(world.runtime->Frame());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace
