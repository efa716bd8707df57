/*
 * Turns text into SDL textures with SDL_ttf, from one font file whose bytes stay in memory as long
 * as the renderer. The constructor starts SDL_ttf, maps or reads the file and tries it once; when
 * any of that fails m_fontSize stays or becomes 0, and measuring and drawing then return fallbacks
 * instead of failing. Width, LineSkip, Height and Rasterise share a single face, so each goes
 * through FontAt first to have it set to the size it needs.
 */
#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#if __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define FRAY_MAP_FILES 1
#endif

#include "host/Log.h"
#include "platform/sdl/FontFinder.h"

namespace platform::sdl {

namespace {

SDL_Color Opaque(host::Color c) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5, then 128.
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
            // The top byte of an ARGB8888 pixel is its alpha. On a tie the pixel already there
            // stays.
            if ((src[rx] >> 24) > (dst[bx] >> 24)) dst[bx] = src[rx];
        }
    }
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
    // Set only after a successful start, so the destructor's TTF_Quit matches it.
    m_ttfStarted = true;
    if (fontPath.empty()) {
        Note("text: no installed font covers Cyrillic; no text is drawn");
        return;
    }
    // The file's bytes stay for the face, which reads its tables from them.
#if FRAY_MAP_FILES
    if (int fd = open(fontPath.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat st {};
        if (fstat(fd, &st) == 0 && st.st_size > 0) {
            void* map = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (map != MAP_FAILED) {
                m_mapped = map;
                m_font = static_cast<const unsigned char*>(map);
                m_fontSize = static_cast<size_t>(st.st_size);
            }
        }
        // The mapping outlives the descriptor it was made from.
        close(fd);
    }
#endif
    // Also the way on when opening, measuring or mapping failed. A file that cannot be read gives
    // an empty copy, which the size check below catches.
    if (!m_font) {
        std::ifstream in(fontPath, std::ios::binary);
        m_fontCopy.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        m_font = m_fontCopy.data();
        m_fontSize = m_fontCopy.size();
    }
    // The trial opens the face, so a broken font shows up here. If it fails no face exists, and
    // the bytes can go.
    if (m_fontSize == 0 || !FontAt(16)) {
        Unmap();
        Note("text: cannot read the font " + fontPath + "; no text is drawn");
    }
}

void TextRenderer::Unmap() {
#if FRAY_MAP_FILES
    // munmap needs the length, so m_fontSize is cleared only afterwards.
    if (m_mapped) munmap(m_mapped, m_fontSize);
#endif
    m_mapped = nullptr;
    m_font = nullptr;
    m_fontSize = 0;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<unsigned char>().swap(m_fontCopy);
}

TextRenderer::~TextRenderer() {
    // The order matters: the face reads from the font's bytes, so it closes before Unmap, and
    // SDL_ttf must still be running when it closes.
    m_cache.Clear();
    if (m_face) TTF_CloseFont(m_face);
    Unmap();
    if (m_ttfStarted) TTF_Quit();  // SDL_ttf counts its starts
}

void TextRenderer::Note(std::string_view line) {
    if (m_log)
        m_log->Write(line);
    else
        SDL_Log("%.*s", static_cast<int>(line.size()), line.data());
}

TTF_Font* TextRenderer::FontAt(int sizePx) {
    if (m_fontSize == 0) return nullptr;
    sizePx = std::clamp(sizePx, 1, core::kMaxTextPx);
    // A failed open is remembered, so it is not tried again on each call.
    if (!m_face && !m_faceFailed) {
        SDL_RWops* rw = SDL_RWFromConstMem(m_font, static_cast<int>(m_fontSize));
        // The 1 hands the stream to SDL_ttf to close; the font's bytes remain ours.
        m_face = rw ? TTF_OpenFontRW(rw, 1, sizePx) : nullptr;
        m_faceFailed = !m_face;
        if (m_face) {
            TTF_SetFontHinting(m_face, TTF_HINTING_LIGHT);
            m_faceSize = sizePx;
        }
    }
    if (!m_face) return nullptr;
    // One face, sized for each use: a face per size would hold its own copy of the font's tables
    // and shaping data, some 200 KiB each. A new size only drops the face's cache of glyphs.
    if (sizePx != m_faceSize && TTF_SetFontSize(m_face, sizePx) == 0) m_faceSize = sizePx;
    // If resizing failed, nullptr is better than a face that measures at another size.
    return m_faceSize == sizePx ? m_face : nullptr;
}

int TextRenderer::Width(std::string_view utf8, int sizePx) {
    TTF_Font* font = FontAt(sizePx);
    if (!font || utf8.empty()) return 0;
    // SDL_ttf wants a terminated string, which a view need not be; the shared buffer keeps its
    // capacity between calls.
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

SDL_Texture* TextRenderer::Rasterise(const core::TextPicture& picture) {
    TTF_Font* font = FontAt(picture.sizePx);
    if (!font) return nullptr;
    // A new surface is all zero, thus fully transparent, which Merge needs to compare against.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    for (const core::GlyphRun& glyphs : picture.runs) {
        m_scratch.assign(glyphs.text);
        SDL_Surface* run = TTF_RenderUTF8_Blended(font, m_scratch.c_str(), Opaque(glyphs.color));
        // A run that cannot be drawn is left out and the rest still appear.
        if (!run) continue;
        // Merge reads pixels as 32-bit ARGB, so a run in another format is blended by SDL instead.
        if (run->format->format == SDL_PIXELFORMAT_ARGB8888) {
            Merge(run, surface, glyphs.x, glyphs.y);
        } else {
            SDL_Rect at{glyphs.x, glyphs.y, run->w, run->h};
            SDL_BlitSurface(run, nullptr, surface, &at);
        }
        SDL_FreeSurface(run);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
    return texture;
}

void TextRenderer::Sweep(double nowSeconds) { m_cache.Sweep(nowSeconds); }

}  // namespace platform::sdl
