#pragma once

#include <cstdint>
#include <memory>

#include "host/MeshModifier.h"

namespace game {

// A two-colour gradient over the vertices of the graphic it is attached to (a text label or an
// image). The renderer calls it each time it builds that graphic's mesh, just before drawing.
//
// Vertical runs from EndColor at the lowest vertex to StartColor at the highest; Horizontal from
// EndColor at the left edge to StartColor at the right. A positive Offset (in fractions of the
// extent) moves the gradient toward StartColor's side, so more of the graphic shows EndColor.
// A graphic with no extent along the gradient (every vertex on one line) is coloured as if all its
// vertices sat in the middle of the gradient: t = 0.5 - Offset, so there is no division by zero.
class Gradient1 final : public host::MeshModifier {
public:
    std::string_view TypeName() const override { return "Gradient1"; }
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<Gradient1>(*this); }

    enum Type { Vertical = 0, Horizontal = 1 };
    struct Color32 {
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
    };

    Type GradientType = Vertical;
    float Offset = 0;
    Color32 StartColor{255, 255, 255, 255};
    Color32 EndColor{0, 0, 0, 255};

    void ModifyMesh(host::VertexStream& stream) override;

    // The colour at t (clamped to 0..1), channel by channel e + (s - e) * t with the fraction
    // dropped.
    Color32 At(float t) const;
};

}  // namespace game
