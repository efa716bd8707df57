#pragma once

#include <string>

namespace platform::sdl {

// Finds the game's one typeface: a bold sans that covers Cyrillic. DejaVu Sans Bold is opened
// from its packaged path; only where it is missing is fontconfig asked (slow: it reads its
// cache), so the text renderer asks once at start-up.
class FontFinder {
public:
    static constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The font file's path, or "" when no installed font covers Cyrillic.
    static std::string BoldCyrillic();
    // The same asked of fontconfig alone, whatever is at the packaged path.
    static std::string AskFontconfig();
};

}  // namespace platform::sdl
