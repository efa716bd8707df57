#include "platform/sdl/PanelCache.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

constexpr int kMaxSide = 8192;
constexpr int kMaxQuarters = (1 << 15) - 1;

int Quarters(float px) { return std::clamp(static_cast<int>(std::lround(px * 4)), 0, kMaxQuarters); }

uint32_t Packed(SDL_Color c) {
    return static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

struct Rgba {
    float r, g, b, a;
};

Rgba Lerp(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Of(SDL_Color c) {
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), static_cast<float>(c.a)};
}

uint32_t Pixel(const Rgba& c, float coverage) {
    auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return ch(c.a * coverage) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

uint64_t Mix(uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

size_t PanelCache::KeyHash::operator()(const Key& k) const {
    return static_cast<size_t>(Mix(k.shape ^ Mix(k.body ^ Mix(k.edge))));
}

PanelCache::~PanelCache() { Clear(); }

void PanelCache::Clear() {
    for (auto& [key, entry] : m_entries) SDL_DestroyTexture(entry.texture);
    m_released += m_entries.size();
    m_entries.clear();
    m_bytes = 0;
}

PanelCache::Key PanelCache::KeyOf(const Look& look) {
    Key k;
    k.shape = static_cast<uint64_t>(look.width) | static_cast<uint64_t>(look.height) << 16 |
              static_cast<uint64_t>(Quarters(look.radius)) << 32 | static_cast<uint64_t>(Quarters(look.border)) << 47 |
              static_cast<uint64_t>(look.feather) << 62;
    k.body = static_cast<uint64_t>(Packed(look.top)) | static_cast<uint64_t>(Packed(look.bottom)) << 32;
    k.edge = look.border > 0 ? Packed(look.edge) : 0;
    return k;
}

SDL_Texture* PanelCache::Get(const Look& look) {
    if (look.width <= 0 || look.height <= 0 || look.width > kMaxSide || look.height > kMaxSide) return nullptr;
    Key key = KeyOf(look);
    ++m_clock;
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.lastUse = m_clock;
        return it->second.texture;
    }
    int pad = Pad(look);
    size_t bytes = static_cast<size_t>(look.width + 2 * pad) * static_cast<size_t>(look.height + 2 * pad) * 4;
    // One panel may take half the budget; a bigger one is drawn as geometry and not kept.
    if (bytes > m_budget / 2) return nullptr;
    MakeRoom(bytes);
    SDL_Texture* texture = Make(look);
    if (!texture) return nullptr;
    m_entries.emplace(key, Entry{texture, bytes, m_clock});
    m_bytes += bytes;
    return texture;
}

void PanelCache::MakeRoom(size_t bytes) {
    while (!m_entries.empty() && m_bytes + bytes > m_budget) {
        auto oldest = std::min_element(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        SDL_DestroyTexture(oldest->second.texture);
        ++m_released;
        m_bytes -= oldest->second.bytes;
        m_entries.erase(oldest);
    }
}

// The panel's rectangle spans [0, width] x [0, height] in the texture's pixels shifted by the pad;
// each pixel takes the colour and coverage at its centre, from the distance to the rounded edge.
// Inside, the border meets the body over one pixel, so its inner curve is as smooth as the outer.
SDL_Texture* PanelCache::Make(const Look& look) {
    const int pad = Pad(look);
    const int tw = look.width + 2 * pad, th = look.height + 2 * pad;
    const float w = static_cast<float>(look.width), h = static_cast<float>(look.height);
    const float half = std::min(w, h) / 2;
    const float radius = std::min(static_cast<float>(Quarters(look.radius)) / 4, half);
    const float border = std::min(static_cast<float>(Quarters(look.border)) / 4, half);
    const Rgba top = Of(look.top), bottom = Of(look.bottom), edge = Of(look.edge);
    const float cx = w / 2, cy = h / 2;
    const float sx = cx - radius, sy = cy - radius;

    m_pixels.resize(static_cast<size_t>(tw) * static_cast<size_t>(th));
    for (int j = 0; j < th; ++j) {
        const float y = static_cast<float>(j - pad) + 0.5f;
        const Rgba body = Lerp(top, bottom, std::clamp(y / h, 0.0f, 1.0f));
        const uint32_t plain = Pixel(body, 1);
        const float qy = std::fabs(y - cy) - sy;
        uint32_t* row = m_pixels.data() + static_cast<size_t>(j) * static_cast<size_t>(tw);
        for (int i = 0; i < tw; ++i) {
            const float x = static_cast<float>(i - pad) + 0.5f;
            const float qx = std::fabs(x - cx) - sx;
            const float d = (qx > 0 && qy > 0 ? std::hypot(qx, qy) : std::max(qx, qy)) - radius;
            const float coverage = look.feather ? std::clamp(1 - d, 0.0f, 1.0f) : (d <= 0 ? 1.0f : 0.0f);
            const float toEdge = border > 0 ? std::clamp(d + border + 0.5f, 0.0f, 1.0f) : 0.0f;
            if (coverage >= 1 && toEdge <= 0)
                row[i] = plain;
            else
                row[i] = Pixel(toEdge > 0 ? Lerp(body, edge, toEdge) : body, coverage);
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tw, th);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, m_pixels.data(), tw * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    // A big scratch is not kept for the small panels that follow.
    if (m_pixels.size() > (size_t{1} << 18)) std::vector<uint32_t>().swap(m_pixels);
    return texture;
}

}  // namespace platform::sdl
