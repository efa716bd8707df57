#include "effects/World.h"

#include "host/Node.h"
#include "host/Runtime.h"

namespace game::effects {

namespace {

// A node's laid-out frame: its own rectangle in its parent's layout space and the mapping of that
// space to the canvas, as the runtime's layout computes them, for one chain from the root.
struct Frame {
    host::Rect local;  // canvas pixels, y down, in the space the node's children are laid out in
    host::Vec2 pivotLocal;
    host::Vec2 pivotWorld;  // the node's pivot on the canvas
    float scale = 1;
    host::Vec2 Map(host::Vec2 p) const {
        return {pivotWorld.x + (p.x - pivotLocal.x) * scale, pivotWorld.y + (p.y - pivotLocal.y) * scale};
    }
};

Frame Resolve(const host::Node& node) {
    const host::Node* parent = node.Parent();
    if (!parent) return {{0, 0, host::kCanvasWidth, host::kCanvasHeight}, {0, 0}, {0, 0}, 1};
    const Frame outer = Resolve(*parent);
    const host::Rect& p = outer.local;
    const host::RectTransform& rt = node.rect();
    const float ax0 = p.x + rt.anchorMin.x * p.w;
    const float ax1 = p.x + rt.anchorMax.x * p.w;
    const float ayBottom = p.y + p.h - rt.anchorMin.y * p.h;
    const float ayTop = p.y + p.h - rt.anchorMax.y * p.h;
    const float w = (ax1 - ax0) + rt.size.x;
    const float h = (ayBottom - ayTop) + rt.size.y;
    const host::Vec2 pivot{ax0 + rt.pivot.x * (ax1 - ax0) + node.localPosition().x,
                           ayBottom - rt.pivot.y * (ayBottom - ayTop) - node.localPosition().y};
    Frame mine;
    mine.local = {pivot.x - rt.pivot.x * w, pivot.y - (1 - rt.pivot.y) * h, w, h};
    mine.pivotLocal = pivot;
    mine.pivotWorld = outer.Map(pivot);
    mine.scale = outer.scale * node.scale().x;
    return mine;
}

host::Vec2 ToWorld(host::Vec2 canvas) {
    return {(canvas.x - host::kCanvasWidth / 2) / host::kPixelsPerUnit,
            (host::kCanvasHeight / 2 - canvas.y) / host::kPixelsPerUnit};
}

}  // namespace

host::Vec2 WorldPosition(const host::Node& node) { return ToWorld(Resolve(node).pivotWorld); }

void PlaceAtWorld(host::Node& node, host::Vec2 world) {
    const host::Vec2 now = WorldPosition(node);
    // The parent's scale maps local pixels to canvas pixels; a moved pivot moves by exactly that.
    const float scale = node.Parent() ? Resolve(*node.Parent()).scale : 1.0f;
    if (scale == 0) return;
    node.EditLocalPosition().x += (world.x - now.x) * host::kPixelsPerUnit / scale;
    node.EditLocalPosition().y += (world.y - now.y) * host::kPixelsPerUnit / scale;
}

}  // namespace game::effects
