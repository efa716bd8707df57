#pragma once

#include <string>

namespace platform::sdl {

// Finds the game's one typeface through fontconfig: a bold sans that covers Cyrillic, DejaVu Sans
// Bold where it is installed. Asking is slow (fontconfig reads its cache), so the text renderer
// asks once at start-up.
class FontFinder {
public:
    // The font file's path, or "" when no installed font covers Cyrillic.
    static std::string BoldCyrillic();
};

}  // namespace platform::sdl
