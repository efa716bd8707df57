/*
 * Caches one browser-drawn texture per sprite name and redraws it larger when the screen needs it.
 * Get and Aspect both go through Load, which makes the entry at base size, remembers a failed name
 * for good, or flags a picture still decoding. The entries own their textures, freed on
 * replacement or with the cache.
 */
#include "platform/web/WebSprites.h"

#include <algorithm>

#include "host/Log.h"
#include "platform/web/Browser.h"

namespace platform::web {

WebSprites::~WebSprites() {
    for (auto& [name, entry] : m_entries) fray_gl_free(entry.texture);
}

bool WebSprites::Has(std::string_view name) const { return fray_sprite_known(std::string(name).c_str()) != 0; }

int WebSprites::Placeholder() {
    if (!m_placeholder) m_placeholder = fray_sprite_placeholder();
    return m_placeholder;
}

// Null has two meanings, which Get tells apart through m_failed: a name in it has failed for good,
// any other is pending and may load on a later call.
WebSprites::Entry* WebSprites::Load(std::string_view name) {
    if (auto it = m_entries.find(name); it != m_entries.end()) return &it->second;
    if (m_failed.contains(name)) return nullptr;
    std::string key(name);
    Entry entry;
    int sized = fray_sprite_size(key.c_str(), &entry.baseWidth, &entry.baseHeight);
    if (sized > 0) entry.texture = fray_sprite_raster(key.c_str(), entry.baseWidth, entry.baseHeight);
    if (sized < 0 || entry.texture < 0) {
        m_waiting = true;  // still decoding: drawn once it is there
        return nullptr;
    }
    if (sized == 0 || entry.texture == 0) {
        if (m_log)
            m_log->Write("sprite '" + key + "': " + (Has(name) ? "cannot be drawn" : "not in the manifest") +
                         "; drawing a placeholder");
        m_failed.insert(key);
        return nullptr;
    }
    entry.factor = 1;
    return &m_entries.emplace(std::move(key), entry).first->second;
}

int WebSprites::Get(std::string_view name, int wantWidth, int wantHeight) {
    Entry* entry = Load(name);
    if (!entry) return m_failed.contains(name) ? Placeholder() : 0;
    // A texture may be stretched up to 1.25 times: a base 100 wide serves 125, but 300 needs
    // factor 4, since 2 reaches only 250.
    auto enough = [&](int f) {
        return static_cast<float>(f * entry->baseWidth) * 1.25f >= static_cast<float>(wantWidth) &&
               static_cast<float>(f * entry->baseHeight) * 1.25f >= static_cast<float>(wantHeight);
    };
    // A longest side of 300 gives limit 6, so doubling stops at factor 4; a base over
    // kMaxRasterSide stays at 1.
    int limit = std::max(1, kMaxRasterSide / std::max(entry->baseWidth, entry->baseHeight));
    int factor = entry->factor;
    while (!enough(factor) && factor * 2 <= limit) factor *= 2;
    if (factor != entry->factor) {
        std::string key(name);
        const int texture = fray_sprite_raster(key.c_str(), entry->baseWidth * factor, entry->baseHeight * factor);
        // The old texture goes only once its replacement exists, so a failed or postponed redraw
        // still leaves one to show.
        if (texture > 0) {
            fray_gl_free(entry->texture);
            entry->texture = texture;
        }
        // A picture that cannot be drawn larger is not tried again; one put off (-1) is, later.
        if (texture >= 0) entry->factor = factor;
    }
    return entry->texture;
}

float WebSprites::Aspect(std::string_view name) {
    Entry* entry = Load(name);
    if (!entry || entry->baseHeight <= 0) return 1;
    return static_cast<float>(entry->baseWidth) / static_cast<float>(entry->baseHeight);
}

}  // namespace platform::web
