/*
 * Looks each name up first and allocates only on a miss, so repeated requests share one object.
 */
#include "host/SpriteBank.h"

namespace host {

const Sprite* SpriteBank::Get(std::string_view name) {
    auto it = m_sprites.find(name);
    if (it != m_sprites.end()) return it->second.get();
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::string(name);
    // Decided once: a catalog set later leaves sprites already made unchanged.
    sprite->missing = m_has && !m_has(name);
    return m_sprites.emplace(sprite->name, std::move(sprite)).first->second.get();
}

const AudioClip* SpriteBank::Clip(std::string_view name) {
    auto it = m_clips.find(name);
    if (it != m_clips.end()) return it->second.get();
    auto clip = std::make_unique<AudioClip>(AudioClip{std::string(name)});
    // The key is copied from the clip's own name; the heap object itself never moves.
    return m_clips.emplace(clip->name, std::move(clip)).first->second.get();
}

}  // namespace host
