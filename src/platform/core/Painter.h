#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/Math.h"
#include "host/Text.h"
#include "platform/core/Letterbox.h"
#include "platform/core/Mesh.h"
#include "platform/core/TextCache.h"

namespace platform::core::draw {

// A backend's own handle of a picture or of a rendered text run; 0 draws nothing.
using Texture = std::uintptr_t;

// A panel that is not turned: its rectangle in canvas pixels, corner radius and border in canvas
// pixels at the current scale, colours, and whether its edge is soft.
struct PanelLook {
    host::Rect rect;
    float radius = 0;
    host::Color top{}, bottom{};
    float border = 0;
    host::Color edge{};
    bool feather = false;
};

// How a text run is to be rendered, in output pixels.
using RunStyle = TextStyle;

// A rendered block of text: its lines stacked and aligned among themselves, in output pixels.
struct TextRun {
    Texture texture = 0;
    int width = 0, height = 0;
    int lastLineRight = 0, lastLineTop = 0;  // where a caret after the text goes
    int lineHeight = 0;
    const TextShape* shape = nullptr;  // its lines and text, for a caret; valid as the texture is
};

// What the tree's walk draws through. The mapping from canvas to output pixels (the letterbox,
// times any scaling a pressed button asks for), the clip and the alpha are kept here, the same for
// every backend; a backend supplies the drawing, its pictures and its text. Pushes and pops pair
// up within one frame; Start begins a frame afresh.
class Painter {
public:
    virtual ~Painter() = default;

    // Output pixels per canvas pixel under the current mapping.
    float Scale() const { return m_transform.scale; }
    // What everything drawn now has its alpha multiplied by.
    float Alpha() const { return m_alpha; }
    host::Vec2 ToOutput(host::Vec2 canvas) const;
    host::Rect ToOutput(const host::Rect& canvas) const;
    host::Rect ToCanvas(const host::Rect& output) const;

    // Shrinks or grows what follows about a canvas point.
    void PushScaleAbout(host::Vec2 centre, float factor);
    void PopTransform();

    // Multiplies the alpha of everything drawn until the matching pop.
    void PushAlpha(float alpha);
    void PopAlpha();

    // Intersects the clip with a canvas rectangle; false (and nothing pushed) when the result is
    // empty, so the caller can skip a subtree that cannot show.
    bool PushClip(const host::Rect& canvas);
    void PopClip();
    // Whether any of a canvas rectangle lies inside the clip.
    bool Visible(const host::Rect& canvas) const;

    // Triangles in canvas pixels, coloured per vertex, textured when a texture is given.
    virtual void Fill(const Mesh& mesh, Texture texture = 0) = 0;
    // A picture (or the part `uv` of it) stretched over a canvas rectangle, tinted, turned
    // counter-clockwise about a canvas point.
    virtual void Copy(Texture texture, const host::Rect& uv, const host::Rect& canvas, host::Color tint,
                      float rotation = 0, host::Vec2 pivot = {}) = 0;
    // A picture placed in output pixels as it is, for text rendered at the output's resolution.
    virtual void CopyOutput(Texture texture, const host::Rect& output, host::Color tint) = 0;
    virtual void FillOutputRect(const host::Rect& output, host::Color color) = 0;
    // A rounded, bordered or gradient panel drawn some cheaper way than its triangles; false when
    // the backend has none, and the walk fills the panel's mesh.
    virtual bool FillPanel(const PanelLook& look);

    // The picture named, for about wantWidth x wantHeight output pixels; 0 when there is nothing to
    // draw (yet). A name without a picture gets the backend's placeholder.
    virtual Texture Picture(std::string_view name, int wantWidth, int wantHeight) = 0;
    virtual bool IsPlaceholder(Texture texture) const = 0;
    // The picture's own width / height.
    virtual float Aspect(std::string_view name) = 0;
    // Whether every pixel of the picture is opaque; a backend that cannot tell says false.
    virtual bool Opaque(std::string_view name);

    // Layers: pictures of still parts of the tree kept from frame to frame, as large as the
    // output, so a frame in which little moves redraws little. BeginLayer starts drawing into layer
    // `index` (cleared to transparent) instead of the output; false when the backend keeps no
    // layers (the walk then draws directly). EndLayer goes back to the output; DrawLayer lays a
    // layer's picture over the output as it was drawn.
    virtual bool BeginLayer(size_t index);
    virtual void EndLayer() {}
    virtual void DrawLayer(size_t index);
    // Whether it still holds layer `index`'s picture: a backend may lose them all (its device
    // reset, or a later layer it could not make), and a kept layer is then drawn again.
    virtual bool HasLayer(size_t) const { return false; }
    // Lets a layer's picture go while no frame uses it.
    virtual void ReleaseLayer(size_t) {}

    // The game's font, for fitting and measuring text.
    virtual TextMeasure& Measure() = 0;
    // The best-fit size of a label's text in a box, as TextLayout::BestFit (cached by the backend).
    virtual int FitText(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap) = 0;
    // The text rendered in a style; false when there is nothing to draw or no font.
    virtual bool Text(std::string_view text, const RunStyle& style, TextRun& run) = 0;

protected:
    struct Clip {
        int x0, y0, x1, y1;  // output pixels
    };
    // Starts a frame at a mapping: no clip, no scaling, full alpha.
    void Start(const Letterbox& letterbox);
    // Makes a clip the backend's (null: none).
    virtual void ApplyClip(const Clip* clip) = 0;
    // Applies the current clip again, after the backend changed what it draws into.
    void ReapplyClip() { ApplyClip(m_clips.empty() ? nullptr : &m_clips.back()); }

private:
    struct Transform {
        float scale = 1;
        host::Vec2 offset{};
    };
    Transform m_transform{};
    std::vector<Transform> m_transforms;
    std::vector<Clip> m_clips;
    std::vector<float> m_alphas;
    float m_alpha = 1;
};

}  // namespace platform::core::draw
