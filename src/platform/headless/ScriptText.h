#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small pieces of text handling shared by the driver's line reader and its selector parser.
// "Top level" means outside any [...] or (...), so `C[F=a b].G` or `Пункт (3)` stay one piece.
namespace platform::headless::text {

// Position of the first `c` at top level at or after `from`, or npos.
size_t FindTopLevel(std::string_view s, char c, size_t from = 0);
// Position of the bracket closing the one opened at `open`, or npos.
size_t FindClosing(std::string_view s, size_t open);
// Pieces between top-level separators; empty pieces are kept.
std::vector<std::string_view> SplitTopLevel(std::string_view s, char separator);

std::string_view Trim(std::string_view s);
// The first word of `s` (skipping spaces before it; a word ends at a top-level space), and `s`
// moved past it and the one space after it, so what remains is a VALUE with its own spaces.
std::string_view TakeWord(std::string_view& s);
// TakeWord for a selector: a node path also keeps a space that comes before '(', because the
// game names nodes like "Пункт (3)".
std::string_view TakeSelector(std::string_view& s);
// One answer is one line: a newline inside it is written as the two characters \n.
std::string EscapeNewlines(std::string_view s);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

// A whole string read as a number (a leading '+' allowed); NaN and anything with extra
// characters are not numbers. Infinity is.
std::optional<double> ParseNumber(std::string_view s);
std::optional<int> ParseInt(std::string_view s);
// Any text std::from_chars reads completely as a float, "nan" and "inf" included.
std::optional<float> ParseFloat(std::string_view s);

}  // namespace platform::headless::text
