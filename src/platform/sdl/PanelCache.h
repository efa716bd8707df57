#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/sdl/PictureShape.h"

namespace platform::sdl {

// Rounded, bordered and gradient panels rasterised once into textures, so a still screen costs a
// copy per panel instead of a few hundred triangles that the software renderer fills slowly. One
// texture per look: the panel's size, corner radius and border in output pixels, its soft edge and
// its colours. A panel's overall alpha is not part of its look (it is applied when the texture is
// drawn), so a panel fading in or disabled reuses the texture it had.
//
// A panel's middle columns are all alike, and so are its middle rows when it has one colour: the texture keeps its
// corners and edges and one middle column (row), which a copy stretches, so a wide panel costs its corners' pixels
// and looks that differ only in the stretched size share a texture.
//
// The cache holds at most its budget of pixels (kBudgetBytes unless told); when a new look would go beyond, the looks
// used longest ago go first. A hit allocates nothing. Textures belong to the renderer they were made with: the cache
// must go before it, and be cleared when the device loses its textures.
class PanelCache {
public:
    // A screen's looks at a phone-sized window take a few MiB; the rest held looks of screens left long ago.
    static constexpr size_t kBudgetBytes = size_t{8} << 20;

    struct Look {
        int width = 0, height = 0;          // the panel's rectangle in output pixels
        float radius = 0, border = 0;       // output pixels
        bool feather = false;               // one output pixel fading out beyond the rectangle
        SDL_Color top{}, bottom{}, edge{};  // body at the top and bottom, and the border
    };

    // SDL's software renderer rounds a stretched copy's blending otherwise than a plain one, so by default
    // it keeps whole panels (its pictures are the ones compared with earlier builds'); `stretch` says otherwise.
    enum class Stretch { UnlessSoftware, Always, Never };
    explicit PanelCache(SDL_Renderer* renderer, size_t budgetBytes = kBudgetBytes,
                        Stretch stretch = Stretch::UnlessSoftware);
    ~PanelCache();
    PanelCache(const PanelCache&) = delete;
    PanelCache& operator=(const PanelCache&) = delete;

    // The panel's texture covers its rectangle grown by Pad(look) pixels on every side. With capX > 0 it holds only
    // the capX columns at each side and, between them, one column to stretch over the rest; capY the same for rows.
    struct Panel {
        SDL_Texture* texture = nullptr;
        int capX = 0, capY = 0;
        PictureShape shape;  // of the texture
    };
    // Null texture when it cannot be made or would not fit the budget, for the caller to draw the panel another way.
    Panel Get(const Look& look);
    static int Pad(const Look& look) { return look.feather ? 1 : 0; }
    // Copies the panel's texture over the output rectangle `dst` (the panel's, grown by its pad), its middle
    // stretched.
    static void Draw(SDL_Renderer* renderer, const Panel& panel, const SDL_FRect& dst);
    // The same as pieces to copy: the source and output rectangles of each; how many.
    static int Slices(const Panel& panel, const SDL_FRect& dst, SDL_Rect source[9], SDL_FRect out[9]);

    void Clear();
    size_t Size() const { return m_entries.size(); }
    size_t Bytes() const { return m_bytes; }
    // How many textures it has let go of so far: one handed out earlier may be gone when this moved.
    uint64_t Released() const { return m_released; }

private:
    struct Key {
        uint64_t shape = 0;  // width, height, radius and border in quarter pixels, feather
        uint64_t body = 0;   // top and bottom colours
        uint32_t edge = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Panel panel;
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };

    static Key KeyOf(const Look& look);
    SDL_Texture* Make(const Look& look, int capX, int capY, PictureShape& shape);
    void MakeRoom(size_t bytes);

    SDL_Renderer* m_renderer;
    size_t m_budget;
    bool m_stretch;
    std::unordered_map<Key, Entry, KeyHash> m_entries;
    std::vector<uint32_t> m_pixels;  // the scratch a look is rasterised into
    size_t m_bytes = 0;
    uint64_t m_released = 0;
    uint64_t m_clock = 0;
};

}  // namespace platform::sdl
