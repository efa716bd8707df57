// The baseline for start-up and memory: a bare SDL window with the same renderer the game asks
// for, one cleared frame presented, then (unless told to stay) gone. With --texture it also draws
// one small picture: the floor any window that draws textures pays (a second baseline, never the
// one the targets are measured against).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
    bool stay = false, texture = false;
    for (int i = 1; i < argc; ++i) {
        stay = stay || std::strcmp(argv[i], "--stay") == 0;
        texture = texture || std::strcmp(argv[i], "--texture") == 0;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 11, 18, 56, 255);
    SDL_RenderClear(renderer);
    if (texture) {
        SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
        if (picture) {
            static Uint32 pixels[64 * 64];
            for (int i = 0; i < 64 * 64; ++i) pixels[i] = 0xff000000u | static_cast<Uint32>(i * 2654435761u >> 8);
            SDL_UpdateTexture(picture, nullptr, pixels, 64 * 4);
            SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
            SDL_Rect where{100, 100, 128, 128};
            SDL_RenderCopy(renderer, picture, nullptr, &where);
        }
    }
    SDL_RenderPresent(renderer);
    if (const char* t0 = std::getenv("FRAY_T0_NS"); t0 && *t0) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(stderr, "first frame: %.1f ms\n",
                     (static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec) - std::atof(t0)) / 1e6);
    }
    for (bool running = stay; running;) {
        SDL_Event event;
        if (SDL_WaitEvent(&event) && event.type == SDL_QUIT) running = false;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
