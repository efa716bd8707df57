#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Widgets.h"
#include "host/AudioSource.h"
#include "host/Image.h"
#include "host/Node.h"
#include "host/NumberFormat.h"
#include "host/Sprite.h"
#include "host/Text.h"

// Null-tolerant one-liners the box and reward controllers share: every reference comes from the
// screen tree, and a missing one must make a step do nothing rather than crash.
namespace game::detail {

using widgets::SetSprite;
using widgets::SetText;
using widgets::Show;
using widgets::SpriteName;

inline void PlayOnce(host::AudioSource* audio, const host::AudioClip* clip) {
    if (audio && clip) audio->PlayOneShot(clip);
}

template <class T>
T At(const std::vector<T>& list, size_t index) {
    return index < list.size() ? list[index] : T{};
}

// A float that names a tier 1..7 as the tree and the controllers hold it; 0 for anything else.
inline int WholeTier(float value) {
    return value >= 1 && value <= 7 && value == static_cast<float>(static_cast<int>(value)) ? static_cast<int>(value)
                                                                                            : 0;
}

// A float that holds a whole number, as an int; 0 for a fraction or a value out of int range.
inline int Whole(float value) {
    return value > -1e9f && value < 1e9f && value == static_cast<float>(static_cast<int>(value))
               ? static_cast<int>(value)
               : 0;
}

// The sprite of an empty result slot.
inline constexpr std::string_view kEmptySlot = "StarLvl";

}  // namespace game::detail
