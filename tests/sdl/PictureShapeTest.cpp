/*
 * Draws small pictures as text, hands their pixels to PictureShape::Of and checks three results:
 * the rectangle that shows, an inner rectangle that hides what lies behind, and how far the
 * picture reaches from its centre. ShapeOf turns characters into pixels and ExpectRect compares
 * rectangles. The cases sit in one table.
 */
#include "platform/sdl/PictureShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::sdl {
namespace {

// A picture drawn in characters, a row a string: '#' opaque, '+' half seen, '.' clear.
PictureShape ShapeOf(const std::vector<std::string>& rows) {
    // The width comes from the first row, so there must be at least one row, all equally long.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    std::vector<uint32_t> pixels;
    for (const std::string& row : rows)
        for (char c : row) pixels.push_back(c == '#' ? 0xff102030u : c == '+' ? 0x80102030u : 0x00102030u);
    // The pitch is in bytes, four a pixel. Clear pixels keep the same colour, so alpha alone tells
    // them apart.
    return PictureShape::Of(pixels.data(), w * 4, w, h, 0xff000000u);
}

void ExpectRect(const SDL_Rect& got, SDL_Rect want) {
    EXPECT_EQ(std::vector<int>({got.x, got.y, got.w, got.h}), std::vector<int>({want.x, want.y, want.w, want.h}));
}

// The rounded case reaches hypot(3, 1.5), about 3.35: its cut corners rule out the half diagonal
// hypot(3, 2.5).
TEST(PictureShape, FindsWhatShowsHowFarItReachesAndWhatHides) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        SDL_Rect content, core;
        float reach;
    } cases[] = {
        {"opaque all over", {"####", "####", "####"}, {0, 0, 4, 3}, {0, 0, 4, 3}, std::hypot(2.0f, 1.5f)},
        {"clear margins, a soft edge",
         {"......", ".+##+.", ".####.", ".+##+.", "......"},
         {1, 1, 4, 3},
         {2, 2, 2, 1},
         std::hypot(2.0f, 1.5f)},
        {"rounded: the core keeps off the corners",
         {".####.", "######", "######", "######", ".####."},
         {0, 0, 6, 5},
         {1, 1, 4, 3},
         std::hypot(3.0f, 1.5f)},
        {"a ring: nothing hides, but it shows all round",
         {"####", "#..#", "#..#", "####"},
         {0, 0, 4, 4},
         {0, 0, 0, 0},
         std::hypot(2.0f, 2.0f)},
        {"nothing shows", {"...", "..."}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureShape shape = ShapeOf(c.rows);
        ExpectRect(shape.content, c.content);
        ExpectRect(shape.core, c.core);
        EXPECT_FLOAT_EQ(shape.reach, c.reach);
    }
}

}  // namespace
}  // namespace platform::sdl
