#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Math.h"
#include "host/Node.h"
#include "host/Routine.h"
#include "host/Services.h"
#include "host/SpriteBank.h"

namespace host {

class Behaviour;
class Button;
class ScrollView;
class InputField;

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;
inline constexpr float kPixelsPerUnit = 160;  // world units: origin at the canvas centre, y up

// The frame loop and the tree it runs. One Tick is one frame:
//   1. queued input: pointer presses reach buttons, drags reach scroll views, typing the focused field;
//   2. start steps of controllers shown for the first time, then frame steps, both in tree order;
//   3. routines whose wait is over;
//   4. animations advance and fire their events; sliders, scroll views and input labels settle;
//   5. queued removals; the store gets its chance to flush.
// The platform then lays out and draws the tree.
//
// The tree guards itself. The passes that call game code (input, controller steps, routines,
// animations) run over lists taken before they start, so a node or component added by a step or a
// handler joins from the next frame, and a removal waits for the end of the frame. Walks over the
// tree's own child and component lists (collecting, layout, hit tests, copies, drawing) call no game
// code; any change to the tree while one runs is a fault, caught at once in debug builds.
class Runtime {
public:
    explicit Runtime(Services services);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Node& Root() { return *m_root; }
    Services& GetServices() { return m_services; }
    SpriteBank& Sprites() { return m_sprites; }

    void Tick(float dt);
    double Time() const { return m_time; }
    float DeltaTime() const { return m_dt; }
    uint64_t Frame() const { return m_frame; }

    // Removes the node (and its subtree) at the end of the frame; safe to call from a frame step,
    // in any order with its ancestors and descendants.
    void Remove(Node& node);

    // Marks a walk over the tree's own lists for as long as it lives; walks nest.
    class Walk {
    public:
        explicit Walk(Runtime& runtime) : m_runtime(runtime) { ++m_runtime.m_walkDepth; }
        ~Walk() { --m_runtime.m_walkDepth; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        Runtime& m_runtime;
    };
    bool Walking() const { return m_walkDepth > 0; }
    void StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutines(const Behaviour& owner);
    size_t RoutineCount() const { return m_routines.size(); }

    // Input, queued by the platform in canvas pixels (y down) and applied at the next frame.
    void PointerDown(Vec2 p);
    void PointerMove(Vec2 p);
    void PointerUp(Vec2 p);
    void TextInput(std::string utf8);
    void Backspace();
    // A wheel or touchpad scroll over canvas point p, in canvas pixels (positive y: further down).
    void Wheel(Vec2 p, Vec2 pixels);
    // Editing and navigation keys: the caret keys move in the focused field, Enter presses the
    // field's submit button, Escape the way out of what lies on top (Button::escape: the topmost
    // reachable Close button, else the topmost reachable Back button); both as a tap at its
    // centre would, so a button a finger could not reach is not pressed.
    enum class EditKey { Left, Right, Home, End, Enter, Escape };
    void Key(EditKey key);
    // The shown input field that has the focus, if any: typing goes there, the keyboard follows it.
    InputField* FocusedField();
    // Told of every button a tap has clicked, after its handlers ran: the platform's feedback.
    void SetClickListener(std::function<void(Button&)> listener) { m_clickListener = std::move(listener); }
    // The button Escape would press now, or null.
    Button* EscapeTarget();
    // Applies the queued input now, between frames, as the next frame would.
    void FlushInput() { ApplyInput(); }

    // A tap at the centre of `button`, queued and hit-tested as a finger's would be and applied at
    // once. It does nothing unless that finger would reach this very button; `cover` is then what
    // the finger would meet instead (null when nothing is there, e.g. scrolled out of sight).
    enum class TapResult { Pressed, Hidden, NotInteractable, Disabled, Covered };
    struct Tap {
        TapResult result;
        Button* cover = nullptr;
    };
    // A press on a button that is shown and reachable but not interactable or not enabled is still
    // a tap there: it reaches the button's refusal handlers, and the result says why it did nothing.
    Tap TapButton(Button& button);
    // Whether a finger at the centre of `button` would press it, without touching anything.
    Tap Reach(Button& button);
    // A finger put down at the centre of `button` and kept there (`HoldButton`), then lifted
    // (`Release`); frames run in between repeat a button that repeats. Applied at once.
    Tap HoldButton(Button& button);
    void Release();

    // Lays the tree out on the canvas (1080 x 1920); the platform calls it before drawing.
    void Layout();
    // A canvas taller than 9:16 (1080 x height, height at least 1920) for a taller screen, as a
    // phone's browser has: full-height nodes stretch to it. The window keeps 1920.
    void SetCanvasHeight(float height) { m_canvasHeight = height > kCanvasHeight ? height : kCanvasHeight; }
    float CanvasHeight() const { return m_canvasHeight; }
    // The topmost shown, enabled button under a canvas point, or nullptr.
    Button* ButtonAt(Vec2 p);
    // The topmost shown button under a canvas point, pressable or not: what a finger lands on.
    Button* TopButtonAt(Vec2 p);

    // Names of sounds played since the last call (the driver's `sounds`).
    void NoteSound(std::string name) { m_sounds.push_back(std::move(name)); }
    std::vector<std::string> TakeSounds() { return std::exchange(m_sounds, {}); }

    // Controllers in tree order (and the components that settle after them); rebuilt when the tree
    // changes.
    const std::vector<Behaviour*>& Behaviours();
    void MarkTreeChanged() { m_treeDirty = true; }

private:
    struct RunningRoutine {
        Behaviour* owner;
        Routine routine;
        double due;
        uint64_t notBeforeFrame;
        bool stopped;
    };
    enum class InputKind { Down, Move, Up, Text, Backspace, Key, Wheel };
    struct InputEvent {
        InputKind kind;
        Vec2 point;
        std::string text;
        EditKey key = EditKey::Enter;
        Vec2 amount{};
    };
    void ApplyKey(EditKey key);
    void RepeatHeld();
    // Whether a finger at its centre lands on it, pressable or not.
    bool Touchable(Button& button);

    // How a node's space maps onto the canvas: its pivot there and in its children's space.
    struct Mapping {
        Vec2 pivotLocal;
        Vec2 pivotWorld;
        float scale;
        Vec2 Map(Vec2 p) const {
            return {pivotWorld.x + (p.x - pivotLocal.x) * scale, pivotWorld.y + (p.y - pivotLocal.y) * scale};
        }
    };
    static void LayoutNode(Node& node, const Rect& parent, const Mapping& map, bool parentMoved);

    // Calls step on this frame's controllers in order, skipping those that were on hidden nodes
    // when nothing has been shown or hidden since (step would pass them by anyway), and those
    // started without a frame step of their own (step would only call the base's empty one).
    template <class Step>
    void ForShownControllers(Step step);

    void ApplyInput();
    void RunControllers();
    void RunRoutines();
    void RunAnimations();
    void ApplyRemovals();
    void Schedule(RunningRoutine& r, float wait);

    Services m_services;
    SpriteBank m_sprites;
    std::unique_ptr<Node> m_root;
    double m_time = 0;
    float m_dt = 0;
    uint64_t m_frame = 0;
    int m_walkDepth = 0;
    float m_canvasHeight = kCanvasHeight;
    bool m_ticking = false;
    bool m_treeDirty = true;
    std::vector<Behaviour*> m_behaviours;
    uint64_t m_gathered = 0;               // how many times m_behaviours and m_settlers were gathered
    std::vector<Behaviour*> m_walkList;    // this frame's controllers, copied from m_behaviours
    uint64_t m_walkCopied = 0;             // the gathering m_walkList copies
    std::vector<uint32_t> m_shown;         // indices of those on shown nodes, as of m_shownEpoch
    uint64_t m_shownEpoch = 0;             // Node::ActiveEpoch() when m_shown was made; 0: never
    size_t m_unstarted = 0;                // of m_shown, those not started when last counted
    std::vector<Component*> m_settlers;    // tree order
    std::vector<Component*> m_settleList;  // this frame's settlers, copied from m_settlers
    uint64_t m_settleCopied = 0;           // the gathering m_settleList copies
    std::vector<uint32_t> m_settleBusy;    // indices of those with work to do, as of m_settleEpoch
    uint64_t m_settleEpoch = 0;            // Node::ActiveEpoch() after the last whole pass; 0: none
    std::vector<std::unique_ptr<RunningRoutine>> m_routines;
    std::vector<Node*> m_removals;
    std::vector<InputEvent> m_input;
    std::vector<std::string> m_sounds;
    Button* m_pressed = nullptr;
    Button* m_refused = nullptr;  // what a finger came down on that could not be pressed
    Vec2 m_pointer{};
    double m_nextRepeat = 0;
    int m_repeats = 0;  // of the button held now
    std::function<void(Button&)> m_clickListener;
    ScrollView* m_dragging = nullptr;
    Vec2 m_downPoint{};
    bool m_dragMoved = false;
};

}  // namespace host
