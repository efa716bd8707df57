#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "host/Image.h"
#include "host/Node.h"
#include "host/Slider.h"
#include "host/Sprite.h"
#include "host/SpriteBank.h"
#include "host/Text.h"

// Null-safe writes into the screen tree, for every controller: a reference the tree leaves unset
// (see tests/scene/ReferencesTest.cpp for the few that may be) makes the write do nothing, never crash.
namespace game::widgets {

inline void Show(host::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Assigns only a text that differs, so a label rewritten every frame with the same words
// allocates nothing.
inline void SetText(host::Text* label, std::string_view text) {
    if (label && label->text != text) label->text.assign(text);
}

// The label's text made of the parts one after another; composed only when it differs, so a label
// rewritten every frame with the same words allocates nothing.
inline void SetJoined(host::Text* label, std::initializer_list<std::string_view> parts) {
    if (!label) return;
    std::string_view rest = label->text;
    bool same = true;
    for (std::string_view part : parts) {
        if (rest.substr(0, part.size()) != part) {
            same = false;
            break;
        }
        rest.remove_prefix(part.size());
    }
    if (same && rest.empty()) return;
    label->text.clear();
    for (std::string_view part : parts) label->text.append(part);
}

inline void Tint(host::Text* label, host::Color color) {
    if (label) label->color = color;
}

inline void Tint(host::Image* image, host::Color color) {
    if (image) image->color = color;
}

inline void SetSprite(host::Image* image, const host::Sprite* sprite) {
    if (image) image->sprite = sprite;
}

// The sprite of that name from the bank. The bank keeps one sprite per name, so an image that
// already shows it is left as it is, without a lookup.
inline void Paint(host::Image* image, host::SpriteBank& bank, std::string_view sprite) {
    if (image && !(image->sprite && image->sprite->name == sprite)) image->sprite = bank.Get(sprite);
}

inline void Fill(host::Slider* bar, float value, float maxValue) {
    if (!bar) return;
    bar->value = value;
    bar->maxValue = maxValue;
}

// The name of the sprite an image shows: the roster key a portrait stands for, or "" for none.
inline std::string_view SpriteName(const host::Image* image) {
    return image && image->sprite ? std::string_view(image->sprite->name) : std::string_view();
}

inline std::string_view SpriteName(const host::Sprite* sprite) {
    return sprite ? std::string_view(sprite->name) : std::string_view();
}

}  // namespace game::widgets
