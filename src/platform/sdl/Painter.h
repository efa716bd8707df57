#pragma once

#include <vector>

#include <SDL.h>

#include "host/Math.h"
#include "platform/core/Letterbox.h"
#include "platform/core/Mesh.h"

namespace platform::sdl {

// Draws canvas-space shapes and pictures onto an SDL renderer through the current mapping from
// canvas pixels to output pixels (the letterbox, times any scaling a pressed button asks for) and
// inside the current clip. Pushes and pops pair up within one frame; Begin starts a frame afresh.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : m_renderer(renderer) {}

    void Begin(const core::Letterbox& letterbox);
    SDL_Renderer* Sdl() const { return m_renderer; }

    // Output pixels per canvas pixel under the current mapping.
    float Scale() const { return m_transform.scale; }
    host::Vec2 ToOutput(host::Vec2 canvas) const;
    host::Rect ToOutput(const host::Rect& canvas) const;
    host::Rect ToCanvas(const SDL_FRect& output) const;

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

    void Fill(const core::Mesh& mesh, SDL_Texture* texture = nullptr);
    // A picture (or part of it) stretched over a canvas rectangle, tinted, turned counter-clockwise
    // about a canvas point.
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const host::Rect& canvas, host::Color tint,
              float rotation = 0, host::Vec2 pivot = {});
    // A picture placed in output pixels as it is, for text rendered at the output's resolution.
    void CopyOutput(SDL_Texture* texture, const SDL_FRect& output, host::Color tint);
    void FillOutputRect(const SDL_FRect& output, host::Color color);

    static SDL_Color ToSdl(host::Color c);

private:
    struct Transform {
        float scale = 1;
        host::Vec2 offset{};
    };
    void ApplyClip();

    SDL_Renderer* m_renderer;
    Transform m_transform{};
    std::vector<Transform> m_transforms;
    std::vector<SDL_Rect> m_clips;
    std::vector<float> m_alphas;
    float m_alpha = 1;
    std::vector<SDL_Vertex> m_scratch;
};

}  // namespace platform::sdl
