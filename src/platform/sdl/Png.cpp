/*
 * Moves pixels between PNG files and SDL surfaces with libpng's simplified API. Reading takes the
 * header first, to choose a format and size the surface, then decodes straight into it. Writing
 * goes through a converted copy. The caller owns the surface that reading returns.
 */
#include "platform/sdl/Png.h"

#include <png.h>

namespace platform::sdl {

SDL_Surface* ReadPng(const std::string& path, std::string* why) {
    auto fail = [why](const char* reason) {
        if (why) *why = reason;
    };
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        fail(image.message);
        return nullptr;
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Set between the two read calls, this makes libpng convert palette, grey or 16-bit files to
    // 8-bit colour while decoding.
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height),
                                       alpha ? 32 : 24, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        // The finishing call, which would release libpng's read state, is not reached on this
        // path.
        png_image_free(&image);
        fail(SDL_GetError());
        return nullptr;
    }
    // A 16-bit file without gAMA or sRGB is taken as sRGB, as SDL_image did, not as linear (lighter).
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // Rows are as far apart as the surface's pitch (one byte a component).
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        fail(image.message);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool WritePng(SDL_Surface* surface, const std::string& path, std::string* why) {
    const bool alpha = surface->format->Amask != 0;
    // The copy gives libpng the byte order it expects whatever the surface's own format, and
    // leaves the caller's surface unchanged.
    SDL_Surface* bytes = SDL_ConvertSurfaceFormat(surface, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0);
    if (!bytes) {
        *why = SDL_GetError();
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bytes->w);
    image.height = static_cast<png_uint_32>(bytes->h);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    bool written = png_image_write_to_file(&image, path.c_str(), 0, bytes->pixels, bytes->pitch, nullptr) != 0;
    if (!written) *why = image.message;
    SDL_FreeSurface(bytes);
    return written;
}

}  // namespace platform::sdl
