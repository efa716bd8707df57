/*
 * Maintains a tree of named nodes and the answers derived from it. Whether a node is shown and
 * which runtime it belongs to are cached per node and stamped with two counters shared by all
 * nodes; changing the tree moves the counters, so a stale answer is found again at the next query.
 * Changes of placement leave dirty flags up the parent chain for the layout pass. Nodes and
 * components join a live tree through Adopt and Attach, which assert that no walk is running and
 * then tell the runtime.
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

// The parent is asked through its own cached getter, so a sibling queried later in the same epoch
// stops one step up. A node that is itself hidden answers without asking.
bool Node::FindActiveInHierarchy() const {
    m_activeCached = m_active && (!m_parent || m_parent->activeInHierarchy());
    m_activeEpoch = s_activeEpoch;
    return m_activeCached;
}

void Node::SetActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    ++s_activeEpoch;
    // Not laid out while hidden: placed afresh when shown.
    if (active) MarkLayout();
}

// The climb stops at the first ancestor already flagged, which works only while everything above a
// flagged node is flagged too. Whoever clears m_subtreeDirty has to keep that, or a change further
// down never reaches the root.
void Node::MarkLayout() {
    m_layoutDirty = true;
    for (Node* n = m_parent; n && !n->m_subtreeDirty; n = n->m_parent) n->m_subtreeDirty = true;
}

void Node::SetLocalPosition(Vec3 position) {
    if (position.x == m_localPosition.x && position.y == m_localPosition.y && position.z == m_localPosition.z) return;
    m_localPosition = position;
    MarkLayout();
}

void Node::SetScale(Vec2 scale) {
    if (scale.x == m_scale.x && scale.y == m_scale.y) return;
    m_scale = scale;
    MarkLayout();
}

void Node::SetRect(const RectTransform& rect) {
    auto same = [](Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; };
    // A field added to RectTransform has to join this comparison, or a change to it alone is
    // dropped.
    if (same(rect.anchorMin, m_rect.anchorMin) && same(rect.anchorMax, m_rect.anchorMax) &&
        same(rect.pivot, m_rect.pivot) && same(rect.size, m_rect.size))
        return;
    m_rect = rect;
    MarkLayout();
}

void Node::SetSize(Vec2 size) {
    RectTransform rect = m_rect;
    rect.size = size;
    SetRect(rect);
}

Node& Node::AddChild(std::string name) { return Adopt(std::make_unique<Node>(std::move(name))); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
    AssertNotWalked();
    child->m_parent = this;
    m_children.push_back(std::move(child));
    ++s_activeEpoch;
    // A subtree built off the tree has cached that it has no runtime, because Attach asks for it;
    // without this step it would keep that answer.
    ++s_treeEpoch;
    // Climbs through m_parent, so it has to follow the link set above.
    m_children.back()->MarkLayout();
    TreeChanged();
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

// Empty steps are skipped, so "/A//B" finds the same node as "A/B" and an empty path gives this
// node. Each step takes the first child of that name and never backtracks: with two children "A"
// of which only the second holds "B", "A/B" is not found.
Node* Node::Find(std::string_view path) const {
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
        if (Runtime* runtime = GetRuntime()) walk.emplace(*runtime);
        copy = Copy();
    }
    return parent.Adopt(std::move(copy));
}

// The new nodes have no runtime yet, so Attach passes its assertion even while the template's tree
// is being walked. A component whose Clone gives null is left out.
std::unique_ptr<Node> Node::Copy() const {
    auto copy = std::make_unique<Node>(m_name);
    copy->m_active = m_active;
    copy->m_localPosition = m_localPosition;
    copy->rotation = rotation;
    copy->m_scale = m_scale;
    copy->m_rect = m_rect;
    for (auto& component : m_components)
        if (auto clone = component->Clone()) copy->Attach(std::move(clone));
    for (auto& child : m_children) {
        std::unique_ptr<Node> sub = child->Copy();
        sub->m_parent = copy.get();
        copy->m_children.push_back(std::move(sub));
    }
    return copy;
}

// A parent's answer wins over m_runtime, so a runtime set on a node counts only while that node is
// a root.
Runtime* Node::FindRuntime() const {
    m_runtimeCached = m_parent ? m_parent->GetRuntime() : m_runtime;
    m_runtimeEpoch = s_treeEpoch;
    return m_runtimeCached;
}

void Node::SetRuntime(Runtime* runtime) {
    m_runtime = runtime;
    ++s_treeEpoch;
}

// The root's own name is left out: "B" under "A" under the root gives "/A/B", which Find on the
// root accepts.
std::string Node::Path() const {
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

// Hands ownership to the caller, or returns null when `child` is not a direct child. The notice
// goes out from this node, since the detached one no longer reaches the runtime.
std::unique_ptr<Node> Node::Detach(Node& child) {
    AssertNotWalked();
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](auto& c) { return c.get() == &child; });
    if (it == m_children.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    m_children.erase(it);
    owned->m_parent = nullptr;
    ++s_activeEpoch;
    ++s_treeEpoch;
    TreeChanged();
    return owned;
}

}  // namespace host
