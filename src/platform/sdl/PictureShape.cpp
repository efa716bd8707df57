/*
 * Measures which texels of a picture show and which hide what lies beneath, from its alpha alone.
 * The surface overload picks a route: no alpha channel means all opaque, four-byte pixels are
 * scanned, and the rest get a cautious answer that claims no opaque texels. The scan makes one
 * pass for bounds, reach and a table of opaque counts, then uses that table to find an opaque
 * rectangle around the centre.
 */
#include "platform/sdl/PictureShape.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::sdl {

PictureShape PictureShape::Of(const void* pixels, int pitch, int w, int h, uint32_t alphaMask) {
    PictureShape shape;
    shape.width = w;
    shape.height = h;
    if (w <= 0 || h <= 0) return shape;
    const float cx = static_cast<float>(w) / 2, cy = static_cast<float>(h) / 2;
    if (alphaMask == 0) {
        shape.content = shape.core = {0, 0, w, h};
        shape.reach = std::hypot(cx, cy);
        return shape;
    }
    auto row = [&](int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(pixels) +
                                                 static_cast<ptrdiff_t>(y) * pitch);
    };
    // Opaque texels counted over every rectangle from the origin, to test a candidate core at once.
    std::vector<int> opaque(static_cast<size_t>(w + 1) * static_cast<size_t>(h + 1), 0);
    // The table has an extra zero row and column, so rectangles touching the top or left edge need
    // no special case.
    auto at = [&](int x, int y) -> int& { return opaque[static_cast<size_t>(y) * static_cast<size_t>(w + 1) + x]; };
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    float far = 0;
    for (int y = 0; y < h; ++y) {
        const uint32_t* p = row(y);
        int line = 0;
        for (int x = 0; x < w; ++x) {
            uint32_t a = p[x] & alphaMask;
            line += a == alphaMask ? 1 : 0;
            at(x + 1, y + 1) = at(x + 1, y) + line;
            if (a == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
            // Measured to the texel's farther corner, not its middle, so a turned copy's whole
            // texel stays within the circle.
            float dx = std::max(std::fabs(static_cast<float>(x) - cx), std::fabs(static_cast<float>(x + 1) - cx));
            float dy = std::max(std::fabs(static_cast<float>(y) - cy), std::fabs(static_cast<float>(y + 1) - cy));
            far = std::max(far, dx * dx + dy * dy);
        }
    }
    if (x1 < 0) return shape;
    shape.content = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    shape.reach = std::sqrt(far);
    // The count inside comes from four table entries, so each try costs the same at any size.
    auto full = [&](int ax, int ay, int bx, int by) {
        return at(bx, by) - at(ax, by) - at(bx, ay) + at(ax, ay) == (bx - ax) * (by - ay);
    };
    // The core: from the opaque run through the centre, each way, shrunk on every side until all of it is opaque
    // (a rounded panel loses a little of its corners' depth; an irregular picture may keep none).
    const int mx = w / 2, my = h / 2;
    // Without an opaque centre the core stays empty, while content and reach are still reported.
    if ((row(my)[mx] & alphaMask) != alphaMask) return shape;
    int ax = mx, bx = mx + 1, ay = my, by = my + 1;
    while (ax > 0 && (row(my)[ax - 1] & alphaMask) == alphaMask) --ax;
    while (bx < w && (row(my)[bx] & alphaMask) == alphaMask) ++bx;
    while (ay > 0 && (row(ay - 1)[mx] & alphaMask) == alphaMask) --ay;
    while (by < h && (row(by)[mx] & alphaMask) == alphaMask) ++by;
    // Ends at the latest on the centre texel, known to be opaque. In a 4 x 4 picture clear only at
    // its top left texel, the runs span 0 to 4 both ways, 15 of 16 are opaque, and one step leaves
    // the core {1, 1, 2, 2}.
    while (!full(ax, ay, bx, by)) {
        ax = std::min(ax + 1, mx);
        bx = std::max(bx - 1, mx + 1);
        ay = std::min(ay + 1, my);
        by = std::max(by - 1, my + 1);
    }
    shape.core = {ax, ay, bx - ax, by - ay};
    return shape;
}

PictureShape PictureShape::Unknown(int w, int h) {
    PictureShape shape;
    shape.width = w;
    shape.height = h;
    shape.content = {0, 0, w, h};
    shape.reach = std::hypot(static_cast<float>(w) / 2, static_cast<float>(h) / 2);
    return shape;
}

PictureShape PictureShape::Of(SDL_Surface* surface) {
    PictureShape shape;
    if (!surface) return shape;
    const SDL_PixelFormat* format = surface->format;
    if (format->Amask == 0) return Of(nullptr, 0, surface->w, surface->h, 0);
    // The lock is tried only for pixels that will be read; if it fails there is nothing to unlock.
    if (format->BytesPerPixel != 4 || (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0))
        return Unknown(surface->w, surface->h);
    shape = Of(surface->pixels, surface->pitch, surface->w, surface->h, format->Amask);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return shape;
}

}  // namespace platform::sdl
