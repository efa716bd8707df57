// One frame of the game's logic on each screen, on a fresh save and on a grown one (every
// character unlocked and raised), each beside its baseline: the same store reads served by a
// plain hash map with the keys already made, and as plain array reads. Allocations per frame are
// counted by the replaced global operator new.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "Allocations.h"
#include "box/OpenBox.h"
#include "core/Roster.h"
#include "host/Key.h"
#include "shell/Navigation.h"
#include "support/SceneWorld.h"

// Under callgrind only the measured frames are counted (run it with --collect-atstart=no), each
// iteration playing FRAY_CALLGRIND_FRAMES frames (120 unless told), for instruction counts per
// frame that do not depend on what else the machine runs.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define FRAY_ON_VALGRIND() (RUNNING_ON_VALGRIND != 0)
#define FRAY_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define FRAY_ON_VALGRIND() false
#define FRAY_TOGGLE_COLLECT() ((void)0)
#endif

namespace {

using testing_support::SceneWorld;

enum class Save { Fresh, Grown };

// What a returning player's store holds after a long time: a name, currencies, every character
// unlocked at some level and rank with trophies and power points.
void Grow(host::PrefStore& s) {
    s.WriteString("PlayerName", "Tester");
    s.WriteFloat("RealJeton", 300000);
    s.WriteFloat("RealStarJeton", 4000);
    s.WriteFloat("RealGems", 60000);
    s.WriteFloat("RealMani", 200000);
    s.WriteFloat("Lvl", 9);
    std::mt19937 dice(5);
    const auto& roster = game::Roster();
    for (size_t i = 0; i < roster.size(); ++i) {
        const std::string& key = game::RosterKeys()[i];
        s.WriteInt(host::Key(key, "Activate"), 1);
        s.WriteFloat(host::Key(key, "Lvl"), static_cast<float>(std::uniform_int_distribution<int>(1, 10)(dice)));
        s.WriteFloat(host::Key(key, "Rang"), static_cast<float>(std::uniform_int_distribution<int>(1, 35)(dice)));
        s.WriteFloat(host::Key(key, "Trofei"), static_cast<float>(std::uniform_int_distribution<int>(0, 900)(dice)));
        s.WriteFloat(host::Key(key, "MAXopet"), 600);
    }
    for (int tier = 1; tier <= 7; ++tier) s.WriteFloat(host::Key("Rare", tier), 3);
}

struct Screen {
    const char* name;
    int navigation;  // the screen id, or -1 for a box being opened
};

constexpr Screen kMainMenu{"MainMenu", 0};
constexpr Screen kCharacters{"CharacterList", 1};
constexpr Screen kDetail{"CharacterDetail", 4};
constexpr Screen kStore{"Store", 7};
constexpr Screen kSeasonPass{"SeasonPass", 9};
constexpr Screen kOpening{"OpeningBox", -1};

std::unique_ptr<SceneWorld> WorldOn(const Screen& screen, Save save) {
    auto world = std::make_unique<SceneWorld>();
    world->store->WriteFloat("StartGame", 1);
    world->store->WriteString("PlayerName", "Tester");
    if (save == Save::Grown) Grow(*world->store);
    world->SkipLogo();
    if (screen.navigation >= 0) {
        world->Find<game::Navigation>().NavigationInt = screen.navigation;
    } else {
        auto& box = world->Find<game::OpenBox>();
        box.OpBox = 1;
        box.Taps = 4;
    }
    world->Frames(30);
    return world;
}

void Frame(SceneWorld& world) {
    world.runtime->Tick(1.0f / 60);
    world.runtime->Layout();
}

void BM_Frame(benchmark::State& state, Screen screen, Save save) {
    auto world = WorldOn(screen, save);
    long repeat = 1;
    if (FRAY_ON_VALGRIND()) {
        const char* frames = std::getenv("FRAY_CALLGRIND_FRAMES");
        repeat = frames && std::atol(frames) > 0 ? std::atol(frames) : 120;
    }
    long before = bench::Allocations();
    long frames = 0;
    FRAY_TOGGLE_COLLECT();
    for (auto _ : state) {
        for (long i = 0; i < repeat; ++i) Frame(*world);
        frames += repeat;
    }
    FRAY_TOGGLE_COLLECT();
    if (FRAY_ON_VALGRIND()) std::fprintf(stderr, "callgrind frames: %ld\n", frames);
    state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
    state.counters["keys"] = static_cast<double>(world->store->Size());
}

// The keys one frame reads, in order.
std::vector<std::string> ReadsOfAFrame(SceneWorld& world) {
    std::vector<std::string> keys;
    world.store->TraceReads(&keys);
    Frame(world);
    world.store->TraceReads(nullptr);
    return keys;
}

void BM_SameReadsInAMap(benchmark::State& state, Screen screen, Save save) {
    auto world = WorldOn(screen, save);
    std::vector<std::string> keys = ReadsOfAFrame(*world);
    std::unordered_map<std::string, float> map;
    for (const std::string& key : keys) map.emplace(key, world->store->ReadFloat(key));
    for (auto _ : state) {
        float sum = 0;
        for (const std::string& key : keys) sum += map.find(key)->second;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["reads"] = static_cast<double>(keys.size());
}

void BM_SameReadsAsArray(benchmark::State& state, Screen screen, Save save) {
    auto world = WorldOn(screen, save);
    std::vector<float> values;
    for (const std::string& key : ReadsOfAFrame(*world)) values.push_back(world->store->ReadFloat(key));
    for (auto _ : state) {
        float sum = 0;
        for (float v : values) sum += v;
        benchmark::DoNotOptimize(sum);
    }
}

void Register() {
    for (const Screen& screen : {kMainMenu, kStore, kCharacters, kDetail, kSeasonPass, kOpening}) {
        for (Save save : {Save::Fresh, Save::Grown}) {
            std::string suffix = std::string(screen.name) + (save == Save::Fresh ? "/fresh" : "/grown");
            benchmark::RegisterBenchmark(("BM_Frame/" + suffix).c_str(), BM_Frame, screen, save)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("BM_SameReadsInAMap/" + suffix).c_str(), BM_SameReadsInAMap, screen, save)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("BM_SameReadsAsArray/" + suffix).c_str(), BM_SameReadsAsArray, screen, save)
                ->Unit(benchmark::kMicrosecond);
        }
    }
}
const bool kRegistered = (Register(), true);

}  // namespace
