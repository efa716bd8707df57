/*
 * Turns colour-tagged text into coloured runs or plain text. Both public parsers go through Scan,
 * which walks the text once, asks ReadTag about each '<' and hands literal stretches and tags to
 * callbacks in order. ParseMarkup keeps a stack of styles and gives each stretch the top one,
 * while StripMarkup ignores the tags, so the two agree on what counts as a tag.
 */
#include "host/Markup.h"

namespace host {

namespace {

// Both must stay lower case: StartsWithNoCase lowers the text but not the prefix.
constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kClose = "</color>";

enum class TagKind { None, Open, Close };

struct Tag {
    TagKind kind = TagKind::None;
    size_t length = 0;
    std::string_view value;  // what follows "color=" in an opening tag
};

// ASCII only: std::tolower depends on the locale and is undefined for negative chars.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (LowerAscii(text[i]) != prefix[i]) return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = LowerAscii(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// `rest` starts at a '<'.
Tag ReadTag(std::string_view rest) {
    if (StartsWithNoCase(rest, kClose)) return {TagKind::Close, kClose.size(), {}};
    if (!StartsWithNoCase(rest, kOpenPrefix)) return {};
    // A '<' before the '>' means this tag was never closed; the next one may still be good.
    size_t end = rest.find_first_of("<>", kOpenPrefix.size());
    if (end == std::string_view::npos || rest[end] != '>') return {};
    // For "<color=#ff0000>" the '>' is at index 14, so the length is 15 and the value is
    // "#ff0000". The value is a view into the scanned text and must not outlive it.
    return {TagKind::Open, end + 1, rest.substr(kOpenPrefix.size(), end - kOpenPrefix.size())};
}

struct Style {
    Color color;
    bool colored = false;
};

void Append(std::vector<TextRun>& runs, std::string_view piece, const Style& style) {
    // Scan reports empty stretches too, as between two adjacent tags; they must not become runs.
    if (piece.empty()) return;
    if (!runs.empty() && runs.back().colored == style.colored && runs.back().color == style.color)
        runs.back().text += piece;
    else
        runs.push_back({std::string(piece), style.color, style.colored});
}

// Calls onText for literal stretches and onTag for each recognised tag, in order.
template <class OnText, class OnTag>
void Scan(std::string_view text, OnText onText, OnTag onTag) {
    size_t pos = 0;
    size_t literalStart = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        Tag tag = ReadTag(text.substr(pos));
        if (tag.kind == TagKind::None) {
            // Step over this '<' only. literalStart stays put, so the character ends up in the
            // next literal stretch.
            ++pos;
            continue;
        }
        onText(text.substr(literalStart, pos - literalStart));
        onTag(tag);
        pos += tag.length;
        literalStart = pos;
    }
    onText(text.substr(literalStart));
}

}  // namespace

bool ParseHexColor(std::string_view sixHex, Color& out) {
    if (sixHex.size() != 6) return false;
    float channels[3];
    for (size_t i = 0; i < 3; ++i) {
        int high = HexValue(sixHex[2 * i]);
        int low = HexValue(sixHex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        // "80" gives 8 * 16 + 0 = 128, which is about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = Color{channels[0], channels[1], channels[2], 1.0f};
    return true;
}

std::vector<TextRun> ParseMarkup(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Style> stack{Style{base, false}};
    Scan(
        text, [&](std::string_view piece) { Append(runs, piece, stack.back()); },
        [&](const Tag& tag) {
            if (tag.kind == TagKind::Close) {
                // The base style at the bottom is never popped, so stack.back() is valid even
                // after stray closing tags.
                if (stack.size() > 1) stack.pop_back();
                return;
            }
            Style style = stack.back();
            Color parsed;
            if (!tag.value.empty() && tag.value[0] == '#' && ParseHexColor(tag.value.substr(1), parsed)) {
                parsed.a = base.a;
                style = Style{parsed, true};
            }
            stack.push_back(style);
        });
    return runs;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    Scan(
        text, [&](std::string_view piece) { plain += piece; }, [](const Tag&) {});
    return plain;
}

}  // namespace host
