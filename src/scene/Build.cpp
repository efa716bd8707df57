/*
 * Builds UI nodes in layers: placement helpers create or position a node, component helpers add an
 * image, text or button to it, and both return references so that calls can be nested.
 * ActionButton runs the whole chain, from child box through panel and click handling to caption.
 * Order matters in two places: Middle adjusts a position that Place has already set, and Press
 * picks up an image added earlier.
 */
#include "scene/Build.h"

#include "host/Outline.h"

namespace game::scene {

// Keeps the order of the names, with one entry per name, repeats included, so an index into the
// result matches the index in the list.
std::vector<const host::Sprite*> Art::Sprites(std::initializer_list<std::string_view> names) const {
    std::vector<const host::Sprite*> out;
    for (std::string_view name : names) out.push_back(Sprite(name));
    return out;
}

host::Node& Place(host::Node& node, Box box) {
    node.EditRect().anchorMin = {0, 1};
    node.EditRect().anchorMax = {0, 1};
    node.EditRect().pivot = {0.5f, 0.5f};
    node.EditRect().size = {box.w, box.h};
    // The box measures y downwards while node positions grow upwards, hence the minus sign. Box
    // {32, 24, 920, 100} puts the centre pivot at (492, -74).
    node.EditLocalPosition() = {box.x + box.w / 2, -(box.y + box.h / 2), 0};
    return node;
}

host::Node& Child(host::Node& parent, std::string name, Box box) {
    return Place(parent.AddChild(std::move(name)), box);
}

host::Node& Fill(host::Node& parent, std::string name, float inset) {
    host::Node& node = parent.AddChild(std::move(name));
    node.EditRect().anchorMin = {0, 0};
    node.EditRect().anchorMax = {1, 1};
    node.EditRect().pivot = {0.5f, 0.5f};
    // With stretched anchors the size is a difference from the parent's, so an inset of 16 gives
    // -32, 16 off each side.
    node.EditRect().size = {-2 * inset, -2 * inset};
    return node;
}

host::Node& Middle(host::Node& node, float parentHeight) {
    node.EditRect().anchorMin.y = node.EditRect().anchorMax.y = 0.5f;
    // Moving the anchor from the top to the middle lowers the origin by half the parent's height,
    // and this adds it back. In a 1536 parent, y -923 becomes -155. A second call would shift the
    // node again.
    node.EditLocalPosition().y += parentHeight / 2;
    return node;
}

host::Image& Panel(host::Node& node, host::Color color, float radius, float border, host::Color borderColor) {
    auto& image = node.Add<host::Image>();
    image.color = color;
    image.cornerRadius = radius;
    image.borderWidth = border;
    image.borderColor = borderColor;
    return image;
}

host::Image& Picture(host::Node& node, const host::Sprite* sprite, bool preserveAspect) {
    auto& image = node.Add<host::Image>();
    image.sprite = sprite;
    image.preserveAspect = preserveAspect;
    return image;
}

host::Text& Label(host::Node& node, std::string text, Style style, host::Align align, host::Color color) {
    auto& label = node.Add<host::Text>();
    label.text = std::move(text);
    label.alignment = align;
    label.color = color;
    bool outlined = false;
    switch (style) {
    case Style::Heading:
        label.bestFitMax = 72;
        outlined = true;
        break;
    case Style::Body:
        label.bestFitMax = 40;
        break;
    case Style::Counter:
        label.bestFitMax = 48;
        outlined = true;
        break;
    case Style::Button:
        label.bestFitMax = 52;
        break;
    case Style::Small:
        label.bestFitMax = 32;
        break;
    }
    label.fontSize = label.bestFitMax;
    if (outlined) {
        auto& outline = node.Add<host::Outline>();
        outline.color = palette::kInk;
        outline.distance = style == Style::Heading ? 6 : 4;
    }
    return label;
}

host::Button& Press(host::Node& node, std::vector<host::BoundHandler> handlers) {
    auto& button = node.Add<host::Button>();
    button.onClick = std::move(handlers);
    // Looked up once, here, so the image must be added before this call.
    button.targetGraphic = node.Get<host::Image>();
    return button;
}

CaptionButton ActionButton(host::Node& parent, std::string name, Box box, std::string caption,
                           std::vector<host::BoundHandler> handlers, bool secondary) {
    host::Node& node = Child(parent, std::move(name), box);
    host::Image& image =
        Panel(node, secondary ? palette::kSecondary : palette::kPrimary, box.h * 0.3f, 6, palette::kInk);
    host::Button& button = Press(node, std::move(handlers));
    host::Node& text = Fill(node, "Caption", 16);
    host::Text& label = Label(text, std::move(caption), Style::Button, host::Align::Center,
                              secondary ? palette::kInk : palette::kPrimaryText);
    return {&node, &button, &label, &image};
}

}  // namespace game::scene
