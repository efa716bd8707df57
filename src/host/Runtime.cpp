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
    m_root->EditRect().anchorMin = {0, 0};
    m_root->EditRect().anchorMax = {1, 1};
}

Runtime::~Runtime() {
    // Routines refer to their owners; end them before the tree goes.
    m_routines.clear();
}

const std::vector<Behaviour*>& Runtime::Behaviours() {
    if (m_treeDirty) {
        Walk walk(*this);
        m_shownEpoch = 0;
        m_settleEpoch = 0;
        m_behaviours.clear();
        m_settlers.clear();
        Collect(*m_root, m_behaviours, m_settlers);
        ++m_gathered;
        m_treeDirty = false;
    }
    return m_behaviours;
}

void Runtime::Tick(float dt) {
    assert(!m_ticking && !Walking() && "a frame ran inside another frame");
    m_ticking = true;
    m_dt = dt;
    m_time += dt;
    ++m_frame;
    ApplyInput();
    RepeatHeld();
    RunControllers();
    RunRoutines();
    RunAnimations();
    ApplyRemovals();
    m_ticking = false;
    if (m_services.store) m_services.store->Tick(m_time);
}

template <class Step>
void Runtime::ForShownControllers(Step step) {
    const std::vector<Behaviour*>& list = m_walkList;
    if (m_shownEpoch != Node::ActiveEpoch()) {
        m_shown.clear();
        m_unstarted = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const Behaviour& b = *list[i];
            if (!b.node()->activeInHierarchy() || (b.m_started && b.m_noUpdate)) continue;
            m_shown.push_back(static_cast<uint32_t>(i));
            if (!b.m_started) ++m_unstarted;
        }
        m_shownEpoch = Node::ActiveEpoch();
    }
    const uint64_t epoch = m_shownEpoch;
    for (uint32_t at : m_shown) {
        step(list[at]);
        if (Node::ActiveEpoch() != epoch) {
            // Something was shown or hidden: the rest are asked one by one, as they come.
            m_shownEpoch = 0;
            for (size_t i = at + 1; i < list.size(); ++i) step(list[i]);
            return;
        }
    }
}

void Runtime::RunControllers() {
    // A copy: a frame step may add nodes (copies from templates); they join from the next frame.
    // Taken again only when the tree's controllers were gathered again.
    Behaviours();
    if (m_walkCopied != m_gathered) {
        m_walkList.assign(m_behaviours.begin(), m_behaviours.end());
        m_walkCopied = m_gathered;
        m_shownEpoch = 0;
    }
    // Once every shown controller has started, the start pass has nothing to do until another
    // is shown (a controller only ever goes from not started to started).
    if (m_shownEpoch != Node::ActiveEpoch() || m_unstarted > 0) {
        size_t unstarted = 0;
        ForShownControllers([&](Behaviour* b) {
            if (!b->m_started && b->enabled && b->node()->activeInHierarchy()) {
                b->m_started = true;
                b->Start();
            }
            if (!b->m_started) ++unstarted;
        });
        // Exact when the pass walked just m_shown; otherwise m_shownEpoch is 0 and the next frame
        // walks again anyway.
        m_unstarted = unstarted;
    }
    bool leftUpdate = false;
    ForShownControllers([&](Behaviour* b) {
        if (!b->enabled || !b->node()->activeInHierarchy()) return;
        if (!b->m_started) {  // shown by an earlier frame step of this frame
            b->m_started = true;
            b->Start();
        }
        b->Update();
        leftUpdate |= b->m_noUpdate;
    });
    // The controllers that turned out to have no frame step leave the list from the next frame.
    if (leftUpdate) m_shownEpoch = 0;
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
    // A copy: an animation event may add nodes, and the next rebuild would clear the list.
    // Taken again only when the settlers were gathered again.
    std::vector<Component*>& list = m_settleList;
    if (m_settleCopied != m_gathered) {
        list.assign(m_settlers.begin(), m_settlers.end());
        m_settleCopied = m_gathered;
        m_settleEpoch = 0;
    }
    const uint64_t epoch = Node::ActiveEpoch();
    size_t from = 0;
    if (m_settleEpoch == epoch) {
        // Nothing shown or hidden since the last whole pass: the hidden settlers that only note
        // being hidden have done so, and are left out.
        bool moved = false;
        for (uint32_t at : m_settleBusy) {
            list[at]->Settle(m_dt, list[at]->node()->activeInHierarchy());
            if (Node::ActiveEpoch() != epoch) {
                // Something was shown or hidden: the rest are asked one by one, as they come.
                from = at + 1;
                moved = true;
                break;
            }
        }
        if (!moved) return;
    }
    for (size_t i = from; i < list.size(); ++i) list[i]->Settle(m_dt, list[i]->node()->activeInHierarchy());
    m_settleEpoch = 0;
    if (from != 0 || Node::ActiveEpoch() != epoch || m_treeDirty) return;
    m_settleBusy.clear();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->node()->activeInHierarchy() || list[i]->SettlesWhileHidden())
            m_settleBusy.push_back(static_cast<uint32_t>(i));
    m_settleEpoch = epoch;
}

void Runtime::Remove(Node& node) {
    if (&node == m_root.get()) return;
    if (std::find(m_removals.begin(), m_removals.end(), &node) == m_removals.end()) m_removals.push_back(&node);
}

void Runtime::ApplyRemovals() {
    if (m_removals.empty()) return;
    // Every queued node is still alive here. A node inside another queued subtree goes with that
    // subtree, so only the outermost are detached: none is touched after an ancestor freed it.
    auto removals = std::exchange(m_removals, {});
    std::vector<Node*> outermost;
    for (Node* node : removals) {
        if (!node->Parent() || !InSubtree(node, *m_root)) continue;
        bool insideAnother = std::any_of(removals.begin(), removals.end(), [&](Node* other) {
            return other != node && InSubtree(node->Parent(), *other);
        });
        if (!insideAnother) outermost.push_back(node);
    }
    for (Node* node : outermost) {
        for (auto& r : m_routines)
            if (InSubtree(r->owner->node(), *node)) r->stopped = true;
        if (m_pressed && InSubtree(m_pressed->node(), *node)) m_pressed = nullptr;
        if (m_refused && InSubtree(m_refused->node(), *node)) m_refused = nullptr;
        if (m_dragging && InSubtree(m_dragging->node(), *node)) m_dragging = nullptr;
    }
    std::erase_if(m_routines, [](auto& r) { return r->stopped; });
    for (Node* node : outermost) node->Parent()->Detach(*node);  // destroys the subtree
}

void Runtime::PointerDown(Vec2 p) { m_input.push_back({InputKind::Down, p, {}}); }
void Runtime::PointerMove(Vec2 p) { m_input.push_back({InputKind::Move, p, {}}); }
void Runtime::PointerUp(Vec2 p) { m_input.push_back({InputKind::Up, p, {}}); }
void Runtime::TextInput(std::string utf8) { m_input.push_back({InputKind::Text, {}, std::move(utf8)}); }
void Runtime::Backspace() { m_input.push_back({InputKind::Backspace, {}, {}}); }
void Runtime::Key(EditKey key) { m_input.push_back({InputKind::Key, {}, {}, key}); }
void Runtime::Wheel(Vec2 p, Vec2 pixels) { m_input.push_back({InputKind::Wheel, p, {}, EditKey::Enter, pixels}); }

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

// The first focused field of the shown part of the tree, found without collecting.
InputField* Focused(Node& node) {
    if (!node.activeSelf()) return nullptr;
    if (auto* f = node.Get<InputField>(); f && f->focused) return f;
    for (auto& child : node.Children())
        if (InputField* f = Focused(*child)) return f;
    return nullptr;
}

}  // namespace

InputField* Runtime::FocusedField() { return Focused(*m_root); }

Button* Runtime::TopButtonAt(Vec2 p) {
    if (!Rect{0, 0, kCanvasWidth, m_canvasHeight}.Contains(p.x, p.y)) return nullptr;
    Walk walk(*this);
    bool blocked = false;
    return TopmostAt<Button>(*m_root, p, blocked);
}

Button* Runtime::ButtonAt(Vec2 p) {
    Button* b = TopButtonAt(p);
    return b && b->CanPress() ? b : nullptr;
}

namespace {

Vec2 Centre(const Button& button) {
    const Rect& r = button.node()->worldRect;
    return {r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

Runtime::Tap Runtime::Reach(Button& button) {
    if (!button.node() || !button.node()->activeInHierarchy()) return {TapResult::Hidden};
    if (!button.interactable) return {TapResult::NotInteractable};
    if (!button.enabled) return {TapResult::Disabled};
    Layout();
    if (Button* top = TopButtonAt(Centre(button)); top != &button) return {TapResult::Covered, top};
    return {TapResult::Pressed};
}

bool Runtime::Touchable(Button& button) {
    if (!button.node() || !button.node()->activeInHierarchy()) return false;
    Layout();
    return TopButtonAt(Centre(button)) == &button;
}

Runtime::Tap Runtime::TapButton(Button& button) {
    Tap tap = Reach(button);
    if (tap.result == TapResult::Pressed || Touchable(button)) {
        PointerDown(Centre(button));
        PointerUp(Centre(button));
        ApplyInput();
    }
    return tap;
}

Runtime::Tap Runtime::HoldButton(Button& button) {
    Tap tap = Reach(button);
    if (tap.result == TapResult::Pressed || Touchable(button)) {
        PointerDown(Centre(button));
        ApplyInput();
    }
    return tap;
}

void Runtime::Release() {
    PointerUp(m_pointer);
    ApplyInput();
}

void Runtime::RepeatHeld() {
    if (!m_pressed || !m_pressed->repeats || m_time + kDueSlack < m_nextRepeat) return;
    // A finger that slid off the button pauses the repeats until it comes back.
    if (ButtonAt(m_pointer) != m_pressed) return;
    Button* held = m_pressed;
    ++m_repeats;
    m_nextRepeat = m_time + HoldRepeat::WaitAfter(m_repeats);
    if (held->Click() && m_clickListener) m_clickListener(*held);
}

Button* Runtime::EscapeTarget() {
    Layout();
    std::vector<Button*> marked;
    {
        Walk walk(*this);
        std::vector<Node*> pending{m_root.get()};
        // Tree order is drawing order: the later a button, the higher it lies.
        while (!pending.empty()) {
            Node* node = pending.back();
            pending.pop_back();
            if (!node->activeSelf()) continue;
            if (Button* b = node->Get<Button>(); b && b->escape != Button::Escape::None) marked.push_back(b);
            const auto& children = node->Children();
            for (size_t i = children.size(); i-- > 0;) pending.push_back(children[i].get());
        }
    }
    for (Button::Escape role : {Button::Escape::Close, Button::Escape::Back})
        for (size_t i = marked.size(); i-- > 0;)
            if (marked[i]->escape == role && marked[i]->CanPress() && Reach(*marked[i]).result == TapResult::Pressed)
                return marked[i];
    return nullptr;
}

void Runtime::ApplyInput() {
    if (m_input.empty()) return;
    Layout();
    auto events = std::exchange(m_input, {});
    for (auto& e : events) {
        switch (e.kind) {
        case InputKind::Down: {
            m_downPoint = m_pointer = e.point;
            m_dragMoved = false;
            m_pressed = ButtonAt(e.point);
            if (m_pressed) m_pressed->pressed = true;
            m_refused = m_pressed ? nullptr : TopButtonAt(e.point);
            m_repeats = 0;
            m_nextRepeat = m_time + HoldRepeat::kFirstDelay;
            Walk walk(*this);
            bool blocked = false;
            m_dragging = TopmostAt<ScrollView>(*m_root, e.point, blocked);
            if (m_dragging) m_dragging->BeginDrag(e.point, m_time);
            // A press on a field takes the focus there; a press elsewhere leaves it, so the keyboard
            // stays with the name being typed while the player taps around it.
            blocked = false;
            if (InputField* field = TopmostAt<InputField>(*m_root, e.point, blocked))
                for (InputField* f : AllFields(*m_root)) f->focused = (f == field);
            break;
        }
        case InputKind::Move: {
            m_pointer = e.point;
            float dx = e.point.x - m_downPoint.x, dy = e.point.y - m_downPoint.y;
            if (m_dragging && !m_dragMoved && std::sqrt(dx * dx + dy * dy) > kDragThreshold) {
                m_dragMoved = true;
                if (m_pressed) m_pressed->pressed = false;
                m_pressed = nullptr;
                m_refused = nullptr;
            }
            if (m_dragging && m_dragMoved) m_dragging->Drag(e.point, m_time);
            break;
        }
        case InputKind::Up: {
            m_pointer = e.point;
            if (m_pressed) {
                m_pressed->pressed = false;
                Button* clicked = m_pressed;
                // A hold that has repeated has made its purchases; lifting the finger adds none.
                const bool repeated = clicked->repeats && m_repeats > 0;
                if (!repeated && ButtonAt(e.point) == clicked && clicked->Click() && m_clickListener)
                    m_clickListener(*clicked);
            } else if (Button* refused = std::exchange(m_refused, nullptr);
                       refused && TopButtonAt(e.point) == refused && !refused->CanPress()) {
                refused->Refuse();
            }
            m_pressed = nullptr;
            m_refused = nullptr;
            if (m_dragging) m_dragging->EndDrag(m_time);
            m_dragging = nullptr;
            break;
        }
        case InputKind::Text:
            if (InputField* f = Focused(*m_root)) f->Type(e.text);
            break;
        case InputKind::Backspace:
            if (InputField* f = Focused(*m_root)) f->Backspace();
            break;
        case InputKind::Key:
            ApplyKey(e.key);
            break;
        case InputKind::Wheel: {
            bool blocked = false;
            if (ScrollView* view = TopmostAt<ScrollView>(*m_root, e.point, blocked)) view->Wheel(e.amount);
            break;
        }
        }
    }
}

void Runtime::ApplyKey(EditKey key) {
    InputField* field = Focused(*m_root);
    auto move = [&](InputField::Move m) {
        if (field) field->MoveCaret(m);
    };
    switch (key) {
    case EditKey::Left:
        return move(InputField::Move::Left);
    case EditKey::Right:
        return move(InputField::Move::Right);
    case EditKey::Home:
        return move(InputField::Move::Home);
    case EditKey::End:
        return move(InputField::Move::End);
    case EditKey::Enter:
        if (field && field->submit) TapButton(*field->submit);
        return;
    case EditKey::Escape:
        if (Button* target = EscapeTarget()) TapButton(*target);
        return;
    }
}

namespace {

bool Same(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// A node is placed again when its own transform changed or its parent's space moved; its
// children are visited when that space moved or something below them changed. So a still
// screen costs a walk down to whatever changed, and the places are the ones a full pass gives.
void Runtime::LayoutNode(Node& node, const Rect& parent, const Mapping& map, bool parentMoved) {
    bool moved = false;
    if (parentMoved || node.m_layoutDirty) {
        const RectTransform& rt = node.m_rect;
        // Canvas space is y down; anchors and positions are y up.
        float ax0 = parent.x + rt.anchorMin.x * parent.w;
        float ax1 = parent.x + rt.anchorMax.x * parent.w;
        float ayBottom = parent.y + parent.h - rt.anchorMin.y * parent.h;
        float ayTop = parent.y + parent.h - rt.anchorMax.y * parent.h;
        float w = (ax1 - ax0) + rt.size.x;
        float h = (ayBottom - ayTop) + rt.size.y;
        Vec2 pivot{ax0 + rt.pivot.x * (ax1 - ax0) + node.m_localPosition.x,
                   ayBottom - rt.pivot.y * (ayBottom - ayTop) - node.m_localPosition.y};
        Rect local{pivot.x - rt.pivot.x * w, pivot.y - (1 - rt.pivot.y) * h, w, h};

        Mapping mine{pivot, map.Map(pivot), map.scale * node.m_scale.x};
        Vec2 topLeft = mine.Map({local.x, local.y});
        node.worldRect = {topLeft.x, topLeft.y, w * mine.scale, h * mine.scale};
        node.worldScale = mine.scale;
        moved = !Same(local, node.m_laidSpace) || !Same(mine.pivotLocal, node.m_laidPivot) ||
                !Same(mine.pivotWorld, node.m_laidPivotWorld) || !(mine.scale == node.m_laidScale);
        node.m_laidSpace = local;
        node.m_laidPivot = mine.pivotLocal;
        node.m_laidPivotWorld = mine.pivotWorld;
        node.m_laidScale = mine.scale;
        node.m_layoutDirty = false;
    }
    if (!moved && !node.m_subtreeDirty) return;
    node.m_subtreeDirty = false;
    // Hidden subtrees are neither drawn nor hit; they are placed again when shown (SetActive).
    Mapping mine{node.m_laidPivot, node.m_laidPivotWorld, node.m_laidScale};
    // A child that did not move and has nothing marked below it is not even visited: a moving
    // decoration must not cost a call for every sibling on its way down.
    for (auto& child : node.Children())
        if (child->activeSelf() && (moved || child->m_layoutDirty || child->m_subtreeDirty))
            LayoutNode(*child, node.m_laidSpace, mine, moved);
}

void Runtime::Layout() {
    Walk walk(*this);
    Rect canvas{0, 0, kCanvasWidth, m_canvasHeight};
    const bool resized = !Same(canvas, m_root->worldRect);
    if (!resized && !m_root->m_subtreeDirty) return;
    m_root->worldRect = canvas;
    m_root->worldScale = 1;
    m_root->m_subtreeDirty = false;
    Mapping identity{{0, 0}, {0, 0}, 1};
    for (auto& child : m_root->Children())
        if (child->activeSelf() && (resized || child->m_layoutDirty || child->m_subtreeDirty))
            LayoutNode(*child, canvas, identity, resized);
}

}  // namespace host
