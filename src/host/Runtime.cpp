#include "host/Runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "host/Animation.h"
#include "host/Animator.h"
#include "host/Behaviour.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/PrefStore.h"
#include "host/ScrollView.h"
#include "host/Slider.h"

namespace host {

namespace {

// A tap that travels further than this is a drag of the scroll view under it, not a press.
constexpr float kDragThreshold = 14;
// Due times are sums of frame times; this absorbs their rounding so Wait(1) at 60 fps takes 60 frames.
constexpr double kDueSlack = 1e-6;

void Collect(Node& node, std::vector<Behaviour*>& behaviours, std::vector<Component*>& settlers) {
    for (auto& component : node.Components()) {
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) behaviours.push_back(b);
        if (component->Settles()) settlers.push_back(component.get());
    }
    for (auto& child : node.Children()) Collect(*child, behaviours, settlers);
}

bool InSubtree(const Node* node, const Node& root) {
    for (; node; node = node->Parent())
        if (node == &root) return true;
    return false;
}

}  // namespace

Runtime::Runtime(Services services) : m_services(services), m_root(std::make_unique<Node>("Root")) {
    m_root->SetRuntime(this);
    m_root->rect.anchorMin = {0, 0};
    m_root->rect.anchorMax = {1, 1};
}

Runtime::~Runtime() {
    // Routines refer to their owners; end them before the tree goes.
    m_routines.clear();
}

const std::vector<Behaviour*>& Runtime::Behaviours() {
    if (m_treeDirty) {
        m_behaviours.clear();
        m_settlers.clear();
        Collect(*m_root, m_behaviours, m_settlers);
        m_treeDirty = false;
    }
    return m_behaviours;
}

void Runtime::Tick(float dt) {
    m_dt = dt;
    m_time += dt;
    ++m_frame;
    ApplyInput();
    RunControllers();
    RunRoutines();
    RunAnimations();
    ApplyRemovals();
    if (m_services.store) m_services.store->Tick(m_time);
}

void Runtime::RunControllers() {
    // A copy: a frame step may add nodes (copies from templates); they join from the next frame.
    // Kept between frames so the copy allocates nothing once it has grown.
    std::vector<Behaviour*>& list = m_walkList;
    list.assign(Behaviours().begin(), Behaviours().end());
    m_walking = true;
    for (Behaviour* b : list) {
        if (!b->m_started && b->enabled && b->node()->activeInHierarchy()) {
            b->m_started = true;
            b->Start();
        }
    }
    for (Behaviour* b : list) {
        if (!b->enabled || !b->node()->activeInHierarchy()) continue;
        if (!b->m_started) {  // shown by an earlier frame step of this frame
            b->m_started = true;
            b->Start();
        }
        b->Update();
    }
    m_walking = false;
}

void Runtime::StartRoutine(Behaviour& owner, Routine routine) {
    if (routine.Done()) return;
    auto entry = std::make_unique<RunningRoutine>(RunningRoutine{&owner, std::move(routine), 0, 0, false});
    RunningRoutine& r = *entry;
    m_routines.push_back(std::move(entry));
    Schedule(r, r.routine.Resume());
}

void Runtime::Schedule(RunningRoutine& r, float wait) {
    r.due = m_time + std::max(0.0f, wait);
    r.notBeforeFrame = m_frame + 1;
}

void Runtime::StopRoutines(const Behaviour& owner) {
    // Marked only: the routine asking may be the one running now.
    for (auto& r : m_routines)
        if (r->owner == &owner) r->stopped = true;
}

void Runtime::RunRoutines() {
    for (size_t i = 0; i < m_routines.size(); ++i) {
        RunningRoutine& r = *m_routines[i];
        if (r.stopped || r.routine.Done()) continue;
        if (m_frame < r.notBeforeFrame || m_time + kDueSlack < r.due) continue;
        if (!r.owner->enabled || !r.owner->node()->activeInHierarchy()) continue;  // paused while hidden
        float wait = r.routine.Resume();
        // The vector may have grown while the routine ran; `r` lives in its own allocation.
        if (!r.routine.Done()) Schedule(r, wait);
    }
    std::erase_if(m_routines, [](auto& r) { return r->stopped || r->routine.Done(); });
}

void Runtime::RunAnimations() {
    if (m_treeDirty) Behaviours();  // also gathers the settling components
    m_walking = true;
    for (Component* c : m_settlers) c->Settle(m_dt, c->node()->activeInHierarchy());
    m_walking = false;
}

void Runtime::Remove(Node& node) {
    if (&node == m_root.get()) return;
    if (std::find(m_removals.begin(), m_removals.end(), &node) == m_removals.end()) m_removals.push_back(&node);
}

void Runtime::ApplyRemovals() {
    assert(!m_walking && "nodes are removed between frames only");
    for (Node* node : m_removals) {
        if (!node->Parent()) continue;
        for (auto& r : m_routines)
            if (InSubtree(r->owner->node(), *node)) r->stopped = true;
        std::erase_if(m_routines, [](auto& r) { return r->stopped; });
        if (m_pressed && InSubtree(m_pressed->node(), *node)) m_pressed = nullptr;
        if (m_dragging && InSubtree(m_dragging->node(), *node)) m_dragging = nullptr;
        node->Parent()->Detach(*node);  // destroys the subtree
    }
    m_removals.clear();
}

void Runtime::PointerDown(Vec2 p) { m_input.push_back({InputKind::Down, p, {}}); }
void Runtime::PointerMove(Vec2 p) { m_input.push_back({InputKind::Move, p, {}}); }
void Runtime::PointerUp(Vec2 p) { m_input.push_back({InputKind::Up, p, {}}); }
void Runtime::TextInput(std::string utf8) { m_input.push_back({InputKind::Text, {}, std::move(utf8)}); }
void Runtime::Backspace() { m_input.push_back({InputKind::Backspace, {}, {}}); }

namespace {

// The topmost shown node under p that carries a component of type T, inside every clipping scroll
// view on its way; later siblings are drawn above earlier ones.
template <class T>
T* TopmostAt(Node& node, Vec2 p, bool& blocked) {
    if (!node.activeSelf()) return nullptr;
    bool clips = node.Get<ScrollView>() != nullptr;
    if (clips && !node.worldRect.Contains(p.x, p.y)) return nullptr;
    const auto& children = node.Children();
    for (size_t i = children.size(); i-- > 0;) {
        if (T* hit = TopmostAt<T>(*children[i], p, blocked)) return hit;
        if (blocked) return nullptr;
    }
    if (node.worldRect.Contains(p.x, p.y)) {
        if (T* t = node.Get<T>()) return t;
    }
    return nullptr;
}

std::vector<InputField*> AllFields(Node& node) {
    std::vector<InputField*> out;
    if (auto* f = node.Get<InputField>()) out.push_back(f);
    for (auto& child : node.Children()) {
        auto sub = AllFields(*child);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

InputField* Focused(Node& root) {
    for (InputField* f : AllFields(root))
        if (f->focused && f->node()->activeInHierarchy()) return f;
    return nullptr;
}

}  // namespace

Button* Runtime::ButtonAt(Vec2 p) {
    bool blocked = false;
    Button* b = TopmostAt<Button>(*m_root, p, blocked);
    return b && b->CanPress() ? b : nullptr;
}

void Runtime::ApplyInput() {
    if (m_input.empty()) return;
    Layout();
    auto events = std::exchange(m_input, {});
    for (auto& e : events) {
        switch (e.kind) {
        case InputKind::Down: {
            m_downPoint = e.point;
            m_dragMoved = false;
            m_pressed = ButtonAt(e.point);
            if (m_pressed) m_pressed->pressed = true;
            bool blocked = false;
            m_dragging = TopmostAt<ScrollView>(*m_root, e.point, blocked);
            if (m_dragging) m_dragging->BeginDrag(e.point);
            InputField* field = nullptr;
            blocked = false;
            field = TopmostAt<InputField>(*m_root, e.point, blocked);
            for (InputField* f : AllFields(*m_root)) f->focused = (f == field);
            break;
        }
        case InputKind::Move: {
            float dx = e.point.x - m_downPoint.x, dy = e.point.y - m_downPoint.y;
            if (m_dragging && !m_dragMoved && std::sqrt(dx * dx + dy * dy) > kDragThreshold) {
                m_dragMoved = true;
                if (m_pressed) m_pressed->pressed = false;
                m_pressed = nullptr;
            }
            if (m_dragging && m_dragMoved) m_dragging->Drag(e.point, m_dt > 0 ? m_dt : 1.0f / 60);
            break;
        }
        case InputKind::Up: {
            if (m_pressed) {
                m_pressed->pressed = false;
                if (ButtonAt(e.point) == m_pressed) m_pressed->Click();
            }
            m_pressed = nullptr;
            if (m_dragging) m_dragging->EndDrag();
            m_dragging = nullptr;
            break;
        }
        case InputKind::Text:
            if (InputField* f = Focused(*m_root)) f->Type(e.text);
            break;
        case InputKind::Backspace:
            if (InputField* f = Focused(*m_root)) f->Backspace();
            break;
        }
    }
}

namespace {

struct Mapping {
    Vec2 pivotLocal;  // the parent's pivot in the space its children are laid out in
    Vec2 pivotWorld;
    float scale;
    Vec2 Map(Vec2 p) const {
        return {pivotWorld.x + (p.x - pivotLocal.x) * scale, pivotWorld.y + (p.y - pivotLocal.y) * scale};
    }
};

void LayoutNode(Node& node, const Rect& parent, const Mapping& map) {
    const RectTransform& rt = node.rect;
    // Canvas space is y down; anchors and positions are y up.
    float ax0 = parent.x + rt.anchorMin.x * parent.w;
    float ax1 = parent.x + rt.anchorMax.x * parent.w;
    float ayBottom = parent.y + parent.h - rt.anchorMin.y * parent.h;
    float ayTop = parent.y + parent.h - rt.anchorMax.y * parent.h;
    float w = (ax1 - ax0) + rt.size.x;
    float h = (ayBottom - ayTop) + rt.size.y;
    Vec2 pivot{ax0 + rt.pivot.x * (ax1 - ax0) + node.localPosition.x,
               ayBottom - rt.pivot.y * (ayBottom - ayTop) - node.localPosition.y};
    Rect local{pivot.x - rt.pivot.x * w, pivot.y - (1 - rt.pivot.y) * h, w, h};

    Mapping mine{pivot, map.Map(pivot), map.scale * node.scale.x};
    Vec2 topLeft = mine.Map({local.x, local.y});
    node.worldRect = {topLeft.x, topLeft.y, w * mine.scale, h * mine.scale};
    node.worldScale = mine.scale;
    // Hidden subtrees are neither drawn nor hit; they are laid out again when shown.
    for (auto& child : node.Children())
        if (child->activeSelf()) LayoutNode(*child, local, mine);
}

}  // namespace

void Runtime::Layout() {
    Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    m_root->worldRect = canvas;
    m_root->worldScale = 1;
    Mapping identity{{0, 0}, {0, 0}, 1};
    for (auto& child : m_root->Children())
        if (child->activeSelf()) LayoutNode(*child, canvas, identity);
}

}  // namespace host
