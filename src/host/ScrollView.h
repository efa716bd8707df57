#pragma once

#include "host/Component.h"
#include "host/Math.h"

namespace host {

class Node;

// A clipped viewport (the node) over a taller content node. Dragging moves the content; on release
// it glides on with its velocity, slowed by the deceleration rate (the share of speed kept per
// second), and springs back inside its bounds with the elasticity (seconds to settle).
class ScrollView final : public Component {
public:
    std::string_view TypeName() const override { return "ScrollView"; }

    Node* content = nullptr;
    bool vertical = true;
    bool horizontal = false;
    float decelerationRate = 0.135f;
    float elasticity = 0.1f;
    bool inertia = true;

    // 0 = bottom (or left), 1 = top (or right), as the content's position within its bounds.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void BeginDrag(Vec2 canvasPoint);
    void Drag(Vec2 canvasPoint, float dt);
    void EndDrag();
    bool Dragging() const { return m_dragging; }
    void Step(float dt);

    bool Settles() const override { return true; }
    void Settle(float dt, bool shown) override {
        if (shown) Step(dt);
    }

    Vec2 velocity{};

private:
    float ScrollRangeY() const;
    float ScrollRangeX() const;
    bool m_dragging = false;
    Vec2 m_lastPoint{};
};

}  // namespace host
