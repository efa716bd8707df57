#pragma once

#include <cstdint>

#include <SDL.h>

namespace platform::sdl {

// Where a picture's pixels are, in its own texels, so the composer can tell which output pixels a
// copy of it touches and which it hides: the texels that show at all, how far they reach from the
// picture's centre (a turned copy stays within that circle), and a rectangle of fully opaque ones.
struct PictureShape {
    SDL_Rect content{};    // texels with any alpha; empty when nothing shows
    float reach = 0;       // the farthest corner of those texels from the centre
    SDL_Rect core{};       // texels that are all fully opaque; may be empty
    bool nearest = false;  // drawn with nearest-texel sampling, not blended between texels
    int width = 0, height = 0;

    // The shape of w x h pixels of 32 bits, `pitch` bytes a row, alpha under `alphaMask` (0: all opaque).
    static PictureShape Of(const void* pixels, int pitch, int w, int h, uint32_t alphaMask);
    static PictureShape Of(SDL_Surface* surface);
    // A picture of w x h texels that may show anywhere and is not known to hide anything.
    static PictureShape Unknown(int w, int h);
};

}  // namespace platform::sdl
