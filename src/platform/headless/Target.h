#pragma once

#include <string>

#include "host/Reflection.h"

namespace host {
class Behaviour;
class Node;
}  // namespace host

namespace platform::headless {

// What a selector names: a node, a component (controllers included), a sprite, a clip, a scalar
// field, or a list field. Scalars and lists point into their controller, so a target is only
// good until the tree changes; the driver resolves selectors afresh on every line.
class Target {
public:
    Target(host::FieldView view, std::string selector) : m_view(std::move(view)), m_selector(std::move(selector)) {}
    static Target OfNode(host::Node* node, std::string selector);
    static Target OfComponent(host::Component* component, std::string selector);

    const host::FieldView& View() const { return m_view; }
    host::FieldView::Kind Kind() const { return m_view.kind; }
    const std::string& Selector() const { return m_selector; }

    bool IsScalar() const;
    // A reference field holding nothing.
    bool IsNull() const;

    // The node a reference means: the node itself, or the node a component sits on; throws for
    // scalars, sprites, clips, lists and null references.
    host::Node& NodeOf() const;
    host::Component* Component() const {
        return m_view.kind == host::FieldView::Kind::Component ? m_view.component : nullptr;
    }
    host::Behaviour* Controller() const;

    // One line: an int in decimal, a float in its shortest round-trip form, a bool as 1/0, a
    // string as it is, a node as its path, a component as "Type /path", a sprite or clip as its
    // name, a list as its length, a null reference as "null". Newlines are not escaped here.
    std::string Print() const;

private:
    host::FieldView m_view;
    std::string m_selector;
};

}  // namespace platform::headless
