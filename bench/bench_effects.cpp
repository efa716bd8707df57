// A frame with the wave of background pictures at its fullest, and the colour gradient over the
// mesh of a long label.
#include <benchmark/benchmark.h>

#include <vector>

#include "effects/Gradient1.h"
#include "support/SceneWorld.h"

namespace {

// After two minutes of play the wave holds about as many drifting pictures as it ever will.
void BM_MainMenuFrameWithTheWave(benchmark::State& state) {
    testing_support::SceneWorld world;
    world.store->WriteFloat("StartGame", 1);
    world.SkipLogo();
    world.Frames(120 * 30, 1.0f / 30);
    for (auto _ : state) {
        world.runtime->Tick(1.0f / 60);
        world.runtime->Layout();
    }
}
BENCHMARK(BM_MainMenuFrameWithTheWave);

// 60 glyph quads, as the renderer hands over a heading.
void BM_GradientOverALabel(benchmark::State& state) {
    game::Gradient1 gradient;
    std::vector<host::Vertex> mesh;
    for (int glyph = 0; glyph < 60; ++glyph) {
        const float x = 24.0f * static_cast<float>(glyph);
        for (host::Vec2 corner : {host::Vec2{x, 0}, host::Vec2{x + 22, 0}, host::Vec2{x + 22, 64}, host::Vec2{x, 64}})
            mesh.push_back({corner, {1, 1, 1, 1}});
    }
    for (auto _ : state) {
        host::VertexStream stream(mesh);
        gradient.ModifyMesh(stream);
        benchmark::DoNotOptimize(mesh.data());
    }
}
BENCHMARK(BM_GradientOverALabel);

}  // namespace
