/*
 * Checks ReadPng on a 16-bit file without gamma information and on a path where there is no file.
 * The first test writes its own one-pixel PNG through libpng, reads it back and compares bytes;
 * the second looks at the returned pointer and the reason.
 */
#include "platform/sdl/Png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace platform::sdl {
namespace {

// The process id keeps test runs going on at the same time from sharing a file.
std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / ("fray_png_" + std::to_string(::getpid()) + "_" + name)).string();
}

// A 16-bit RGB file with no gAMA or sRGB chunk, as other tools write them.
bool Write16BitRgb(const std::string& path, const png_uint_16 (&pixel)[3]) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    // libpng reports a write error by jumping back here; the block is then skipped, written is
    // still false, and the cleanup below runs either way.
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_set_IHDR(png, info, 1, 1, 16, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_byte row[6];
        for (int i = 0; i < 3; ++i) {
            row[2 * i] = static_cast<png_byte>(pixel[i] >> 8);  // big-endian, as PNG keeps it
            row[2 * i + 1] = static_cast<png_byte>(pixel[i] & 0xff);
        }
        png_write_row(png, row);
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return written;
}

// Read as the sRGB it most likely is: each component keeps its value, not lightened as if linear.
TEST(Png, SixteenBitWithoutGammaKeepsItsValues) {
    // Treating 0x8080 as linear light would turn it into about 0xbc instead of 0x80, so the middle
    // values reveal a wrong conversion.
    const std::string path = TempPath("deep.png");
    ASSERT_TRUE(Write16BitRgb(path, {0x8080, 0x2020, 0xffff}));
    std::string why;
    SDL_Surface* surface = ReadPng(path, &why);
    // Removed before the checks on the surface, so a failure there leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_NE(surface, nullptr) << why;
    ASSERT_EQ(surface->format->format, SDL_PIXELFORMAT_RGB24);
    const auto* rgb = static_cast<const Uint8*>(surface->pixels);
    EXPECT_EQ(rgb[0], 0x80);
    EXPECT_EQ(rgb[1], 0x20);
    EXPECT_EQ(rgb[2], 0xff);
    SDL_FreeSurface(surface);
}

TEST(Png, AFileThatCannotBeReadGivesItsReasonWhenAsked) {
    const std::string missing = TempPath("missing.png");
    std::string why;
    EXPECT_EQ(ReadPng(missing, &why), nullptr);
    EXPECT_FALSE(why.empty());
    // The reason is optional: a null pointer must be accepted.
    EXPECT_EQ(ReadPng(missing, nullptr), nullptr);
}

}  // namespace
}  // namespace platform::sdl
