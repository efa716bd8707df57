/*
 * Turns picture names into SDL textures that look sharp at the size asked. Load finds a name's
 * entry or makes it from a prepared PNG, a plain PNG or, failing a usable PNG, the SVG itself; Get
 * then moves the entry up to a larger texture when a later request needs one. Entries, the shapes
 * kept per texture and the set of failed names are shared by these methods, and Replace is where
 * an entry's texture and its shape change together. UsePrerendered has to come before the first
 * Load for the prepared PNGs to be found. DropUnused forgets entries, which load afresh when next
 * asked for.
 */
#include "platform/sdl/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "host/Log.h"
#include "platform/assets/Manifest.h"
#include "platform/sdl/Png.h"

namespace platform::sdl {

namespace {

// Only `s` is lower-cased, so `suffix` must already be in lower case: "A.SVG" matches ".svg", but
// nothing matches ".SVG".
bool EndsWith(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) return false;
    return true;
}

// The value of attribute `name` inside the root <svg ...> tag: [begin, end) of the text between
// its quotes.
std::optional<std::pair<size_t, size_t>> RootAttribute(const std::string& svg, std::string_view name) {
    size_t tag = svg.find("<svg");
    if (tag == std::string::npos) return std::nullopt;
    size_t close = svg.find('>', tag);
    if (close == std::string::npos) return std::nullopt;
    // The name must follow white space and be followed at once by '=', so a search for "width"
    // passes over "stroke-width" and goes on to the next hit before the tag's end.
    for (size_t at = svg.find(name, tag); at != std::string::npos && at < close; at = svg.find(name, at + 1)) {
        char before = svg[at - 1];
        size_t eq = at + name.size();
        if ((before != ' ' && before != '\n' && before != '\t' && before != '\r') || eq >= close || svg[eq] != '=')
            continue;
        char quote = svg[eq + 1];
        if (quote != '"' && quote != '\'') return std::nullopt;
        size_t end = svg.find(quote, eq + 2);
        if (end == std::string::npos || end > close) return std::nullopt;
        // The range leaves out the quotes: in width="24" it covers just 24, so a caller can
        // replace the value in place.
        return std::make_pair(eq + 2, end);
    }
    return std::nullopt;
}

// The same picture with its width and height multiplied; only pictures with a viewBox scale their
// drawing with their size, so others are left alone (nullopt).
std::optional<std::string> ScaledSvg(const std::string& svg, int factor) {
    if (!RootAttribute(svg, "viewBox")) return std::nullopt;
    auto w = RootAttribute(svg, "width"), h = RootAttribute(svg, "height");
    if (!w || !h) return std::nullopt;
    // The number is multiplied and rounded, and whatever follows it is kept as the unit: "24px" at
    // factor 2 gives "48px", "12.5" gives "25". Text with no number in front, or a number not
    // above zero, fails the whole scaling.
    auto scaled = [&](std::pair<size_t, size_t> range) -> std::optional<std::string> {
        std::string value = svg.substr(range.first, range.second - range.first);
        char* end = nullptr;
        double v = std::strtod(value.c_str(), &end);
        if (end == value.c_str() || !(v > 0)) return std::nullopt;
        return std::to_string(static_cast<int>(std::lround(v * factor))) + std::string(end);
    };
    auto sw = scaled(*w), sh = scaled(*h);
    if (!sw || !sh) return std::nullopt;
    std::string out = svg;
    // Replace the later attribute first so the earlier one's offsets stay right.
    auto [first, second] = w->first < h->first ? std::make_pair(std::make_pair(*w, *sw), std::make_pair(*h, *sh))
                                               : std::make_pair(std::make_pair(*h, *sh), std::make_pair(*w, *sw));
    out.replace(second.first.first, second.first.second - second.first.first, second.second);
    out.replace(first.first.first, first.first.second - first.first.first, first.second);
    return out;
}

// A PNG's width and height from its header, without decoding it.
std::optional<std::pair<int, int>> PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // These 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type, then width at
    // 16 and height at 20, both with the high byte first: 00 00 01 00 is 256.
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(h, kSignature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
    auto big = [&](int at) {
        return static_cast<int>((uint32_t{h[at]} << 24) | (uint32_t{h[at + 1]} << 16) | (uint32_t{h[at + 2]} << 8) |
                                uint32_t{h[at + 3]});
    };
    int w = big(16), ht = big(20);
    // A size with its top bit set turns negative in the cast and is refused here along with zero.
    if (w <= 0 || ht <= 0) return std::nullopt;
    return std::make_pair(w, ht);
}

// A file that cannot be opened gives an empty string, the same as an empty file; Load reports both
// in the same words.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// SDL_image draws the SVGs. The pictures are PNGs prepared at build time, and an SVG is drawn only
// when one is shown larger than its PNG (or none was prepared), so the library and the decoders it
// brings are opened then, not at start.
using LoadSvg = SDL_Surface* (*)(SDL_RWops*);
struct SvgLibrary {
    LoadSvg load = nullptr;
    std::string why;  // SDL's reason when it could not be opened
};
const SvgLibrary& OpenSvgLibrary() {
#if defined(_WIN32)
    static constexpr const char* kLibrary = "SDL2_image.dll";
#elif defined(__APPLE__)
    static constexpr const char* kLibrary = "libSDL2_image-2.0.0.dylib";
#else
    static constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";
#endif
    // The static runs this once, and a failure is remembered as well, so a missing library is not
    // searched for again at each picture. The object is never unloaded because `load` points into
    // it.
    static const SvgLibrary library = [] {
        SvgLibrary opened;
        void* object = SDL_LoadObject(kLibrary);
        if (object) opened.load = reinterpret_cast<LoadSvg>(SDL_LoadFunction(object, "IMG_LoadSVG_RW"));
        // SDL's error text is copied at once, since a later SDL failure would overwrite it.
        if (!opened.load) opened.why = SDL_GetError();
        return opened;
    }();
    return library;
}

// Drawn this big, a picture of w x h output pixels still looks sharp.
bool SharpEnough(int w, int h, int wantWidth, int wantHeight) {
    // A stretch of up to a quarter is accepted on each side: 80 pixels serve a request for 100 but
    // not for 101. A request of 0 is met by any size, which is how Aspect and Opaque accept
    // whatever is loaded.
    return static_cast<float>(w) * 1.25f >= static_cast<float>(wantWidth) &&
           static_cast<float>(h) * 1.25f >= static_cast<float>(wantHeight);
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const Manifest& manifest, host::Log* log)
    : m_renderer(renderer), m_manifest(manifest), m_log(log) {}

// Takes ownership of `texture`. The old texture is destroyed here, so a pointer that Get returned
// earlier for this entry must not be used afterwards. Its shape goes first, because shapes are
// keyed by address and SDL may give the same address to a later texture.
void SpriteCache::Replace(Entry& entry, SDL_Texture* texture, const PictureShape& shape) {
    if (entry.texture) {
        m_shapes.erase(entry.texture);
        SDL_DestroyTexture(entry.texture);
        ++m_released;
    }
    entry.texture = texture;
    const SDL_Rect& core = shape.core;
    // The picture counts as opaque only when its core spans all of it: a 64 x 64 picture with a
    // core starting at x = 1 does not.
    entry.opaque = core.x == 0 && core.y == 0 && core.w == shape.width && core.h == shape.height;
    m_shapes[texture] = shape;
}

// Null for a texture with no recorded shape, which includes the placeholder, since it never passes
// through Replace.
const PictureShape* SpriteCache::Shape(const SDL_Texture* texture) const {
    auto it = m_shapes.find(texture);
    return it == m_shapes.end() ? nullptr : &it->second;
}

// Must run while the SDL renderer still exists, because destroying a renderer frees its textures
// too.
SpriteCache::~SpriteCache() {
    for (auto& [name, entry] : m_entries) SDL_DestroyTexture(entry.texture);
    if (m_placeholder) SDL_DestroyTexture(m_placeholder);
}

bool SpriteCache::Has(std::string_view name) const { return m_manifest.Has(name); }

// Writes one line per name, however often the picture is asked for. The name's place in m_failed
// also makes Load give up at once, without going back to the disk.
void SpriteCache::Complain(std::string_view name, const std::string& why) {
    if (m_failed.contains(name)) return;
    m_failed.emplace(name);
    std::string line = "sprite '" + std::string(name) + "': " + why + "; drawing a placeholder";
    if (m_log)
        m_log->Write(line);
    else
        SDL_Log("%s", line.c_str());
}

// Made on first need and kept until the cache is destroyed. If making it fails nothing is stored,
// so the next call tries again and callers may get null.
SDL_Texture* SpriteCache::Placeholder() {
    if (m_placeholder) return m_placeholder;
    constexpr int kSide = 16, kCell = 4;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < kSide; ++y) {
        // Rows are stepped by the pitch in bytes, as SDL may pad them beyond the 16 pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        // Squares of 4 pixels alternate: (0,0) is magenta, (4,0) has an odd sum and is black,
        // (4,4) is magenta again.
        for (int x = 0; x < kSide; ++x) row[x] = ((x / kCell + y / kCell) % 2) ? 0xff000000u : 0xffff00ffu;
    }
    m_placeholder = SDL_CreateTextureFromSurface(m_renderer, s);
    SDL_FreeSurface(s);
    if (m_placeholder) SDL_SetTextureScaleMode(m_placeholder, SDL_ScaleModeNearest);
    return m_placeholder;
}

// Draws the entry's SVG text at `factor` times its own size. The entry changes only after the new
// texture exists, so a false result leaves the old picture usable. `why` is filled only when the
// library could not be opened.
bool SpriteCache::Rasterise(Entry& entry, int factor, std::string* why) {
    std::optional<std::string> scaled =
        factor == 1 ? std::optional<std::string>(entry.svg) : ScaledSvg(entry.svg, factor);
    // SDL_image keeps (leaks) its copy of a file it cannot parse, so text that is plainly no SVG
    // never reaches it.
    if (!scaled || scaled->find("<svg") == std::string::npos) return false;
    const SvgLibrary& library = OpenSvgLibrary();
    if (!library.load) {
        if (why) *why = library.why;
        return false;
    }
    LoadSvg load = library.load;
    // SDL reads straight from this string without copying it, so `scaled` has to stay alive until
    // the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(scaled->data(), static_cast<int>(scaled->size()));
    SDL_Surface* surface = rw ? load(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) return false;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    int w = surface->w, h = surface->h;
    // The shape is worked out from the surface's pixels, so it has to come before the surface is
    // freed.
    PictureShape shape = PictureShape::Of(surface);
    SDL_FreeSurface(surface);
    if (!texture) return false;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Replace(entry, texture, shape);
    entry.width = w;
    entry.height = h;
    entry.factor = factor;
    // Factor 1 defines the base size that Get multiplies when it picks a larger factor.
    if (factor == 1) {
        entry.baseWidth = w;
        entry.baseHeight = h;
    }
    return true;
}

void SpriteCache::UsePrerendered(std::string assetDir, std::string pictureDir) {
    m_assetDir = std::move(assetDir);
    m_pictureDir = std::move(pictureDir);
}

std::string SpriteCache::PrerenderedPath(const std::string& svgPath, std::string_view variant) const {
    if (m_pictureDir.empty() || m_assetDir.empty() || svgPath.size() <= m_assetDir.size() + 4 ||
        svgPath.compare(0, m_assetDir.size(), m_assetDir) != 0 || svgPath[m_assetDir.size()] != '/')
        return {};
    std::string relative = svgPath.substr(m_assetDir.size(), svgPath.size() - m_assetDir.size() - 4);
    return m_pictureDir + relative + "@" + std::string(variant) + ".png";
}

// Leaves the base size and factor alone, as the file may be the half-size variant. On failure the
// entry keeps the texture it had, which Get relies on when it moves from half to full size.
bool SpriteCache::LoadPng(Entry& entry, const std::string& path, std::string* why) {
    SDL_Surface* surface = ReadPng(path, why);
    if (!surface) return false;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    int w = surface->w, h = surface->h;
    PictureShape shape = PictureShape::Of(surface);
    SDL_FreeSurface(surface);
    if (!texture) return false;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Replace(entry, texture, shape);
    entry.width = w;
    entry.height = h;
    return true;
}

// The wanted size matters only on the first load; a known entry comes back as it is, with its time
// of use renewed, and growing it is left to Get. The cache owns the entry, and the pointer is good
// at most until DropUnused removes it.
SpriteCache::Entry* SpriteCache::Load(std::string_view name, int wantWidth, int wantHeight) {
    auto it = m_entries.find(name);
    if (it != m_entries.end()) {
        it->second.lastUsedMs = SDL_GetTicks64();
        return &it->second;
    }
    if (m_failed.contains(name)) return nullptr;
    std::string path = m_manifest.PathOf(name);
    if (path.empty()) {
        Complain(name, "not in the manifest");
        return nullptr;
    }
    Entry entry;
    if (EndsWith(path, ".svg")) {
        entry.svgPath = path;
        // The half-size picture when it is enough for the size asked, else the full-size one.
        std::string full = PrerenderedPath(path, "full");
        bool ready = false;
        // The base size is the full picture's, read from its header, even when the half is the one
        // loaded, so later factors are counted from the full size.
        if (auto size = full.empty() ? std::nullopt : PngSize(full)) {
            entry.baseWidth = size->first;
            entry.baseHeight = size->second;
            // With a full picture of 200 x 100, a request for 120 x 60 takes the 100 x 50 half,
            // which serves up to 125 x 62; a request for 130 x 65 takes the full one.
            if (SharpEnough(size->first / 2, size->second / 2, wantWidth, wantHeight) &&
                LoadPng(entry, PrerenderedPath(path, "half"), nullptr)) {
                // Kept so that Get can move up to the full picture without drawing the SVG.
                entry.fullPng = full;
                ready = true;
            } else {
                ready = LoadPng(entry, full, nullptr);
            }
        }
        if (!ready) {
            entry.svg = ReadFile(path);
            std::string why = entry.svg.empty() ? "missing or empty" : "";
            if (entry.svg.empty() || !Rasterise(entry, 1, &why)) {
                Complain(name, "cannot draw " + path + (why.empty() ? "" : " (" + why + ")"));
                return nullptr;
            }
        }
    } else {
        if (std::string why; !LoadPng(entry, path, &why)) {
            Complain(name, "cannot load " + path + " (" + why + ")");
            return nullptr;
        }
        // No svgPath is set for such a picture, so Get never redraws it and stretches this one
        // size.
        entry.baseWidth = entry.width;
        entry.baseHeight = entry.height;
    }
    entry.lastUsedMs = SDL_GetTicks64();
    return &m_entries.emplace(std::string(name), std::move(entry)).first->second;
}

// Textures Get returned for the dropped entries become invalid, so this belongs between frames.
// With 10 seconds, a picture last used at 5000 ms goes at 15000 ms, not before. Failed names and
// the placeholder stay.
void SpriteCache::DropUnused(double seconds) {
    const uint64_t now = SDL_GetTicks64();
    const auto keep = static_cast<uint64_t>(seconds * 1000);
    std::erase_if(m_entries, [&](auto& item) {
        const Entry& entry = item.second;
        if (now - entry.lastUsedMs < keep) return false;
        m_shapes.erase(entry.texture);
        SDL_DestroyTexture(entry.texture);
        ++m_released;
        return true;
    });
}

SDL_Texture* SpriteCache::Get(std::string_view name, int wantWidth, int wantHeight) {
    Entry* entry = Load(name, wantWidth, wantHeight);
    if (!entry) return Placeholder();
    if (SharpEnough(entry->width, entry->height, wantWidth, wantHeight)) return entry->texture;
    // The path is emptied as it is used, so the full picture is tried once; if it cannot be
    // loaded, the half stays.
    if (!entry->fullPng.empty()) LoadPng(*entry, std::exchange(entry->fullPng, {}), nullptr);
    if (!entry->svgPath.empty() && entry->baseWidth > 0 && entry->baseHeight > 0 &&
        !SharpEnough(entry->width, entry->height, wantWidth, wantHeight)) {
        // Redraw in doubling steps once the picture is shown clearly larger than it is drawn, so a
        // picture that grows during an animation is drawn again only a few times.
        auto enough = [&](int f) {
            // Base 100 x 100 shown at 300 x 300: factor 1 serves 125 and factor 2 serves 250, so
            // factor 4 is chosen if the limit allows it.
            return SharpEnough(f * entry->baseWidth, f * entry->baseHeight, wantWidth, wantHeight);
        };
        // Keeps the longer side within kMaxRasterSide. A base already larger than that gives a
        // limit of 1, so it is not enlarged.
        int limit = std::max(1, kMaxRasterSide / std::max(entry->baseWidth, entry->baseHeight));
        int factor = entry->factor;
        while (!enough(factor) && factor * 2 <= limit) factor *= 2;
        if (factor != entry->factor) {
            // An entry that came from a PNG has no SVG text yet; it is read at the first redraw
            // and kept for further ones.
            if (entry->svg.empty()) entry->svg = ReadFile(entry->svgPath);
            // A picture that cannot be drawn larger keeps its texture and is not tried again.
            if (!Rasterise(*entry, factor, nullptr)) {
                entry->svgPath.clear();
                entry->svg.clear();
            }
        }
    }
    return entry->texture;
}

// Width over height, or 1 when the picture cannot be loaded. Asking counts as a use, so it also
// puts off DropUnused.
float SpriteCache::Aspect(std::string_view name) {
    Entry* entry = Load(name, 0, 0);
    if (!entry || entry->height <= 0) return 1;
    return static_cast<float>(entry->width) / static_cast<float>(entry->height);
}

bool SpriteCache::Opaque(std::string_view name) {
    // A picture's opacity does not depend on its size: the smallest one loaded answers, and a
    // picture hidden under the logo is not decoded at full size just to be asked.
    Entry* entry = Load(name, 0, 0);
    // A picture that failed to load answers false, so what lies behind it is not taken as covered.
    return entry && entry->opaque;
}

}  // namespace platform::sdl
