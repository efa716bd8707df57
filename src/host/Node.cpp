/*
 * Builds, searches, copies and takes apart the node tree. Children are owned through unique_ptr
 * and point back to their parent, and the runtime is found by climbing to the root. Changes to a
 * tree go through Adopt, Attach and Detach, which assert that the runtime is not walking it and
 * then mark it changed.
 */
#include "host/Node.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "host/Runtime.h"

namespace host {

Runtime* Component::runtime() const { return m_node ? m_node->GetRuntime() : nullptr; }

Node::Node(std::string name) : m_name(std::move(name)) {}
Node::~Node() = default;

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_active) return false;
    return true;
}

Node& Node::AddChild(std::string name) { return Adopt(std::make_unique<Node>(std::move(name))); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
    AssertNotWalked();
    child->m_parent = this;
    m_children.push_back(std::move(child));
    TreeChanged();
    // The reference outlives later growth of m_children, because the vector moves the owning
    // pointers and not the nodes.
    return *m_children.back();
}

void Node::AssertNotWalked() const {
    [[maybe_unused]] Runtime* runtime = GetRuntime();
    assert(!(runtime && runtime->Walking()) && "the tree changed while it was walked");
}

int Node::SiblingIndex() const {
    if (!m_parent) return 0;
    auto& siblings = m_parent->m_children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

Node* Node::Find(std::string_view path) const {
    // Empty steps are skipped, so "A//B" equals "A/B" and an empty path returns this node.
    const Node* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) continue;
        const Node* next = nullptr;
        for (auto& child : current->m_children)
            if (child->m_name == step) {
                next = child.get();
                break;
            }
        // The first child of that name is final: with two siblings "A" of which only the second
        // holds "B", "A/B" gives nullptr.
        current = next;
    }
    return const_cast<Node*>(current);
}

Node* Node::FindDeep(std::string_view name) {
    if (m_name == name) return this;
    for (auto& child : m_children)
        if (Node* found = child->FindDeep(name)) return found;
    return nullptr;
}

Node& Node::CopyUnder(Node& parent) const {
    std::unique_ptr<Node> copy;
    {
        // The copy is made off the tree while the template is walked, then joins it in one step,
        // so copying a node under itself or under its own subtree is safe too.
        std::optional<Runtime::Walk> walk;
        // The walk has to end with this block, since Adopt below asserts that no walk is running.
        // A tree without a runtime needs none.
        if (Runtime* runtime = GetRuntime()) walk.emplace(*runtime);
        copy = Copy();
    }
    return parent.Adopt(std::move(copy));
}

std::unique_ptr<Node> Node::Copy() const {
    auto copy = std::make_unique<Node>(m_name);
    copy->m_active = m_active;
    copy->localPosition = localPosition;
    copy->rotation = rotation;
    copy->scale = scale;
    copy->rect = rect;
    // Attach may be used during the walk because the copy has no parent or runtime yet, so its
    // check finds nothing to object to. Components whose Clone returns null are left out.
    for (auto& component : m_components)
        if (auto clone = component->Clone()) copy->Attach(std::move(clone));
    for (auto& child : m_children) {
        std::unique_ptr<Node> sub = child->Copy();
        sub->m_parent = copy.get();
        copy->m_children.push_back(std::move(sub));
    }
    return copy;
}

Runtime* Node::GetRuntime() const {
    const Node* n = this;
    while (n->m_parent) n = n->m_parent;
    // Only the root's m_runtime counts; one set on a node further down is ignored.
    return n->m_runtime;
}

std::string Node::Path() const {
    // The root contributes an empty string, so its child "A" with a child "B" gives "/A/B".
    if (!m_parent) return "";
    std::string parentPath = m_parent->Path();
    return parentPath + "/" + m_name;
}

void Node::Attach(std::unique_ptr<Component> component) {
    AssertNotWalked();
    component->m_node = this;
    m_components.push_back(std::move(component));
    TreeChanged();
}

void Node::TreeChanged() {
    if (Runtime* runtime = GetRuntime()) runtime->MarkTreeChanged();
}

std::unique_ptr<Node> Node::Detach(Node& child) {
    AssertNotWalked();
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](auto& c) { return c.get() == &child; });
    // Only direct children are found; a deeper node gives nullptr and changes nothing.
    if (it == m_children.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    m_children.erase(it);
    // Without a parent the subtree is a root of its own, and the caller now owns it.
    owned->m_parent = nullptr;
    TreeChanged();
    return owned;
}

}  // namespace host
