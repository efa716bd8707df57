#pragma once

namespace host {

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// Components 0..1, as images and texts are coloured.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

inline bool operator==(const Color& l, const Color& r) { return l.r == r.r && l.g == r.g && l.b == r.b && l.a == r.a; }

constexpr Color Rgb(unsigned hex, float alpha = 1.0f) {
    return Color{static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                 static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

// A rectangle in canvas pixels, y growing downwards from the canvas's top-left corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

}  // namespace host
