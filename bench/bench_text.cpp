// Laying out a long text with the game's font: a saved name of ten thousand characters or of a
// megabyte, one word with no space to break at, wrapped to the width of the main screen's name line.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "host/Log.h"
#include "platform/core/TextLayout.h"
#include "platform/sdl/FontFinder.h"
#include "platform/sdl/TextRenderer.h"

namespace {

void BM_WrapLongWord(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    host::MemoryLog log;
    platform::sdl::TextRenderer font(renderer, &log, platform::sdl::FontFinder::BoldCyrillic());
    if (!font.HasFont()) state.SkipWithError("no font with Cyrillic letters");
    std::string text;
    for (int64_t i = 0; i < state.range(0); ++i) text += i % 3 ? "W" : "Ж";
    size_t lines = 0;
    for (auto _ : state) lines = platform::core::TextLayout::Wrap(text, 40, 900, font).size();
    state.counters["lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_WrapLongWord)->Arg(10000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
