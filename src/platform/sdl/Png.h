#pragma once

#include <SDL.h>

#include <string>

namespace platform::sdl {

// PNG files through libpng itself, so the window loads no image library with decoders it never uses.

// 8-bit RGBA (RGBA32), or RGB (RGB24) for a picture with no alpha, as SDL_image gives them; nullptr
// with the reason in `why` (unless null) when the file cannot be read.
SDL_Surface* ReadPng(const std::string& path, std::string* why);

// Writes a surface as 8-bit RGBA, or RGB when it has no alpha; false with the reason in `why`.
bool WritePng(SDL_Surface* surface, const std::string& path, std::string* why);

}  // namespace platform::sdl
