/*
 * Wraps one reflected value with the selector text that named it, and answers questions about it
 * by switching on the view's kind. The two factories set the kind and the one pointer that goes
 * with it, so the kind has to be checked before a pointer is read. NodeOf and Print ask IsNull
 * first and can then follow a reference pointer without testing it again.
 */
#include "platform/headless/Target.h"

#include "host/Behaviour.h"
#include "host/Node.h"
#include "host/NumberFormat.h"
#include "platform/headless/DriverError.h"

namespace platform::headless {

using Kind = host::FieldView::Kind;

namespace {

// An empty path is written as "/", so a printed node is never a blank answer.
std::string PathOf(const host::Node& node) {
    std::string path = node.Path();
    return path.empty() ? "/" : path;
}

}  // namespace

Target Target::OfNode(host::Node* node, std::string selector) {
    host::FieldView view;
    view.kind = Kind::Node;
    view.node = node;
    return Target(std::move(view), std::move(selector));
}

Target Target::OfComponent(host::Component* component, std::string selector) {
    host::FieldView view;
    view.kind = Kind::Component;
    view.component = component;
    return Target(std::move(view), std::move(selector));
}

bool Target::IsScalar() const {
    switch (m_view.kind) {
    case Kind::Int:
    case Kind::Float:
    case Kind::Bool:
    case Kind::String:
        return true;
    default:
        return false;
    }
}

bool Target::IsNull() const {
    switch (m_view.kind) {
    case Kind::Node:
        return m_view.node == nullptr;
    case Kind::Component:
        return m_view.component == nullptr;
    case Kind::Sprite:
        return m_view.sprite == nullptr;
    case Kind::Clip:
        return m_view.clip == nullptr;
    // Scalars and lists are never null here. Print dereferences a scalar's pointer straight after
    // this test, so a scalar view must carry a valid one.
    default:
        return false;
    }
}

host::Node& Target::NodeOf() const {
    if (IsNull()) throw DriverError(m_selector + " is null");
    if (m_view.kind == Kind::Node) return *m_view.node;
    // A component that sits on no node fails this test and ends at the throw below.
    if (m_view.kind == Kind::Component && m_view.component->node()) return *m_view.component->node();
    throw DriverError(m_selector + " is not a node or a component");
}

// Component() gives null for every other kind, and dynamic_cast passes null through, so no kind
// check is needed.
host::Behaviour* Target::Controller() const { return dynamic_cast<host::Behaviour*>(Component()); }

std::string Target::Print() const {
    if (IsNull()) return "null";
    switch (m_view.kind) {
    case Kind::Int:
        return std::to_string(*m_view.i);
    case Kind::Float:
        return host::FormatShortest(*m_view.f);
    case Kind::Bool:
        return *m_view.b ? "1" : "0";
    case Kind::String:
        return *m_view.s;
    case Kind::Node:
        return PathOf(*m_view.node);
    case Kind::Component: {
        std::string type(m_view.component->TypeName());
        return m_view.component->node() ? type + " " + PathOf(*m_view.component->node()) : type;
    }
    case Kind::Sprite:
        return m_view.sprite->name;
    case Kind::Clip:
        return m_view.clip->name;
    case Kind::List:
        // The length is asked for at print time; a view without a size function prints 0.
        return std::to_string(m_view.size ? m_view.size() : 0);
    }
    return {};
}

}  // namespace platform::headless
