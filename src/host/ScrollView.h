#pragma once

#include <cstddef>

#include "host/Component.h"
#include "host/Math.h"

namespace host {

class Node;

// A clipped viewport (the node) over a taller content node. Dragging moves the content; on release
// it glides on with the finger's speed over its last tenth of a second (none after the finger
// rested), slowed by the deceleration rate (the share of speed kept per second), and stops at
// either end. Content dragged past an end springs back with the elasticity (seconds to settle).
class ScrollView final : public Component {
public:
    std::string_view TypeName() const override { return "ScrollView"; }

    Node* content = nullptr;
    bool vertical = true;
    bool horizontal = false;
    float decelerationRate = 0.135f;
    float elasticity = 0.1f;
    bool inertia = true;
    // Opens at the top each time it is shown again, rather than where it was left.
    bool topWhenShown = false;

    // 0 = bottom (or left), 1 = top (or right), as the content's position within its bounds.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    // `time` is the runtime's clock, in seconds.
    void BeginDrag(Vec2 canvasPoint, double time);
    void Drag(Vec2 canvasPoint, double time);
    void EndDrag(double time);
    // A mouse wheel or touchpad: moves the content by canvas pixels (positive y shows what is
    // further down), stopping at the ends, with no glide.
    void Wheel(Vec2 canvasPixels);
    bool Dragging() const { return m_dragging; }
    void Step(float dt);

    bool Settles() const override { return true; }
    void Settle(float dt, bool shown) override {
        if (shown && !m_wasShown && topWhenShown) SetNormalizedPosition({0, 1});
        m_wasShown = shown;
        if (shown) Step(dt);
    }
    bool SettlesWhileHidden() const override { return false; }

    Vec2 velocity{};

private:
    float ScrollRangeY() const;
    float ScrollRangeX() const;
    struct Sample {
        double time;
        Vec2 position;  // the content's
    };
    void Record(double time);

    bool m_dragging = false;
    bool m_wasShown = false;
    Vec2 m_lastPoint{};
    Sample m_samples[16]{};  // a ring of the last content positions while dragged
    size_t m_sampleCount = 0;
    size_t m_nextSample = 0;
};

}  // namespace host
