#include "platform/web/WebText.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "host/Markup.h"
#include "platform/web/Browser.h"

namespace platform::web {

namespace {

constexpr int kMaxSizePx = 1024;

int32_t Rgb(host::Color c) {
    auto ch = [](float v) { return static_cast<int32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

}  // namespace

WebText::~WebText() {
    for (auto& [key, entry] : m_blocks) fray_gl_free(entry.block.texture);
}

int WebText::Width(std::string_view utf8, int sizePx) {
    if (utf8.empty()) return 0;
    return fray_text_width(utf8.data(), static_cast<int>(utf8.size()), std::clamp(sizePx, 1, kMaxSizePx));
}

int WebText::LineSkip(int sizePx) { return Height(sizePx); }

int WebText::Height(int sizePx) { return fray_text_height(std::clamp(sizePx, 1, kMaxSizePx)); }

int WebText::FitSize(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap) {
    std::string key(text);
    key += '\x1f' + std::to_string(boxWidth) + 'x' + std::to_string(boxHeight) + ':' + std::to_string(minPx) + '-' +
           std::to_string(maxPx) + (wrap ? 'w' : 'n');
    auto it = m_fits.find(key);
    if (it == m_fits.end()) {
        int size = core::TextLayout::BestFit(host::StripMarkup(text), boxWidth, boxHeight, minPx,
                                             std::min(maxPx, kMaxSizePx), wrap, *this);
        it = m_fits.emplace(std::move(key), CachedFit{size, m_now}).first;
    }
    it->second.lastUsed = m_now;
    return it->second.size;
}

const TextBlock* WebText::Block(std::string_view text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    char colour[12];
    std::snprintf(colour, sizeof colour, "%06x", static_cast<unsigned>(Rgb(style.color)));
    std::string key(text);
    key += '\x1f' + std::to_string(style.sizePx) + ':' + colour + ':' + std::to_string(style.wrapWidth) + ':' +
           std::to_string(static_cast<int>(style.alignment)) + (style.plain ? 'p' : 'm');
    auto it = m_blocks.find(key);
    if (it == m_blocks.end()) it = m_blocks.emplace(std::move(key), CachedBlock{Render(text, style), m_now}).first;
    it->second.lastUsed = m_now;
    return it->second.block.texture ? &it->second.block : nullptr;
}

TextBlock WebText::Render(std::string_view text, const TextStyle& style) {
    TextBlock block;
    int size = std::clamp(style.sizePx, 1, kMaxSizePx);
    std::vector<host::TextRun> runs;
    if (style.plain)
        runs.push_back({host::StripMarkup(text), style.color, false});
    else
        runs = host::ParseMarkup(text, style.color);
    struct Span {
        size_t begin, end;
        int32_t rgb;
    };
    std::string plain;
    std::vector<Span> spans;
    for (auto& run : runs) {
        spans.push_back({plain.size(), plain.size() + run.text.size(), Rgb(run.color)});
        plain += run.text;
    }

    std::vector<core::TextLine> lines = core::TextLayout::Wrap(plain, size, style.wrapWidth, *this);
    int width = 0;
    for (auto& line : lines) width = std::max(width, line.width);
    int skip = LineSkip(size);
    block.lineHeight = Height(size);
    block.height = core::TextLayout::BlockHeight(lines.size(), size, *this);
    block.lastLineTop = static_cast<int>(lines.size() - 1) * skip;
    if (width <= 0 || block.height <= 0) return block;
    block.width = width;

    std::vector<int32_t> pieces;
    for (size_t i = 0; i < lines.size(); ++i) {
        const core::TextLine& line = lines[i];
        int x0 = 0;
        switch (style.alignment) {
        case host::Align::Top:
        case host::Align::Center:
        case host::Align::Bottom:
            x0 = (width - line.width) / 2;
            break;
        case host::Align::TopRight:
        case host::Align::Right:
        case host::Align::BottomRight:
            x0 = width - line.width;
            break;
        default:
            break;
        }
        if (i + 1 == lines.size()) block.lastLineRight = x0 + line.width;
        int y = static_cast<int>(i) * skip;
        for (const Span& span : spans) {
            size_t b = std::max(span.begin, line.begin), e = std::min(span.end, line.end);
            if (b >= e) continue;
            int x = x0 + Width(std::string_view(plain).substr(line.begin, b - line.begin), size);
            // Pointers into `plain`, which outlives the call.
            pieces.insert(pieces.end(), {static_cast<int32_t>(reinterpret_cast<uintptr_t>(plain.data() + b)),
                                         static_cast<int32_t>(e - b), x, y, span.rgb});
        }
    }
    block.texture = fray_text_block(width, block.height, size, pieces.data(), static_cast<int>(pieces.size() / 5));
    return block;
}

void WebText::Sweep(double nowSeconds) {
    m_now = nowSeconds;
    std::erase_if(m_blocks, [&](auto& entry) {
        if (nowSeconds - entry.second.lastUsed <= kKeepSeconds) return false;
        fray_gl_free(entry.second.block.texture);
        return true;
    });
    std::erase_if(m_fits, [&](auto& entry) { return nowSeconds - entry.second.lastUsed > kKeepSeconds; });
}

}  // namespace platform::web
