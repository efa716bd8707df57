#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/Component.h"
#include "host/Math.h"

namespace host {

class Runtime;

// Where a node sits in its parent: anchors and pivot in 0..1 of the parent's rectangle with y up
// (0 is the bottom edge), the size added to the anchored box, and the local position of the pivot
// from the anchor point, in canvas pixels with y up.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{0, 0};
};

// A node of the screen tree. The tree owns its nodes and their components; everything else holds
// plain pointers that stay valid for the tree's life. Nodes are only removed between frames
// (Runtime::Remove), so a pointer taken during a frame is good until the frame ends. Adding a child
// or a component while the runtime walks the tree's lists is a fault (see Runtime).
class Node {
public:
    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    void SetActive(bool active);
    bool activeSelf() const { return m_active; }
    // Moves whenever a node anywhere is shown, hidden, added or removed.
    static uint64_t ActiveEpoch() { return s_activeEpoch; }
    // Cached until some node anywhere is shown, hidden, added or removed.
    bool activeInHierarchy() const { return m_activeEpoch == s_activeEpoch ? m_activeCached : FindActiveInHierarchy(); }

    Node* Parent() const { return m_parent; }
    Node& AddChild(std::string name);
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_children; }
    int SiblingIndex() const;

    // "A/B/C" below this node; nullptr when any step is missing.
    Node* Find(std::string_view path) const;
    // The first node of that name in this subtree, depth first (this node included).
    Node* FindDeep(std::string_view name);

    // A copy of this subtree under `parent`, components cloned where they can be. The copy is
    // appended last among the parent's children.
    Node& CopyUnder(Node& parent) const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetInSubtree() const {
        if (auto* t = Get<T>()) return t;
        for (auto& child : m_children)
            if (auto* t = child->GetInSubtree<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // The runtime this tree belongs to; set on the root, found through the parents.
    Runtime* GetRuntime() const { return m_runtimeEpoch == s_treeEpoch ? m_runtimeCached : FindRuntime(); }
    void SetRuntime(Runtime* runtime);

    std::string Path() const;

    // Transform: local position (x, y in canvas pixels with y up; z kept for world placement),
    // rotation about z in degrees, scale. The layout pass lays a node out again only when one of
    // them changed (or its parent's place did), so every change goes through a setter: the Set
    // ones note a change only when the value differs, the Edit ones always.
    const Vec3& localPosition() const { return m_localPosition; }
    const Vec2& scale() const { return m_scale; }
    const RectTransform& rect() const { return m_rect; }
    void SetLocalPosition(Vec3 position);
    void SetScale(Vec2 scale);
    void SetRect(const RectTransform& rect);
    void SetSize(Vec2 size);
    Vec3& EditLocalPosition() {
        MarkLayout();
        return m_localPosition;
    }
    Vec2& EditScale() {
        MarkLayout();
        return m_scale;
    }
    RectTransform& EditRect() {
        MarkLayout();
        return m_rect;
    }
    float rotation = 0;

    // Filled by the layout pass before drawing and hit-testing: the node's rectangle on the
    // canvas (y down) and its accumulated scale.
    Rect worldRect{};
    float worldScale = 1;

private:
    friend class Runtime;
    void Attach(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Copy() const;
    void AssertNotWalked() const;
    void TreeChanged();
    std::unique_ptr<Node> Detach(Node& child);
    // This node is laid out again at the next pass; its ancestors learn that something below them was.
    void MarkLayout();
    bool FindActiveInHierarchy() const;
    Runtime* FindRuntime() const;

    // Move whenever a node is shown, hidden, added or removed anywhere (the first), or joins or
    // leaves a tree (the second): the cached answers are then found again. They start above 0,
    // which no node has cached.
    static inline uint64_t s_activeEpoch = 1;
    static inline uint64_t s_treeEpoch = 1;

    std::string m_name;
    Vec3 m_localPosition{};
    Vec2 m_scale{1, 1};
    RectTransform m_rect{};
    bool m_active = true;
    // Layout bookkeeping (see Runtime::Layout): a new node is laid out, and its subtree walked.
    bool m_layoutDirty = true;
    bool m_subtreeDirty = true;
    // What the last pass gave this node's children: their parent's rectangle in the node's own
    // space, and how that space maps onto the canvas.
    Rect m_laidSpace{};
    Vec2 m_laidPivot{};
    Vec2 m_laidPivotWorld{};
    float m_laidScale = 0;
    mutable Runtime* m_runtimeCached = nullptr;
    mutable uint64_t m_runtimeEpoch = 0;
    mutable uint64_t m_activeEpoch = 0;
    mutable bool m_activeCached = false;
    Node* m_parent = nullptr;
    Runtime* m_runtime = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace host
