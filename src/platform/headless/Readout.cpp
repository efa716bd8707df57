/*
 * Answers the driver's queries by finding the element a target means and printing or returning one
 * of its properties. Most queries look at the target component first and then at its node. Those
 * about buttons and input boxes may go on to the node's subtree, where exactly one match is
 * required. A lookup that fails ends in a DriverError carrying the path, so the script's author
 * sees where the search took place.
 */
#include "platform/headless/Readout.h"

#include <vector>

#include "host/Button.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/Node.h"
#include "host/NumberFormat.h"
#include "host/Outline.h"
#include "host/Slider.h"
#include "host/Text.h"
#include "platform/headless/DriverError.h"

namespace platform::headless::inspect {

using Kind = host::FieldView::Kind;

namespace {

std::string PathText(const host::Node& node) {
    std::string path = node.Path();
    return path.empty() ? "/" : path;
}

// The element of type T the target names: the target component itself, else the one on its node.
template <class T>
T* On(const Target& target) {
    // A target without a component, or with one of another type, fails the cast and falls through
    // to the node.
    if (auto* own = dynamic_cast<T*>(target.Component())) return own;
    return target.NodeOf().Get<T>();
}

// Goes depth first, the node itself before its children, and doesn't look at whether a node is
// active.
template <class T>
void Collect(host::Node& node, std::vector<T*>& out) {
    for (auto& component : node.Components())
        if (auto* t = dynamic_cast<T*>(component.get())) out.push_back(t);
    for (auto& child : node.Children()) Collect(*child, out);
}

// An element on the target or its node wins even when there are more below it; the subtree is
// searched only without one. There, two buttons are an error that gives the count, since picking
// the first would make the result depend on the order of the tree.
template <class T>
T& OnOrOnlyBelow(const Target& target, const char* what) {
    if (T* t = On<T>(target)) return *t;
    host::Node& node = target.NodeOf();
    std::vector<T*> found;
    Collect(node, found);
    if (found.size() == 1) return *found.front();
    if (found.empty()) throw DriverError(std::string("no ") + what + " on or under " + PathText(node));
    throw DriverError(std::to_string(found.size()) + " " + what + "s under " + PathText(node) + "; name one");
}

std::string Missing(const char* what, const Target& target) {
    return std::string("no ") + what + " on " + PathText(target.NodeOf()) + " (" + target.Selector() + ")";
}

std::string Rgba(const host::Color& c) {
    return host::FormatShortest(c.r) + "," + host::FormatShortest(c.g) + "," + host::FormatShortest(c.b) + "," +
           host::FormatShortest(c.a);
}

}  // namespace

bool Shown(const Target& target) { return target.NodeOf().activeInHierarchy(); }

bool Active(const Target& target) { return target.NodeOf().activeSelf(); }

// Sprites and clips are assets that sit on no node, so they print themselves; a null one has no
// name and throws, while SpriteName answers "none" for a null sprite.
std::string Name(const Target& target) {
    if (target.Kind() == Kind::Sprite || target.Kind() == Kind::Clip) {
        if (target.IsNull()) throw DriverError(target.Selector() + " is null");
        return target.Print();
    }
    return target.NodeOf().Name();
}

std::string Text(const Target& target) {
    if (auto* label = On<host::Text>(target)) return label->text;
    if (auto* field = On<host::InputField>(target)) return field->text;
    throw DriverError(Missing("Text", target));
}

std::string SpriteName(const Target& target) {
    if (target.Kind() == Kind::Sprite) return target.IsNull() ? "none" : target.Print();
    if (auto* image = On<host::Image>(target)) return image->sprite ? image->sprite->name : "none";
    throw DriverError(Missing("Image", target));
}

// A slider or button named directly answers for itself. Otherwise the node decides: its slider
// counts only if it has no button, and with neither, ButtonOf searches the subtree.
bool Interactable(const Target& target) {
    if (auto* slider = dynamic_cast<host::Slider*>(target.Component())) return slider->interactable;
    if (auto* button = dynamic_cast<host::Button*>(target.Component())) return button->interactable;
    host::Node& node = target.NodeOf();
    if (!node.Get<host::Button>())
        if (auto* slider = node.Get<host::Slider>()) return slider->interactable;
    return ButtonOf(target).interactable;
}

// A component answers with its own flag whatever its type; only a plain node is taken to mean its
// button.
bool Enabled(const Target& target) {
    if (host::Component* component = target.Component()) return component->enabled;
    return ButtonOf(target).enabled;
}

std::string SliderValue(const Target& target) {
    auto* slider = On<host::Slider>(target);
    if (!slider) throw DriverError(Missing("Slider", target));
    return host::FormatShortest(slider->value) + "/" + host::FormatShortest(slider->maxValue);
}

// An outline's colour is read only when the outline itself is the target. On a node the image
// comes before the text, so a node with both gives the image's colour; to get the other, the
// script must name the text component.
std::string ColorOf(const Target& target) {
    host::Component* component = target.Component();
    if (auto* outline = dynamic_cast<host::Outline*>(component)) return Rgba(outline->color);
    if (auto* image = dynamic_cast<host::Image*>(component)) return Rgba(image->color);
    if (auto* label = dynamic_cast<host::Text*>(component)) return Rgba(label->color);
    host::Node& node = target.NodeOf();
    if (auto* image = node.Get<host::Image>()) return Rgba(image->color);
    if (auto* label = node.Get<host::Text>()) return Rgba(label->color);
    throw DriverError(Missing("Image or Text", target));
}

host::Button& ButtonOf(const Target& target) { return OnOrOnlyBelow<host::Button>(target, "button"); }

host::InputField& InputOf(const Target& target) { return OnOrOnlyBelow<host::InputField>(target, "input field"); }

}  // namespace platform::headless::inspect
