#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "host/Log.h"
#include "host/Markup.h"
#include "platform/sdl/FontFinder.h"

namespace platform::sdl {

namespace {

constexpr int kMaxSizePx = 1024;

struct Span {
    size_t begin, end;
    SDL_Color color;
};

SDL_Color Opaque(host::Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), 255};
}

// Copies a glyph run onto the block where it is more opaque than what is there, so neighbouring
// runs whose edges overlap by a pixel keep both edges instead of one erasing the other.
void Merge(SDL_Surface* run, SDL_Surface* block, int x, int y) {
    for (int ry = 0; ry < run->h; ++ry) {
        int by = y + ry;
        if (by < 0 || by >= block->h) continue;
        auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(run->pixels) + ry * run->pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + by * block->pitch);
        for (int rx = 0; rx < run->w; ++rx) {
            int bx = x + rx;
            if (bx < 0 || bx >= block->w) continue;
            if ((src[rx] >> 24) > (dst[bx] >> 24)) dst[bx] = src[rx];
        }
    }
}

std::string ColorKey(host::Color c) {
    SDL_Color o = Opaque(c);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", o.r, o.g, o.b);
    return buf;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, host::Log* log)
    : TextRenderer(renderer, log, FontFinder::BoldCyrillic()) {}

TextRenderer::TextRenderer(SDL_Renderer* renderer, host::Log* log, const std::string& fontPath)
    : m_renderer(renderer), m_log(log) {
    if (TTF_Init() != 0) {
        Note(std::string("text: SDL_ttf did not start (") + TTF_GetError() + "); no text is drawn");
        return;
    }
    m_ttfStarted = true;
    if (fontPath.empty()) {
        Note("text: no installed font covers Cyrillic; no text is drawn");
        return;
    }
    // Every size opens the font afresh from memory, which is cheaper than reading the file again.
    std::ifstream in(fontPath, std::ios::binary);
    m_fontData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (m_fontData.empty() || !FontAt(16)) {
        m_fontData.clear();
        Note("text: cannot read the font " + fontPath + "; no text is drawn");
    }
}

TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : m_blocks) SDL_DestroyTexture(entry.block.texture);
    for (auto& [size, entry] : m_fonts)
        if (entry.font) TTF_CloseFont(entry.font);
    if (m_ttfStarted) TTF_Quit();  // SDL_ttf counts its starts
}

void TextRenderer::Note(std::string_view line) {
    if (m_log)
        m_log->Write(line);
    else
        SDL_Log("%.*s", static_cast<int>(line.size()), line.data());
}

TTF_Font* TextRenderer::FontAt(int sizePx) {
    if (m_fontData.empty()) return nullptr;
    sizePx = std::clamp(sizePx, 1, kMaxSizePx);
    auto it = m_fonts.find(sizePx);
    if (it == m_fonts.end()) {
        SDL_RWops* rw = SDL_RWFromConstMem(m_fontData.data(), static_cast<int>(m_fontData.size()));
        TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, sizePx) : nullptr;
        if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        it = m_fonts.emplace(sizePx, CachedFont{font, m_now}).first;
    }
    it->second.lastUsed = m_now;
    return it->second.font;
}

int TextRenderer::Width(std::string_view utf8, int sizePx) {
    TTF_Font* font = FontAt(sizePx);
    if (!font || utf8.empty()) return 0;
    m_scratch.assign(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, m_scratch.c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextRenderer::LineSkip(int sizePx) {
    TTF_Font* font = FontAt(sizePx);
    return font ? TTF_FontLineSkip(font) : sizePx;
}

int TextRenderer::Height(int sizePx) {
    TTF_Font* font = FontAt(sizePx);
    return font ? TTF_FontHeight(font) : sizePx;
}

int TextRenderer::FitSize(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap) {
    if (!HasFont()) return std::max(minPx, maxPx);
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

const TextBlock* TextRenderer::Block(std::string_view text, const TextStyle& style) {
    if (!HasFont() || text.empty()) return nullptr;
    std::string key(text);
    key += '\x1f' + std::to_string(style.sizePx) + ':' + ColorKey(style.color) + ':' + std::to_string(style.wrapWidth) +
           ':' + std::to_string(static_cast<int>(style.alignment)) + (style.plain ? 'p' : 'm');
    auto it = m_blocks.find(key);
    if (it == m_blocks.end()) it = m_blocks.emplace(std::move(key), CachedBlock{Render(text, style), m_now}).first;
    it->second.lastUsed = m_now;
    return it->second.block.texture ? &it->second.block : nullptr;
}

TextBlock TextRenderer::Render(std::string_view text, const TextStyle& style) {
    TextBlock block;
    int size = std::clamp(style.sizePx, 1, kMaxSizePx);
    TTF_Font* font = FontAt(size);
    if (!font) return block;

    std::vector<host::TextRun> runs;
    if (style.plain)
        runs.push_back({host::StripMarkup(text), style.color, false});
    else
        runs = host::ParseMarkup(text, style.color);
    std::string plain;
    std::vector<Span> spans;
    for (auto& run : runs) {
        spans.push_back({plain.size(), plain.size() + run.text.size(), Opaque(run.color)});
        plain += run.text;
    }

    auto lines = core::TextLayout::Wrap(plain, size, style.wrapWidth, *this);
    int width = 0;
    for (auto& line : lines) width = std::max(width, line.width);
    int skip = LineSkip(size);
    block.lineHeight = Height(size);
    block.height = core::TextLayout::BlockHeight(lines.size(), size, *this);
    block.lastLineTop = static_cast<int>(lines.size() - 1) * skip;
    if (width <= 0 || block.height <= 0) return block;
    block.width = width;

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, block.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return block;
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
            std::string piece = plain.substr(b, e - b);
            SDL_Surface* run = TTF_RenderUTF8_Blended(font, piece.c_str(), span.color);
            if (!run) continue;
            int x = x0 + Width(std::string_view(plain).substr(line.begin, b - line.begin), size);
            if (run->format->format == SDL_PIXELFORMAT_ARGB8888) {
                Merge(run, surface, x, y);
            } else {
                SDL_Rect at{x, y, run->w, run->h};
                SDL_BlitSurface(run, nullptr, surface, &at);
            }
            SDL_FreeSurface(run);
        }
    }
    block.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    if (block.texture) SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
    return block;
}

void TextRenderer::Sweep(double nowSeconds) {
    m_now = nowSeconds;
    std::erase_if(m_blocks, [&](auto& entry) {
        if (nowSeconds - entry.second.lastUsed <= kKeepSeconds) return false;
        SDL_DestroyTexture(entry.second.block.texture);
        return true;
    });
    std::erase_if(m_fits, [&](auto& entry) { return nowSeconds - entry.second.lastUsed > kKeepSeconds; });
    std::erase_if(m_fonts, [&](auto& entry) {
        if (nowSeconds - entry.second.lastUsed <= kKeepSeconds) return false;
        if (entry.second.font) TTF_CloseFont(entry.second.font);
        return true;
    });
}

}  // namespace platform::sdl
