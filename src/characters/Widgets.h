#pragma once

#include <string>
#include <string_view>

#include "host/Image.h"
#include "host/Node.h"
#include "host/Slider.h"
#include "host/SpriteBank.h"
#include "host/Text.h"

// Null-safe writes into the screen tree for the character controllers: the tree may leave a field
// unset, and a missing label or image must cost nothing but its own drawing.
namespace game::widgets {

inline void Show(host::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

inline void Write(host::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

inline void Tint(host::Text* label, host::Color color) {
    if (label) label->color = color;
}

inline void Tint(host::Image* image, host::Color color) {
    if (image) image->color = color;
}

inline void Paint(host::Image* image, host::SpriteBank& bank, std::string_view sprite) {
    if (image) image->sprite = bank.Get(sprite);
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

}  // namespace game::widgets
