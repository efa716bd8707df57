#pragma once

#include <vector>

#include "host/Math.h"
#include "host/MeshModifier.h"

namespace platform::core {

// Triangles in canvas pixels (y down), coloured per vertex and, for pictures, with texture
// coordinates. Everything round, partial or tinted per vertex is drawn from one of these, and a
// node's mesh modifiers see exactly these vertices before they are drawn.
class Mesh {
public:
    std::vector<host::Vertex> vertices;
    std::vector<host::Vec2> uvs;  // one per vertex; unused for flat panels
    std::vector<int> indices;

    // Corners in the order top-left, top-right, bottom-right, bottom-left.
    static Mesh Quad(const host::Rect& rect, host::Color color, const host::Rect& uv = {0, 0, 1, 1});
    // The Set forms make the same shapes in this mesh, keeping its buffers, so a frame drawn
    // with one scratch mesh allocates nothing.
    Mesh& SetQuad(const host::Rect& rect, host::Color color, const host::Rect& uv = {0, 0, 1, 1});

    // A flat panel: rounded corners, a vertical gradient from `top` to `bottom`, a border inside the
    // rectangle and a soft edge `feather` pixels wide outside it (so curves do not look jagged).
    // `pixelScale` is output pixels per canvas pixel; it decides how finely corners are cut.
    struct Panel {
        host::Rect rect;
        float radius = 0;
        host::Color top;
        host::Color bottom;
        float borderWidth = 0;
        host::Color border{0, 0, 0, 0};
        float feather = 0;
        float pixelScale = 1;
    };
    static Mesh RoundedPanel(const Panel& panel);
    Mesh& SetRoundedPanel(const Panel& panel);

    // The part of the rectangle swept clockwise from twelve o'clock through amount * 360 degrees.
    static Mesh RadialFill(const host::Rect& rect, float amount, host::Color color,
                           const host::Rect& uv = {0, 0, 1, 1});
    Mesh& SetRadialFill(const host::Rect& rect, float amount, host::Color color, const host::Rect& uv = {0, 0, 1, 1});

    // Turns the mesh about a point, counter-clockwise on screen for positive degrees.
    void Rotate(host::Vec2 pivot, float degrees);
    void MultiplyColor(host::Color tint);
    bool Empty() const { return indices.empty(); }
    void Clear();

private:
    int AddVertex(host::Vec2 p, host::Color c, host::Vec2 uv = {});
};

}  // namespace platform::core
