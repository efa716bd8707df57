#pragma once

namespace host {

// Whether the game's one typeface (DejaVu Sans Bold, which every platform draws with) has a glyph
// for a code point: a character it lacks would be drawn as an empty box, so what the player types
// is held to it. The table is the font's own character set (tools/font-ranges prints it).
bool FontHas(char32_t codePoint);

}  // namespace host
