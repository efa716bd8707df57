/*
 * Builds coloured triangle lists for plain quads, rounded panels and radial fills, then rotates or
 * tints them in place. Each Set method empties the mesh and refills it, so its buffers can be
 * reused, and the static forms run the same code on a new mesh. Vertices and uvs grow side by side
 * through AddVertex, and indices hold triples pointing into them. Rotate and MultiplyColor touch
 * vertices only, so they belong after the shape is set. Panels and radial fills without a positive
 * size come out empty.
 */
#include "platform/core/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::core {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Does not limit t itself; colorAt clamps it before calling.
host::Color Lerp(host::Color a, host::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

host::Color WithAlpha(host::Color c, float a) { return {c.r, c.g, c.b, a}; }

// The outline of a rounded rectangle, clockwise on screen from the top-left arc. Every call with
// the same `segments` gives the same number of points, so two outlines can be stitched into a ring.
void RoundedOutline(const host::Rect& r, float radius, int segments, std::vector<host::Vec2>& points) {
    // At radius 0 the points of a corner coincide, but their number stays the same, which ring
    // depends on.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    const host::Vec2 centres[4] = {{r.x + radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius}};
    // With y downwards, an angle of 1.5 pi points up, so the first arc runs from the left edge to
    // the top edge.
    const float starts[4] = {kPi, 1.5f * kPi, 0, 0.5f * kPi};  // y grows downwards
    points.clear();
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of each arc are included: 2 segments give 3 points a corner and 12 in all. The
        // straight sides are simply the gaps between neighbouring arcs.
        for (int s = 0; s <= segments; ++s) {
            float a = starts[corner] + 0.5f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            points.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
}

// Each axis stops at its own half, so the size never turns negative: 100 x 40 inset by 30 becomes
// 40 x 0.
host::Rect Inset(const host::Rect& r, float by) {
    float dx = std::min(by, r.w / 2), dy = std::min(by, r.h / 2);
    return {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy};
}

}  // namespace

// The only place that adds to vertices and uvs, which keeps one uv for each vertex; the returned
// index is what the triangles refer to.
int Mesh::AddVertex(host::Vec2 p, host::Color c, host::Vec2 uv) {
    vertices.push_back({p, c});
    uvs.push_back(uv);
    return static_cast<int>(vertices.size()) - 1;
}

Mesh Mesh::Quad(const host::Rect& rect, host::Color color, const host::Rect& uv) {
    Mesh m;
    m.SetQuad(rect, color, uv);
    return m;
}

Mesh& Mesh::SetQuad(const host::Rect& rect, host::Color color, const host::Rect& uv) {
    vertices.clear();
    uvs.clear();
    AddVertex({rect.x, rect.y}, color, {uv.x, uv.y});
    AddVertex({rect.x + rect.w, rect.y}, color, {uv.x + uv.w, uv.y});
    AddVertex({rect.x + rect.w, rect.y + rect.h}, color, {uv.x + uv.w, uv.y + uv.h});
    AddVertex({rect.x, rect.y + rect.h}, color, {uv.x, uv.y + uv.h});
    // Corners go clockwise from the top left, and both triangles share the diagonal from corner 0
    // to corner 2.
    indices.assign({0, 1, 2, 0, 2, 3});
    return *this;
}

void Mesh::Clear() {
    vertices.clear();
    uvs.clear();
    indices.clear();
}

Mesh Mesh::RoundedPanel(const Panel& p) {
    Mesh m;
    m.SetRoundedPanel(p);
    return m;
}

Mesh& Mesh::SetRoundedPanel(const Panel& p) {
    Mesh& m = *this;
    m.Clear();
    const host::Rect& r = p.rect;
    // Written as negated comparisons so that a NaN size is turned away along with zero and
    // negative ones.
    if (!(r.w > 0) || !(r.h > 0)) return m;
    float radius = std::clamp(p.radius, 0.0f, std::min(r.w, r.h) / 2);
    // About one segment per three output pixels of arc, within reason.
    int segments = radius <= 0 ? 1 : std::clamp(static_cast<int>(radius * p.pixelScale / 3) + 2, 2, 16);
    // Colour depends on height alone, so points of the body and the feather at the same y match.
    // The clamp gives halo points above or below the panel the plain top or bottom colour.
    auto colorAt = [&](float y) { return Lerp(p.top, p.bottom, std::clamp((y - r.y) / r.h, 0.0f, 1.0f)); };

    float border = std::clamp(p.borderWidth, 0.0f, std::min(r.w, r.h) / 2);
    // The outlines' buffers are kept from call to call.
    static thread_local std::vector<host::Vec2> outer, inset, halo;
    RoundedOutline(r, radius, segments, outer);
    // Taking the border off the radius keeps both arcs around the same centre and the border
    // evenly wide: radius 10 with border 4 gives 6. A border wider than the radius gives a
    // negative value, which RoundedOutline clamps to a square corner.
    if (border > 0) RoundedOutline(Inset(r, border), radius - border, segments, inset);
    const std::vector<host::Vec2>& inner = border > 0 ? inset : outer;
    const int n = static_cast<int>(outer.size());

    // Body: a fan over the inner outline, which is convex.
    int centre = m.AddVertex({r.x + r.w / 2, r.y + r.h / 2}, colorAt(r.y + r.h / 2));
    int first = static_cast<int>(m.vertices.size());
    for (auto& q : inner) m.AddVertex(q, colorAt(q.y));
    // The modulo closes the fan by joining the last outline point to the first.
    for (int i = 0; i < n; ++i) m.indices.insert(m.indices.end(), {centre, first + i, first + (i + 1) % n});

    // Stitches two outlines of n points into a closed band, pairing points by index, so both must
    // come from the same segment count. It adds vertices of its own instead of reusing the body's,
    // which lets border and body meet with different colours.
    auto ring = [&](const std::vector<host::Vec2>& a, const std::vector<host::Vec2>& b, auto colorA, auto colorB) {
        int base = static_cast<int>(m.vertices.size());
        for (int i = 0; i < n; ++i) {
            m.AddVertex(a[static_cast<size_t>(i)], colorA(a[static_cast<size_t>(i)]));
            m.AddVertex(b[static_cast<size_t>(i)], colorB(b[static_cast<size_t>(i)]));
        }
        for (int i = 0; i < n; ++i) {
            // Points of a sit at even offsets from base and points of b at odd ones; each step
            // joins pair i to the next pair with two triangles, and the last step wraps to pair 0.
            int a0 = base + 2 * i, b0 = a0 + 1, a1 = base + 2 * ((i + 1) % n), b1 = a1 + 1;
            m.indices.insert(m.indices.end(), {a0, b0, b1, a0, b1, a1});
        }
    };
    auto borderColor = [&](host::Vec2) { return p.border; };
    if (border > 0) ring(inner, outer, borderColor, borderColor);
    if (p.feather > 0) {
        host::Rect grown{r.x - p.feather, r.y - p.feather, r.w + 2 * p.feather, r.h + 2 * p.feather};
        // The radius grows with the rectangle, so the soft edge is as wide around the corners as
        // along the sides.
        RoundedOutline(grown, radius + p.feather, segments, halo);
        auto edge = [&](host::Vec2 q) { return border > 0 ? p.border : colorAt(q.y); };
        // Only alpha drops to zero; the halo keeps the edge's own colour, so the fade does not
        // shift towards black.
        auto clear = [&](host::Vec2 q) { return WithAlpha(edge(q), 0); };
        ring(outer, halo, edge, clear);
    }
    return m;
}

Mesh Mesh::RadialFill(const host::Rect& rect, float amount, host::Color color, const host::Rect& uv) {
    Mesh m;
    m.SetRadialFill(rect, amount, color, uv);
    return m;
}

Mesh& Mesh::SetRadialFill(const host::Rect& rect, float amount, host::Color color, const host::Rect& uv) {
    Mesh& m = *this;
    m.Clear();
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || !(rect.w > 0) || !(rect.h > 0)) return m;
    float hw = rect.w / 2, hh = rect.h / 2;
    host::Vec2 c{rect.x + hw, rect.y + hh};
    auto uvOf = [&](host::Vec2 q) {
        return host::Vec2{uv.x + (q.x - rect.x) / rect.w * uv.w, uv.y + (q.y - rect.y) / rect.h * uv.h};
    };
    // Where a ray from the centre at angle a (clockwise from straight up) leaves the rectangle.
    auto edgeAt = [&](float a) {
        float dx = std::sin(a), dy = -std::cos(a);
        // The nearer side stops the ray; a direction almost parallel to a side gets a huge
        // distance instead of a division by zero. Straight up with hw 50 and hh 20 gives t = 20.
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
        return host::Vec2{c.x + dx * t, c.y + dy * t};
    };
    float end = amount * 2 * kPi;
    // The angle from straight up to the top-right corner, 45 degrees for a square; the other three
    // corners follow by symmetry.
    float cornerAngle = std::atan2(hw, hh);
    // Room for the start, four corners and the end, all used by a full fill. Corners already
    // passed must be rim points, or a triangle would cut across them. In a square, amount 0.25
    // gives 0, 45 and 90 degrees.
    float angles[6] = {0};
    size_t count = 1;
    for (float a : {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, 2 * kPi - cornerAngle})
        if (a < end) angles[count++] = a;
    angles[count++] = end;

    int centre = m.AddVertex(c, color, uvOf(c));
    for (size_t i = 0; i < count; ++i) {
        host::Vec2 q = edgeAt(angles[i]);
        m.AddVertex(q, color, uvOf(q));
    }
    // The centre is vertex 0, so rim points start at 1. The fan is not wrapped: a full fill ends
    // with a point back at the top.
    for (int i = 1; i + 1 < static_cast<int>(m.vertices.size()); ++i)
        m.indices.insert(m.indices.end(), {centre, i, i + 1});
    return m;
}

// Positions turn and uvs stay, so a picture turns with its shape. At 90 degrees a point right of
// the pivot ends up straight above it.
void Mesh::Rotate(host::Vec2 pivot, float degrees) {
    if (degrees == 0) return;
    float a = degrees * kPi / 180, cs = std::cos(a), sn = std::sin(a);
    for (auto& v : vertices) {
        float dx = v.position.x - pivot.x, dy = v.position.y - pivot.y;
        // Counter-clockwise on a screen whose y grows downwards.
        v.position = {pivot.x + dx * cs + dy * sn, pivot.y - dx * sn + dy * cs};
    }
}

// Alpha is multiplied too, and repeated calls add up: 0.8 tinted by 0.5 gives 0.4, and a second
// time 0.2.
void Mesh::MultiplyColor(host::Color tint) {
    for (auto& v : vertices) v.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
}

}  // namespace platform::core
