#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/Sprite.h"

namespace host {

// Every sprite and audio clip by name, created on first request and kept for the runtime's life,
// so the pointers the tree holds never dangle.
class SpriteBank {
public:
    // Tells whether a picture exists for a name (the platform's manifest); none = all exist.
    void SetCatalog(std::function<bool(std::string_view)> has) { m_has = std::move(has); }

    const Sprite* Get(std::string_view name);
    const AudioClip* Clip(std::string_view name);

private:
    std::function<bool(std::string_view)> m_has;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> m_sprites;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> m_clips;
};

}  // namespace host
