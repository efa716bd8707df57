/*
 * Turns a map of typed values into lines of text and back, refusing whatever does not parse in
 * full. Encode relies on Escape to keep raw tabs and line breaks out of keys and strings, which is
 * what lets Decode split first and unescape afterwards. Unescape reverses Escape, so arbitrary
 * bytes survive the round trip. Decode reports the first problem it meets and drops the entries
 * read until then.
 */
#include "platform/web/SaveText.h"

#include <charconv>
#include <cstdint>

#include "host/Bits.h"

namespace platform::web {

namespace {

// The length of the valid UTF-8 sequence starting at s[i], or 0.
size_t Utf8Length(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte's high bits give the length; a stray continuation byte such as 0x80 matches no
    // pattern and yields 0.
    size_t n = c < 0x80 ? 1 : (c & 0xe0) == 0xc0 ? 2 : (c & 0xf0) == 0xe0 ? 3 : (c & 0xf8) == 0xf0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    // Keeps the payload bits of the lead byte, then adds six for each continuation byte: c3 a9
    // gives 3, then 3 * 64 + 41 = 233, which is U+00E9.
    uint32_t cp = n == 1 ? c : c & (0x7f >> n);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (byte(i + k) & 0x3f);
    // Overlong forms, surrogates and code points past Unicode do not survive the browser's text.
    static constexpr uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The bytes c0 80 would decode to 0, below the least value for two bytes, so they are refused
    // here and Escape writes them as \xc0\x80.
    if (cp < kLeast[n] || (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff) return 0;
    return n;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Yields one part more than there are separators and keeps empty ones: two tabs in a row enclose
// an empty part, and an empty line gives one empty part, so the result has a front and a back. The
// parts are views, so the text behind line must outlive them.
std::vector<std::string_view> Split(std::string_view line, char by) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == by) {
            parts.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

template <class T>
bool ParseWhole(std::string_view text, T& out, int base = 10) {
    // from_chars stops at the first character it cannot use, so the end pointer is checked as
    // well: 42x stops after two characters and fails. A number too large for T fails through
    // res.ec.
    if (text.empty()) return false;
    auto res = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

}  // namespace

std::string SaveText::Escape(std::string_view raw) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size();) {
        char c = raw[i];
        // The switch comes before the UTF-8 test because these four are valid one-byte sequences
        // and would otherwise be copied as they are.
        switch (c) {
        case '\\':
            out += "\\\\";
            ++i;
            continue;
        case '\t':
            out += "\\t";
            ++i;
            continue;
        case '\n':
            out += "\\n";
            ++i;
            continue;
        case '\r':
            out += "\\r";
            ++i;
            continue;
        default:
            break;
        }
        if (size_t n = Utf8Length(raw, i); n > 0) {
            out.append(raw, i, n);
            i += n;
        } else {
            // Only this one byte is escaped and scanning resumes at the next, so a broken sequence
            // does not swallow the characters after it. There are two digits even for small
            // values, as Unescape expects.
            auto b = static_cast<unsigned char>(c);
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
            ++i;
        }
    }
    return out;
}

// Fails on raw tabs and line breaks, unknown escapes and a lone backslash at the end, since Escape
// writes none of these. It accepts a little more than Escape produces: capital hex digits, and \x
// for bytes that did not need it.
std::optional<std::string> SaveText::Unescape(std::string_view escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        if (c == '\t' || c == '\n' || c == '\r') return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == escaped.size()) return std::nullopt;
        switch (escaped[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 'x': {
            // i stands on the x, so the digits must lie at i + 1 and i + 2. Adding 2 below leaves
            // i on the second digit, and the loop's own step passes it.
            if (i + 2 >= escaped.size()) return std::nullopt;
            int hi = HexDigit(escaped[i + 1]), lo = HexDigit(escaped[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::string SaveText::Encode(const Entries& entries) {
    std::string out(kHeader);
    out += '\n';
    // Large enough for both uses: a 32-bit integer takes at most 11 characters and 32 bits in hex
    // at most 8, so to_chars is not checked for errors.
    char number[16];
    for (const auto& [key, value] : entries) {
        switch (value.type) {
        case host::StoreValue::Type::Int: {
            auto res = std::to_chars(number, number + sizeof number, value.i);
            out += "i\t" + Escape(key) + '\t' + std::string(number, res.ptr);
            break;
        }
        case host::StoreValue::Type::Float: {
            // Written without leading zeros: 1.0 becomes 3f800000, but 0.0 just 0.
            auto res = std::to_chars(number, number + sizeof number, host::FloatBits(value.f), 16);
            out += "f\t" + Escape(key) + '\t' + std::string(number, res.ptr);
            break;
        }
        case host::StoreValue::Type::String:
            out += "s\t" + Escape(key) + '\t' + Escape(value.s);
            break;
        }
        out += '\n';
    }
    out += "end\t" + std::to_string(entries.size()) + '\n';
    return out;
}

SaveText::Decoded SaveText::Decode(std::string_view text) {
    Decoded result;
    auto fail = [&](std::string why) {
        result.entries.clear();
        result.error = std::move(why);
        return result;
    };
    if (text.empty() || text.back() != '\n') return fail("not a whole save (no end)");
    // Without its last newline the text splits so that the final line is the trailer and not an
    // empty part.
    std::vector<std::string_view> lines = Split(text.substr(0, text.size() - 1), '\n');
    if (lines.front() != kHeader) return fail("not a save of this game");
    if (lines.size() < 2) return fail("not a whole save (no end)");
    // Holds unescaped keys, so two spellings of one key, such as a and \x61, count as a repeat.
    std::map<std::string, bool, std::less<>> seen;
    // Runs over the lines between header and trailer. The index starts at 0, the reported line
    // number at 1.
    for (size_t n = 1; n + 1 < lines.size(); ++n) {
        std::vector<std::string_view> parts = Split(lines[n], '\t');
        std::string where = "line " + std::to_string(n + 1);
        if (parts.size() != 3 || parts[0].size() != 1) return fail(where + " is not an entry");
        std::optional<std::string> key = Unescape(parts[1]);
        if (!key) return fail(where + " has a damaged key");
        if (!seen.emplace(*key, true).second) return fail(where + " repeats a key");
        host::StoreValue value;
        switch (parts[0][0]) {
        case 'i': {
            int32_t i = 0;
            if (!ParseWhole(parts[2], i)) return fail(where + " has a damaged number");
            value = host::StoreValue::Int(i);
            break;
        }
        case 'f': {
            uint32_t bits = 0;
            // The length test also refuses longer numbers whose leading zeros would let them fit
            // 32 bits.
            if (parts[2].size() > 8 || !ParseWhole(parts[2], bits, 16)) return fail(where + " has a damaged number");
            value = host::StoreValue::Float(host::FloatFromBits(bits));
            break;
        }
        case 's': {
            std::optional<std::string> s = Unescape(parts[2]);
            if (!s) return fail(where + " has a damaged text");
            value = host::StoreValue::String(*s);
            break;
        }
        default:
            return fail(where + " is not an entry");
        }
        result.entries.emplace_back(std::move(*key), std::move(value));
    }
    std::vector<std::string_view> end = Split(lines.back(), '\t');
    size_t count = 0;
    if (end.size() != 2 || end[0] != "end" || !ParseWhole(end[1], count)) return fail("not a whole save (no end)");
    // A save without keys is valid: the loop above does not run and both counts are 0.
    if (count != result.entries.size()) return fail("not a whole save (keys missing)");
    return result;
}

}  // namespace platform::web
