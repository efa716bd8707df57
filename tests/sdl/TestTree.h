#pragma once

#include <cstdlib>
#include <string>

#include "host/Image.h"
#include "host/Node.h"
#include "host/Runtime.h"

namespace platform::sdl::test {

// A node placed by its top-left corner in its parent, in canvas pixels with y down, as the
// tests think of the screen.
inline host::Node& Place(host::Node& parent, std::string name, float x, float y, float w, float h) {
    host::Node& n = parent.AddChild(std::move(name));
    n.EditRect().anchorMin = n.EditRect().anchorMax = {0, 1};
    n.EditRect().pivot = {0, 1};
    n.EditRect().size = {w, h};
    n.EditLocalPosition() = {x, -y, 0};
    return n;
}

inline host::Image& Flat(host::Node& node, host::Color color) {
    auto& image = node.Add<host::Image>();
    image.color = color;
    return image;
}

// Shots must work where there is no display at all, as in CI.
inline void ForgetDisplay() {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
}

}  // namespace platform::sdl::test
