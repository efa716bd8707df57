#pragma once

#include <memory>
#include <string_view>

namespace host {

class Node;
class Runtime;

// Something attached to a node: an interface element, an animation, a controller. The node owns
// it; it lives exactly as long as its node.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = delete;

    Node* node() const { return m_node; }
    Runtime* runtime() const;
    virtual std::string_view TypeName() const = 0;

    // A copy for a node copied from a template. Controllers are not copied: their references point
    // into the original tree, which a copy would silently share.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // The component's own switch (a disabled button ignores taps even while shown).
    bool enabled = true;

    // Components that settle after the frame steps (animations advance, bars take their value,
    // scroll views glide) say so once; the runtime then calls Settle every frame, shown or not.
    virtual bool Settles() const { return false; }
    virtual void Settle(float /*dt*/, bool /*shown*/) {}
    // Whether a Settle while hidden can still do something. One that, hidden, only notes that it
    // is hidden (which its first hidden call did) is left out while nothing is shown or hidden.
    virtual bool SettlesWhileHidden() const { return true; }

private:
    friend class Node;
    Node* m_node = nullptr;
};

}  // namespace host
