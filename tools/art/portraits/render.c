/*
 * Converts images to PNG from pairs of input and output paths, carrying on past failures and
 * returning 1 if there were any.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
int main(int argc, char** argv) {
    SDL_SetMainReady();
    if (SDL_Init(0) != 0) { fprintf(stderr, "init %s\n", SDL_GetError()); return 1; }
    IMG_Init(IMG_INIT_PNG);
    int bad = 0;
    /* A last path without a partner is skipped. */
    for (int i = 1; i + 1 < argc; i += 2) {
        SDL_Surface* s = IMG_Load(argv[i]);
        if (!s) { fprintf(stderr, "FAIL load %s: %s\n", argv[i], IMG_GetError()); bad++; continue; }
        if (IMG_SavePNG(s, argv[i + 1]) != 0) { fprintf(stderr, "FAIL save %s\n", argv[i+1]); bad++; }
        else printf("ok %s %dx%d\n", argv[i], s->w, s->h);
        SDL_FreeSurface(s);
    }
    IMG_Quit(); SDL_Quit();
    return bad ? 1 : 0;
}
