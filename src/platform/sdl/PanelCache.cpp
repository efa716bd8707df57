#include "platform/sdl/PanelCache.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// Sides up to this fit the 16 bits KeyOf gives them.
constexpr int kMaxSide = 8192;
// The largest value that fits the 15 bits KeyOf gives radius and border, 8191.75 pixels.
constexpr int kMaxQuarters = (1 << 15) - 1;

// Quarter-pixel steps let nearly equal looks share a texture: 10.1 becomes 40 quarters, the same
// as 10.0.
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

// Coverage scales alpha alone and leaves the colour unmultiplied, as SDL's blend mode expects.
// Alpha 200 at coverage 0.5 is stored as 100.
uint32_t Pixel(const Rgba& c, float coverage) {
    auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return ch(c.a * coverage) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

// Spreads each input bit over the whole word, so keys that differ only in a few size bits do not
// crowd into the same buckets.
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

PanelCache::PanelCache(SDL_Renderer* renderer, size_t budgetBytes, Stretch stretch)
    : m_renderer(renderer), m_budget(budgetBytes), m_stretch(stretch == Stretch::Always) {
    SDL_RendererInfo info{};
    if (stretch == Stretch::UnlessSoftware && renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        m_stretch = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

PanelCache::~PanelCache() { Clear(); }

void PanelCache::Clear() {
    for (auto& [key, entry] : m_entries) SDL_DestroyTexture(entry.panel.texture);
    m_released += m_entries.size();
    m_entries.clear();
    m_bytes = 0;
}

PanelCache::Key PanelCache::KeyOf(const Look& look) {
    Key k;
    // The fields must not overlap: width from bit 0, height from 16, radius from 32, border from
    // 47 and feather at 62. Get rejects sizes out of range before coming here.
    k.shape = static_cast<uint64_t>(look.width) | static_cast<uint64_t>(look.height) << 16 |
              static_cast<uint64_t>(Quarters(look.radius)) << 32 | static_cast<uint64_t>(Quarters(look.border)) << 47 |
              static_cast<uint64_t>(look.feather) << 62;
    k.body = static_cast<uint64_t>(Packed(look.top)) | static_cast<uint64_t>(Packed(look.bottom)) << 32;
    // Without a border the edge colour cannot show, so it is left out and does not split otherwise
    // equal looks.
    k.edge = look.border > 0 ? Packed(look.edge) : 0;
    return k;
}

PanelCache::Panel PanelCache::Get(const Look& asked) {
    if (asked.width <= 0 || asked.height <= 0 || asked.width > kMaxSide || asked.height > kMaxSide) return {};
    // The corner and the border as drawn, on quarter pixels and within half the shorter side.
    Look look = asked;
    const float half = static_cast<float>(std::min(look.width, look.height)) / 2;
    look.radius = std::min(static_cast<float>(Quarters(look.radius)) / 4, half);
    look.border = std::min(static_cast<float>(Quarters(look.border)) / 4, half);
    // Beyond the corner and the border's inner edge (a pixel's margin either side), a column's pixels do not depend
    // on where it is, nor a row's in a panel of one colour; the caps' pixels do not depend on the size either.
    const int pad = Pad(look);
    const int cap = pad + static_cast<int>(std::ceil(std::max(look.radius, look.border + 0.5f))) + 2;
    const int tw = look.width + 2 * pad, th = look.height + 2 * pad;
    const int capX = m_stretch && tw > 2 * cap + 1 ? cap : 0;
    const int capY = m_stretch && th > 2 * cap + 1 && Packed(look.top) == Packed(look.bottom) ? cap : 0;
    Look keyed = look;
    if (capX) keyed.width = 0;
    if (capY) keyed.height = 0;
    Key key = KeyOf(keyed);
    ++m_clock;
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.lastUse = m_clock;
        return it->second.panel;
    }
    size_t bytes = static_cast<size_t>(capX ? 2 * capX + 1 : tw) * static_cast<size_t>(capY ? 2 * capY + 1 : th) * 4;
    // One panel may take half the budget; a bigger one is drawn as geometry and not kept.
    if (bytes > m_budget / 2) return {};
    MakeRoom(bytes);
    Panel panel{nullptr, capX, capY, {}};
    panel.texture = Make(look, capX, capY, panel.shape);
    if (!panel.texture) return {};
    m_entries.emplace(key, Entry{panel, bytes, m_clock});
    m_bytes += bytes;
    return panel;
}

int PanelCache::Slices(const Panel& panel, const SDL_FRect& dst, SDL_Rect source[9], SDL_FRect out[9]) {
    // Source and output spans of one axis: the whole, or the first cap, the stretched middle and the last cap.
    struct Span {
        int from, size;
        float at, length;
    };
    auto spans = [](int cap, float at, float length, Span out[3]) {
        if (cap == 0) {
            out[0] = {0, -1, at, length};
            return 1;
        }
        const auto c = static_cast<float>(cap);
        out[0] = {0, cap, at, c};
        out[1] = {cap, 1, at + c, length - 2 * c};
        out[2] = {cap + 1, cap, at + length - c, c};
        return 3;
    };
    Span xs[3], ys[3];
    const int nx = spans(panel.capX, dst.x, dst.w, xs), ny = spans(panel.capY, dst.y, dst.h, ys);
    int tw = 0, th = 0;
    SDL_QueryTexture(panel.texture, nullptr, nullptr, &tw, &th);
    int n = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i, ++n) {
            source[n] = {xs[i].from, ys[j].from, xs[i].size < 0 ? tw : xs[i].size, ys[j].size < 0 ? th : ys[j].size};
            out[n] = {xs[i].at, ys[j].at, xs[i].length, ys[j].length};
        }
    return n;
}

void PanelCache::Draw(SDL_Renderer* renderer, const Panel& panel, const SDL_FRect& dst) {
    SDL_Rect source[9];
    SDL_FRect out[9];
    for (int i = 0, n = Slices(panel, dst, source, out); i < n; ++i)
        SDL_RenderCopyF(renderer, panel.texture, &source[i], &out[i]);
}

void PanelCache::MakeRoom(size_t bytes) {
    while (!m_entries.empty() && m_bytes + bytes > m_budget) {
        auto oldest = std::min_element(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        SDL_DestroyTexture(oldest->second.panel.texture);
        ++m_released;
        m_bytes -= oldest->second.bytes;
        m_entries.erase(oldest);
    }
}

// The panel's rectangle spans [0, width] x [0, height] in the texture's pixels shifted by the pad;
// each pixel takes the colour and coverage at its centre, from the distance to the rounded edge.
// Inside, the border meets the body over one pixel, so its inner curve is as smooth as the outer.
// With caps, texture column k < capX is the panel's column k, column capX one of its middle ones and
// the rest its last capX columns; the same for rows.
SDL_Texture* PanelCache::Make(const Look& look, int capX, int capY, PictureShape& shape) {
    const int pad = Pad(look);
    const int fullW = look.width + 2 * pad, fullH = look.height + 2 * pad;
    const int tw = capX ? 2 * capX + 1 : fullW, th = capY ? 2 * capY + 1 : fullH;
    auto panelPixel = [](int k, int cap, int full) { return cap == 0 || k <= cap ? k : full - (2 * cap + 1 - k); };
    const float w = static_cast<float>(look.width), h = static_cast<float>(look.height);
    const float radius = look.radius, border = look.border;
    const Rgba top = Of(look.top), bottom = Of(look.bottom), edge = Of(look.edge);
    const float cx = w / 2, cy = h / 2;
    const float sx = cx - radius, sy = cy - radius;

    m_pixels.resize(static_cast<size_t>(tw) * static_cast<size_t>(th));
    for (int row = 0; row < th; ++row) {
        const int j = panelPixel(row, capY, fullH);
        const float y = static_cast<float>(j - pad) + 0.5f;
        const Rgba body = Lerp(top, bottom, std::clamp(y / h, 0.0f, 1.0f));
        const uint32_t plain = Pixel(body, 1);
        const float qy = std::fabs(y - cy) - sy;
        uint32_t* out = m_pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(tw);
        for (int column = 0; column < tw; ++column) {
            const int i = panelPixel(column, capX, fullW);
            const float x = static_cast<float>(i - pad) + 0.5f;
            const float qx = std::fabs(x - cx) - sx;
            const float d = (qx > 0 && qy > 0 ? std::hypot(qx, qy) : std::max(qx, qy)) - radius;
            const float coverage = look.feather ? std::clamp(1 - d, 0.0f, 1.0f) : (d <= 0 ? 1.0f : 0.0f);
            const float toEdge = border > 0 ? std::clamp(d + border + 0.5f, 0.0f, 1.0f) : 0.0f;
            if (coverage >= 1 && toEdge <= 0)
                out[column] = plain;
            else
                out[column] = Pixel(toEdge > 0 ? Lerp(body, edge, toEdge) : body, coverage);
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tw, th);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, m_pixels.data(), tw * 4);
    shape = PictureShape::Of(m_pixels.data(), tw * 4, tw, th, 0xff000000u);
    shape.nearest = true;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    // A big scratch is not kept for the small panels that follow.
    if (m_pixels.size() > (size_t{1} << 18)) std::vector<uint32_t>().swap(m_pixels);
    return texture;
}

}  // namespace platform::sdl
