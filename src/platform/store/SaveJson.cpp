/*
 * Converts save rows to a JSON export and back, keeping each value's type and exact contents.
 * Write sorts the rows by key and builds the text directly; Read parses the whole text into a Json
 * tree, checks the format and version, then turns each entry into a row. What JSON cannot hold
 * takes a second form that both sides must agree on: bytes that are not UTF-8 go as hex under a
 * name ending in Hex, and floats that are not finite as null with their bits. Read either delivers
 * all the rows or leaves them empty.
 */
#include "platform/store/SaveJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "host/Bits.h"
#include "host/NumberFormat.h"

namespace platform::savejson {

namespace {

// Floats from text (written by host::FormatShortest, the shortest form that reads back as the
// same float). The browser build's standard library has no floating std::from_chars yet; there
// the C library does the same job.
template <typename F>
bool ParseFloat(std::string_view text, F& value) {
#if defined(__EMSCRIPTEN__)
    std::string copy(text);
    char* end = nullptr;
    value = static_cast<F>(std::strtod(copy.c_str(), &end));
    // The whole text must be used up: "1.5x" yields 1.5 but leaves the x, and is refused.
    return !copy.empty() && end == copy.c_str() + copy.size();
#else
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
#endif
}

using host::StoreValue;

constexpr const char* kFormat = "fray-save";
// Read accepts this number alone, so raising it makes it refuse older exports.
constexpr int kVersion = 1;
// The root is at depth 0. An export needs only 3: the root, the entries array, an entry and its
// fields.
constexpr int kMaxDepth = 16;

bool IsValidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        // The lead byte's high bits give the length of the sequence; 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        if (length == 0 || at + length > text.size()) return false;
        // The mask keeps the lead byte's payload: 0x1f for two bytes, 0x0f for three, 0x07 for
        // four. For 0xc3 0xa9 that is 3, and the loop makes it (3 << 6) | 0x29 = 0xe9.
        uint32_t code = length == 1 ? c : c & (0x7f >> length);
        for (size_t n = 1; n < length; ++n) {
            const auto next = static_cast<unsigned char>(text[at + n]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        // The smallest code each length may carry, indexed by length. A longer form than needed is
        // refused: 0xc0 0x80 decodes to 0, below 0x80. So are surrogates and codes past the end of
        // Unicode.
        const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        at += length;
    }
    return true;
}

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        // Without the cast a byte from 0x80 up could be negative where char is signed, and index
        // outside the digits.
        out += kDigits[static_cast<unsigned char>(c) >> 4];
        out += kDigits[static_cast<unsigned char>(c) & 0xf];
    }
    return out;
}

std::optional<std::string> FromHex(std::string_view hex) {
    // Each byte takes two digits, so an odd count cannot be whole.
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (size_t at = 0; at < hex.size(); at += 2) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
        // The end is checked too, because "4g" would otherwise pass as 4.
        if (ec != std::errc{} || end != hex.data() + at + 2) return std::nullopt;
        out += static_cast<char>(value);
    }
    return out;
}

void Quote(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += Hex(std::string_view(&c, 1));
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Appends one name and value. The name's closing quote is left to the branches, so the second can
// lengthen the name: the single byte 0xff under "key" comes out as "keyHex": "ff". TextMember
// undoes this.
void Text(std::string& out, const char* name, std::string_view text) {
    out += '"';
    out += name;
    if (IsValidUtf8(text)) {
        out += "\": ";
        Quote(out, text);
    } else {
        out += "Hex\": \"" + Hex(text) + '"';
    }
}

// A parsed JSON value; numbers keep their text so whole numbers and floats are read exactly.
struct Json {
    // Tells which of the fields below count; a fresh value is null.
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool flag = false;
    std::string text;  // a number's digits or a string's contents
    std::vector<Json> items;
    std::vector<std::string> keys;  // an object's names, each with its value at the same index
    std::vector<Json> values;

    // The first match wins if a name is repeated. A value that is not an object has no keys and
    // gives nullptr, so callers may ask before they check the kind. The pointer lasts as long as
    // this value is unchanged.
    const Json* Member(std::string_view name) const {
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == name) return &values[i];
        return nullptr;
    }
};

// A recursive descent parser. Each method reads from m_at and leaves it just past what it took; on
// failure it returns false with the reason in m_error, and m_at stays near the trouble for Parse
// to report.
class Parser {
public:
    // Only a view is kept, so the text must outlive the parser.
    explicit Parser(std::string_view text) : m_text(text) {}

    bool Parse(Json& out, std::string& error) {
        if (!Value(out, 0)) {
            error = m_error + " at byte " + std::to_string(m_at);
            return false;
        }
        Space();
        // A complete value may be followed by nothing but white space.
        if (m_at != m_text.size()) {
            error = "more text after the end, at byte " + std::to_string(m_at);
            return false;
        }
        return true;
    }

private:
    // Returns false so that a caller can record the reason and give up in one statement.
    bool Fail(std::string why) {
        m_error = std::move(why);
        return false;
    }
    void Space() {
        while (m_at < m_text.size() &&
               (m_text[m_at] == ' ' || m_text[m_at] == '\n' || m_text[m_at] == '\t' || m_text[m_at] == '\r'))
            ++m_at;
    }
    bool Word(std::string_view word) {
        // Near the end substr returns fewer characters, so a word cut short does not match.
        if (m_text.substr(m_at, word.size()) != word) return Fail("not JSON");
        m_at += word.size();
        return true;
    }
    // Chooses the reader by the first character. It expects a fresh `out`, since null leaves the
    // kind at its default. Array and Object call back here with depth + 1.
    bool Value(Json& out, int depth) {
        // Nesting is bounded: a hostile file must not run the parser out of stack.
        if (depth > kMaxDepth) return Fail("nested too deep");
        Space();
        if (m_at >= m_text.size()) return Fail("cut short");
        const char c = m_text[m_at];
        if (c == '{') return Object(out, depth);
        if (c == '[') return Array(out, depth);
        if (c == '"') {
            out.kind = Json::Kind::String;
            return String(out.text);
        }
        if (c == 't' || c == 'f') {
            out.kind = Json::Kind::Bool;
            out.flag = c == 't';
            return Word(c == 't' ? "true" : "false");
        }
        if (c == 'n') return Word("null");
        // Any other character is tried as a number, which refuses it if none can be read.
        return Number(out);
    }
    bool Number(Json& out) {
        const size_t start = m_at;
        if (m_at < m_text.size() && m_text[m_at] == '-') ++m_at;
        // Gathers characters loosely and leaves the grammar to ParseFloat: "1-2" is taken whole,
        // then refused because only the 1 parses.
        while (m_at < m_text.size() && std::string_view("0123456789.eE+-").find(m_text[m_at]) != std::string_view::npos)
            ++m_at;
        out.kind = Json::Kind::Number;
        out.text = m_text.substr(start, m_at - start);
        // Used only to test the text. Entry converts the text itself later, to the type it needs,
        // so nothing is rounded through a double.
        double check = 0;
        if (out.text.empty() || !ParseFloat(out.text, check)) return Fail("not JSON");
        return true;
    }
    bool String(std::string& out) {
        // Callers have already seen the quote here.
        ++m_at;  // the opening quote
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"') return true;
            // JSON requires control characters to be escaped; Quote does so.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("a control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character escapes nothing, and the string counts as cut
            // short.
            if (m_at >= m_text.size()) break;
            const char escaped = m_text[m_at++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out += escaped;
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                unsigned code = 0;
                auto [end, ec] =
                    std::from_chars(m_text.data() + m_at, m_text.data() + std::min(m_at + 4, m_text.size()), code, 16);
                // Exactly four digits must be read: fewer digits, or text that ends early, leave
                // `end` short of the mark.
                if (ec != std::errc{} || end != m_text.data() + m_at + 4) return Fail("a bad \\u escape");
                m_at += 4;
                // What this program writes escapes only control characters; others come as UTF-8.
                if (code >= 0xd800 && code <= 0xdfff) return Fail("a \\u escape of half a character");
                // Stores the code as UTF-8 in one to three bytes; four digits cannot reach a code
                // that needs four. For 0x20ac the last branch gives 0xe2 0x82 0xac.
                if (code < 0x80) {
                    out += static_cast<char>(code);
                } else if (code < 0x800) {
                    out += static_cast<char>(0xc0 | (code >> 6));
                    out += static_cast<char>(0x80 | (code & 0x3f));
                } else {
                    out += static_cast<char>(0xe0 | (code >> 12));
                    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
                    out += static_cast<char>(0x80 | (code & 0x3f));
                }
                break;
            }
            default:
                return Fail("a bad escape in a string");
            }
        }
        return Fail("a string cut short");
    }
    bool Array(Json& out, int depth) {
        out.kind = Json::Kind::Array;
        ++m_at;
        Space();
        // Only here may the bracket close without a value before it. After a comma the loop
        // demands another value, so "[1,]" is refused.
        if (m_at < m_text.size() && m_text[m_at] == ']') return ++m_at, true;
        for (;;) {
            // The element is filled in place; the nested call never touches this array's vector,
            // so the reference holds.
            out.items.emplace_back();
            if (!Value(out.items.back(), depth + 1)) return false;
            Space();
            if (m_at >= m_text.size()) return Fail("cut short");
            if (m_text[m_at] == ']') return ++m_at, true;
            if (m_text[m_at++] != ',') return Fail("not JSON");
        }
    }
    bool Object(Json& out, int depth) {
        out.kind = Json::Kind::Object;
        ++m_at;
        Space();
        if (m_at < m_text.size() && m_text[m_at] == '}') return ++m_at, true;
        for (;;) {
            Space();
            // A name must follow the opening brace and each comma, so a trailing comma is refused.
            if (m_at >= m_text.size() || m_text[m_at] != '"') return Fail("not JSON");
            std::string name;
            if (!String(name)) return false;
            Space();
            if (m_at >= m_text.size() || m_text[m_at++] != ':') return Fail("not JSON");
            // The name and its value are added as a pair, which keeps both vectors the same
            // length, as Member needs.
            out.keys.push_back(std::move(name));
            if (!Value(out.values.emplace_back(), depth + 1)) return false;
            Space();
            if (m_at >= m_text.size()) return Fail("cut short");
            if (m_text[m_at] == '}') return ++m_at, true;
            if (m_text[m_at++] != ',') return Fail("not JSON");
        }
    }

    std::string_view m_text;
    size_t m_at = 0;
    std::string m_error;
};

// Reads a text that Text wrote, under its plain name or the Hex one. Exactly one of the two must
// be there, since with both it would be unclear which counts. Hex that does not decode ends in the
// same error as a missing member.
std::optional<std::string> TextMember(const Json& entry, const char* name, std::string& error) {
    const Json* plain = entry.Member(name);
    const Json* hex = entry.Member(std::string(name) + "Hex");
    if (plain && plain->kind == Json::Kind::String && !hex) return plain->text;
    if (hex && hex->kind == Json::Kind::String && !plain) {
        if (auto bytes = FromHex(hex->text)) return bytes;
    }
    error = std::string("no readable ") + name;
    return std::nullopt;
}

// Turns one parsed entry into a value and fills `key` as soon as it is known, so later errors can
// name it. Members it does not know are ignored.
std::optional<StoreValue> Entry(const Json& entry, std::string& key, std::string& error) {
    if (entry.kind != Json::Kind::Object) {
        error = "an entry that is not an object";
        return std::nullopt;
    }
    auto name = TextMember(entry, "key", error);
    if (!name) return std::nullopt;
    key = *name;
    const Json* i = entry.Member("int");
    const Json* f = entry.Member("float");
    const bool isString = entry.Member("string") || entry.Member("stringHex");
    // Each term counts as 0 or 1, so an entry with both int and string adds up to 2 and one with
    // neither to 0.
    if ((i != nullptr) + (f != nullptr) + isString != 1) {
        error = "the entry \"" + key + "\" does not have exactly one of int, float and string";
        return std::nullopt;
    }
    if (i) {
        int32_t value = 0;
        // Read from the original digits: 2147483648 is out of range, and 1.5 or 1e3 stop before
        // the end of the text, so all three are refused.
        auto [end, ec] = std::from_chars(i->text.data(), i->text.data() + i->text.size(), value);
        if (i->kind != Json::Kind::Number || ec != std::errc{} || end != i->text.data() + i->text.size()) {
            error = "the int of \"" + key + "\" is not a whole number that fits 32 bits";
            return std::nullopt;
        }
        return StoreValue::Int(value);
    }
    if (f) {
        const Json* bits = entry.Member("bits");
        // The form Write uses for a float that is not finite: null, with exactly eight hex digits
        // beside it.
        if (f->kind == Json::Kind::Null && bits && bits->kind == Json::Kind::String && bits->text.size() == 8) {
            uint32_t pattern = 0;
            auto [end, ec] = std::from_chars(bits->text.data(), bits->text.data() + 8, pattern, 16);
            if (ec == std::errc{} && end == bits->text.data() + 8)
                return StoreValue::Float(host::FloatFromBits(pattern));
        }
        float value = 0;
        // An ordinary float must come without bits. A null whose bits were missing or bad also
        // falls through to the error.
        if (f->kind == Json::Kind::Number && !bits) {
            if (ParseFloat(f->text, value) && std::isfinite(value)) return StoreValue::Float(value);
        }
        error = "the float of \"" + key + "\" is not a number";
        return std::nullopt;
    }
    auto text = TextMember(entry, "string", error);
    if (!text) return std::nullopt;
    return StoreValue::String(*text);
}

}  // namespace

std::string Write(const SaveRows& rows) {
    // Pointers, so sorting moves no strings; `rows` must stay as it is until the text is built.
    std::vector<const std::pair<std::string, StoreValue>*> sorted;
    for (const auto& row : rows) sorted.push_back(&row);
    // Sorting by key makes the text independent of the order the rows came in.
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
    std::string out =
        std::string("{\"format\": \"") + kFormat + "\", \"version\": " + std::to_string(kVersion) + ", \"entries\": [";
    for (size_t n = 0; n < sorted.size(); ++n) {
        const auto& [key, value] = *sorted[n];
        // The comma goes before each entry but the first, so none trails after the last.
        out += n == 0 ? "\n  {" : ",\n  {";
        Text(out, "key", key);
        switch (value.type) {
        case StoreValue::Type::Int:
            out += ", \"int\": " + std::to_string(value.i);
            break;
        case StoreValue::Type::Float:
            if (std::isfinite(value.f)) {
                out += ", \"float\": " + host::FormatShortest(value.f);
            } else {
                // Eight digits and the terminator. The zero padding matters, because Entry accepts
                // no other length.
                char bits[9];
                std::snprintf(bits, sizeof bits, "%08x", host::FloatBits(value.f));
                out += std::string(", \"float\": null, \"bits\": \"") + bits + '"';
            }
            break;
        case StoreValue::Type::String:
            out += ", ";
            Text(out, "string", value.s);
            break;
        }
        out += '}';
    }
    out += sorted.empty() ? "]}\n" : "\n]}\n";
    return out;
}

// Clears `rows` first and again on a later failure, so a caller never sees part of an export.
bool Read(std::string_view text, SaveRows& rows, std::string& error) {
    rows.clear();
    Json root;
    if (!Parser(text).Parse(root, error)) return false;
    const Json* format = root.Member("format");
    // Any JSON can get this far; a root that is not an object has no members and is refused here.
    if (root.kind != Json::Kind::Object || !format || format->kind != Json::Kind::String || format->text != kFormat) {
        error = "not a save export of this game";
        return false;
    }
    const Json* version = root.Member("version");
    // Compared as text, so 1.0 does not pass for 1.
    if (!version || version->kind != Json::Kind::Number || version->text != std::to_string(kVersion)) {
        error = "an export of another version of the save";
        return false;
    }
    const Json* entries = root.Member("entries");
    if (!entries || entries->kind != Json::Kind::Array) {
        error = "no entries";
        return false;
    }
    std::set<std::string, std::less<>> seen;
    for (const Json& entry : entries->items) {
        std::string key;
        auto value = Entry(entry, key, error);
        if (!value) {
            rows.clear();
            return false;
        }
        // insert stores its own copy, so the key can still be named in the error or moved into the
        // row. Keys are compared after decoding, so a plain one and a hex one with the same bytes
        // clash.
        if (!seen.insert(key).second) {
            error = "the key \"" + key + "\" appears twice";
            rows.clear();
            return false;
        }
        rows.emplace_back(std::move(key), std::move(*value));
    }
    return true;
}

}  // namespace platform::savejson
