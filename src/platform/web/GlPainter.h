#pragma once

#include <cstdint>
#include <vector>

#include "host/Math.h"
#include "platform/core/Letterbox.h"
#include "platform/core/Mesh.h"

namespace platform::web {

// Draws canvas-space shapes and pictures into the page's WebGL canvas through the current mapping
// from canvas pixels to output pixels (the letterbox, times any scaling a pressed button asks for)
// and inside the current clip: the browser's counterpart of the window's Painter, with the same
// pushes and pops. Triangles are gathered and handed to the page in one call per run of the same
// texture and clip; End (or any change of either) sends what is gathered.
class GlPainter {
public:
    void Begin(const core::Letterbox& letterbox, int outputWidth, int outputHeight);
    void End() { Flush(); }

    float Scale() const { return m_transform.scale; }
    host::Vec2 ToOutput(host::Vec2 canvas) const;
    host::Rect ToOutput(const host::Rect& canvas) const;
    host::Rect ToCanvas(const host::Rect& output) const;

    void PushScaleAbout(host::Vec2 centre, float factor);
    void PopTransform();

    // Intersects the clip with a canvas rectangle; false (and nothing pushed) when the result is
    // empty, so the caller can skip a subtree that cannot show.
    bool PushClip(const host::Rect& canvas);
    void PopClip();
    bool Visible(const host::Rect& canvas) const;

    void Fill(const core::Mesh& mesh, int texture = 0);
    // A picture (or the part `uv` of it) stretched over a canvas rectangle, tinted, turned
    // counter-clockwise about a canvas point.
    void Copy(int texture, const host::Rect& uv, const host::Rect& canvas, host::Color tint, float rotation = 0,
              host::Vec2 pivot = {});
    // A picture placed in output pixels as it is, for text rendered at the output's resolution.
    void CopyOutput(int texture, const host::Rect& output, host::Color tint);
    void FillOutputRect(const host::Rect& output, host::Color color);

private:
    struct Transform {
        float scale = 1;
        host::Vec2 offset{};
    };
    struct Clip {
        int x0, y0, x1, y1;
    };
    // Vertices already in output pixels.
    void Add(const std::vector<host::Vertex>& vertices, const std::vector<host::Vec2>& uvs,
             const std::vector<int>& indices, int texture, bool toOutput);
    void Flush();
    void ApplyClip();

    Transform m_transform{};
    std::vector<Transform> m_transforms;
    std::vector<Clip> m_clips;
    int m_width = 0, m_height = 0;
    int m_texture = 0;
    std::vector<float> m_vertices;
    std::vector<uint16_t> m_indices;
};

}  // namespace platform::web
