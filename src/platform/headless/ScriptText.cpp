/*
 * Cuts script lines and selectors into pieces and parses their numbers. Splitting and word taking
 * rest on FindTopLevel, which passes over separators inside brackets, so a condition or argument
 * list stays whole. The pieces are views into the given text and are valid only as long as it is;
 * the number parsers accept a text only if all of it is used.
 */
#include "platform/headless/ScriptText.h"

#include <charconv>
#include <cmath>

namespace platform::headless::text {

namespace {

// Both kinds share one depth count, so a `)` also closes a `[`.
bool Opens(char c) { return c == '[' || c == '('; }
bool Closes(char c) { return c == ']' || c == ')'; }

// from_chars takes no leading plus, so it is dropped here; `+-5` keeps it and is therefore
// rejected.
std::string_view WithoutPlus(std::string_view s) {
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}

}  // namespace

// A closing bracket at depth 0 is passed over, which keeps the depth from going negative and
// hiding later separators.
size_t FindTopLevel(std::string_view s, char c, size_t from) {
    int depth = 0;
    for (size_t i = from; i < s.size(); ++i) {
        if (depth == 0 && s[i] == c) return i;
        if (Opens(s[i])) {
            ++depth;
        } else if (Closes(s[i]) && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

// `open` must be the position of an opening bracket. For `[F[0]=1]` and 0 the depth goes 1, 2, 1,
// 0 and the result is 7.
size_t FindClosing(std::string_view s, size_t open) {
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (Opens(s[i])) {
            ++depth;
        } else if (Closes(s[i]) && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Keeps empty pieces: `a,,b` gives three, and an empty text gives one, so callers must check for
// them.
std::vector<std::string_view> SplitTopLevel(std::string_view s, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = FindTopLevel(s, separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(s.substr(start));
            return pieces;
        }
        pieces.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Removes just one space after the word, so further spaces stay at the front of what is left.
std::string_view TakeWord(std::string_view& s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    size_t end = FindTopLevel(s, ' ');
    std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end + 1);
    return word;
}

// A path may hold names such as `Coin (2)`, so a space followed by `(` doesn't end it: `/A/Coin
// (2) x` gives `/A/Coin (2)` and leaves `x`.
std::string_view TakeSelector(std::string_view& s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    if (s.empty() || s.front() != '/') return TakeWord(s);
    size_t end = FindTopLevel(s, ' ');
    while (end != std::string_view::npos && end + 1 < s.size() && s[end + 1] == '(')
        end = FindTopLevel(s, ' ', end + 1);
    std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end + 1);
    return word;
}

// Keeps the text on one line; a carriage return is dropped, so both styles of line end give the
// same output.
std::string EscapeNewlines(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

std::optional<double> ParseNumber(std::string_view s) {
    s = WithoutPlus(s);
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || std::isnan(value)) return std::nullopt;
    return value;
}

// `12.5` stops at the dot and a value beyond int's range sets an error, so both give none.
std::optional<int> ParseInt(std::string_view s) {
    s = WithoutPlus(s);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view s) {
    s = WithoutPlus(s);
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace platform::headless::text
