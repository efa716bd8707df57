#pragma once

#include <cstdint>
#include <optional>

namespace host {
class InputField;
class Node;
class Runtime;
}  // namespace host

namespace platform::core {

class AdOverlay;
class SaveNotices;
class Touch;

// What a host shows its frames on. The headless host has none.
class Screen {
public:
    virtual ~Screen() = default;
    // The picture the tree would give now, as a number: equal numbers, equal pictures.
    virtual uint64_t Fingerprint(host::Node& root, double time) = 0;
    // Draws the tree and the advertisement's overlay over it, and presents the frame.
    virtual void Draw(host::Node& root, double time) = 0;
    // The focused input field changed (null: none has the focus): the keyboard comes or goes.
    virtual void FocusChanged(host::InputField* field) { (void)field; }
};

// What a host steps of its own before the game's tick (the sound queue, pictures arriving).
class FrameHooks {
public:
    virtual ~FrameHooks() = default;
    virtual void BeforeTick(float dt) = 0;
};

// One frame, the same on every host: what came in since the last frame has reached the runtime's
// queue and the touch phases; the advertisement's clock and the hooks step; the game ticks (input,
// controllers, routines, animations); the phases age, so a Began or Ended is seen by exactly one
// tick; a save that has started failing is told once (the tick is when the store flushes); the
// tree is laid out; the focused field is followed; and, on a host with a screen that is visible,
// the frame is drawn and presented only when its fingerprint differs from the one on screen (or
// the overlay shows, or showed last frame, or the screen lost what it showed).
class FrameDriver {
public:
    // Any part may be null. `touch` null: the host sets the phases itself and the driver only
    // ages them; `ads`: the overlay the screen draws over the tree (a host without one shows none).
    FrameDriver(host::Runtime& runtime, Touch* touch, FrameHooks* hooks, Screen* screen, SaveNotices* saves,
                AdOverlay* ads = nullptr)
        : m_runtime(runtime), m_touch(touch), m_hooks(hooks), m_screen(screen), m_saves(saves), m_ads(ads) {}

    // Returns whether a frame was presented.
    bool Frame(float dt, bool visible = true);
    // The real time since the last frame, ticked in steps of at most kMaxFrameSeconds so the
    // rules' timers keep time across a sleep, then one frame presented (if it is due).
    bool Advance(double seconds, bool visible = true);
    // The screen lost its picture (a resize, an exposed window, a page shown again).
    void Invalidate() { m_shown.reset(); }

    // Resting (off unless a host asks): once nobody has touched the game for kRestAfterSeconds,
    // a changed picture is presented at most every `frameSeconds` (kRestFrameSeconds unless a host
    // pays more for a frame); the first touch ends it.
    void UseRest(bool on, double frameSeconds = kRestFrameSeconds) {
        m_rest = on;
        m_restFrame = frameSeconds;
    }
    void Touched() { m_lastTouch = m_clock; }
    bool Resting() const;
    // How long the host may sleep (in its event wait) before the next frame is worth making.
    double WakeAfter() const;

    // Frame times are capped: after a stall the game skips ahead, it does not race.
    static constexpr float kMaxFrameSeconds = 0.1f;
    static float Clamp(double seconds);
    // Longer gaps than this (a suspended machine, a debugger) are skipped, not caught up.
    static constexpr double kMaxCatchUpSeconds = 1.0;
    static constexpr double kFullFrameSeconds = 1.0 / 60.0;
    static constexpr double kRestAfterSeconds = 3.0;
    static constexpr double kRestFrameSeconds = 0.1;
    static constexpr double kStillWakeSeconds = 0.25;

private:
    void Step(float dt);
    bool Present(bool visible);

    host::Runtime& m_runtime;
    Touch* m_touch;
    FrameHooks* m_hooks;
    Screen* m_screen;
    SaveNotices* m_saves;
    AdOverlay* m_ads;
    std::optional<uint64_t> m_shown;
    bool m_overlayDrawn = false;
    host::InputField* m_focus = nullptr;
    bool m_rest = false;
    double m_restFrame = kRestFrameSeconds;
    bool m_still = false;  // the last frame would have shown the picture already on screen
    bool m_visible = true;
    double m_clock = 0;  // seconds advanced so far
    double m_lastTouch = 0;
    double m_lastDraw = 0;
};

}  // namespace platform::core
