#pragma once

#include <string>

namespace host {

// A picture known by name. The platform draws it; a name with no picture behind it is drawn as a
// visible placeholder (missing = true), never a crash.
struct Sprite {
    std::string name;
    bool missing = false;
};

// A sound known by name; the platform synthesises or loads what is behind it.
struct AudioClip {
    std::string name;
};

}  // namespace host
