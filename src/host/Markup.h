#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/Math.h"

namespace host {

// A stretch of text drawn in one colour. `colored` tells a tag set the colour rather than the base.
struct TextRun {
    std::string text;
    Color color;
    bool colored = false;
};

// Splits text carrying "<color=#rrggbb>...</color>" markup (tag names in any case, tags may nest)
// into maximal runs of one colour; a tag's colour keeps the base alpha so fading a label fades its
// coloured words too. A colour tag whose value is not '#' and six hex digits (the game writes
// "<COLOR=#>" when no colour is saved) is consumed and keeps the current colour, so its closing tag
// still pairs with it. A closing tag with nothing open is dropped; a '<' that starts no complete tag
// is literal text. Bytes other than tags pass through untouched, so UTF-8 and newlines survive.
std::vector<TextRun> ParseMarkup(std::string_view text, Color base);

// The text without its markup: exactly the runs of ParseMarkup joined.
std::string StripMarkup(std::string_view text);

// Reads exactly six hex digits "rrggbb" (either case) into an opaque colour; false and `out`
// untouched otherwise.
bool ParseHexColor(std::string_view sixHex, Color& out);

}  // namespace host
