/*
 * Draws pictures, meshes, panels and text blocks through an SDL renderer, either at once or by way
 * of a noted frame. Drawing calls become ops that pass through Note, which hands them straight to
 * Issue or, between StartComposing and FinishComposing, stores them with their bounds and a hash.
 * FinishComposing compares that list with the previous frame's and issues again only what touches
 * the changed rectangles; Present then puts the result on the window. Mesh ops hold offsets into
 * the shared vertex and index arrays, so those arrays must stay as they are until the ops have
 * been issued.
 */
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "host/Fnv.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"

namespace platform::sdl {

namespace {

// Maps 0..1 to 0..255 by rounding, so 0.5 gives 128 and 1.7 is held to 255. The test is a negated
// comparison because comparing NaN is always false, which sends it to 0 along with the negatives.
Uint8 Channel(float v) {
    if (!(v > 0)) return 0;  // NaN draws as nothing rather than as garbage
    return static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255));
}

// Widened before multiplying, so large sides cannot overflow an int.
int64_t Area(const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; }

}  // namespace

SDL_Color Painter::ToSdl(host::Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Looks for a way to copy part of the GL back buffer to the window. Null comes back when an entry
// point, the current display or drawable, or the extension is missing, and StartComposing then
// keeps the frame in a texture of its own.
std::unique_ptr<Painter::PartialPresent> Painter::PartialPresent::Find(SDL_Renderer* renderer) {
    // SDL draws through its context only once something is drawn: it is current after a flush.
    SDL_RenderFlush(renderer);
    using Display = void* (*)();
    using Drawable = unsigned long (*)();
    using Extensions = const char* (*)(void*, int);
    // Looked up at run time, so nothing here links against GLX. GLX may hand out an address even
    // for a function the display does not support, which is why the extension list is read as
    // well.
    auto display = reinterpret_cast<Display>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    auto drawable = reinterpret_cast<Drawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!display || !drawable || !extensions || !copy) return nullptr;
    auto found = std::make_unique<PartialPresent>();
    found->m_display = display();
    found->m_drawable = drawable();
    found->m_copy = copy;
    if (!found->m_display || !found->m_drawable) return nullptr;
    const char* names = extensions(found->m_display, 0);
    std::string_view list = names ? names : "";
    constexpr std::string_view kName = "GLX_MESA_copy_sub_buffer";
    // The list is separated by spaces and only a whole word counts: a longer name that merely
    // begins with this one has another character at end, so it is passed over and the search goes
    // on one character later.
    for (size_t at = list.find(kName); at != std::string_view::npos; at = list.find(kName, at + 1)) {
        size_t end = at + kName.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return found;
    }
    return nullptr;
}

// GLX measures y from the bottom of the window, so (x, y) is the lower left corner here; Present
// does the turning over.
void Painter::PartialPresent::Show(int x, int y, int w, int h) const { m_copy(m_display, m_drawable, x, y, w, h); }

Painter::Painter(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text)
    : m_renderer(renderer), m_sprites(sprites), m_text(text), m_panels(renderer) {}

// SDL frees a renderer's textures along with it, so the painter has to go before its renderer
// does.
Painter::~Painter() { DropLayers(); }

// The composed frame goes together with the layers. Clearing m_frameValid makes the next composed
// frame a whole redraw, and StartComposing makes a new texture when it finds none.
void Painter::DropLayers() {
    for (Layer& layer : m_layers)
        if (layer.texture) SDL_DestroyTexture(layer.texture);
    m_layers.clear();
    if (m_frame) SDL_DestroyTexture(m_frame);
    m_frame = nullptr;
    m_frameValid = false;
}

// Sends the drawing that follows into a texture the size of the output, until EndLayer. On false
// the caller has no layer to draw into. It refuses while ops are being noted, because they are
// issued only later and would miss the layer. Once a layer fails, m_layersWork turns later calls
// away at once.
bool Painter::BeginLayer(size_t index) {
    if (!m_layersWork || m_noting) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    // Indexes need not arrive in order: slots skipped over stay empty, and DrawLayer passes them
    // by.
    if (m_layers.size() <= index) m_layers.resize(index + 1);
    Layer& layer = m_layers[index];
    if (!layer.texture || layer.width != w || layer.height != h) {
        if (layer.texture) SDL_DestroyTexture(layer.texture);
        // A layer's texture is kept from frame to frame and replaced only when the output size
        // changes. As an example of the blending set below, red at half alpha lands in the clear
        // target as about 128 red with alpha 128; the usual blending would multiply it by alpha
        // again, to about 64, and the layer would look too dark.
        layer = {SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h), w, h};
        // Drawn into a transparent target with the usual blending, colours come out multiplied
        // by their alpha: laid over, they are added as they are.
        SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        // Not every SDL renderer takes a custom blend mode, so a refusal counts the same as a
        // missing texture.
        if (!layer.texture || SDL_SetTextureBlendMode(layer.texture, premultiplied) != 0) {
            m_layersWork = false;
            // This empties m_layers, so the layer reference is dead from here on and the function
            // must return.
            DropLayers();
            return false;
        }
    }
    if (SDL_SetRenderTarget(m_renderer, layer.texture) != 0) {
        m_layersWork = false;
        DropLayers();
        return false;
    }
    // Fully transparent, so whatever the layer does not cover lets the output below it show
    // through.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    // SDL keeps the clip rectangle per render target, so it has to be set again after the switch,
    // here and in EndLayer.
    ReapplyClip();
    return true;
}

void Painter::EndLayer() {
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    ReapplyClip();
}

void Painter::DrawLayer(size_t index) {
    if (m_noting || index >= m_layers.size() || !m_layers[index].texture) return;
    SDL_RenderCopy(m_renderer, m_layers[index].texture, nullptr, nullptr);
}

// The slot stays and only its texture goes, so the other layers keep their indexes.
void Painter::ReleaseLayer(size_t index) {
    if (index >= m_layers.size() || !m_layers[index].texture) return;
    SDL_DestroyTexture(m_layers[index].texture);
    m_layers[index] = {};
}

void Painter::Begin(const core::Letterbox& letterbox) {
    Start(letterbox);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

// Turns corners into position and size: x0 of 10 and x1 of 110 give a width of 100. While noting,
// the clip is only remembered; Note copies it into each op, and FinishComposing sets it in SDL
// when the op is replayed.
void Painter::ApplyClip(const Clip* clip) {
    m_clipped = clip != nullptr;
    if (clip) m_clip = {clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0};
    if (!m_noting) ApplySdlClip(clip ? &m_clip : nullptr);
}

void Painter::ApplySdlClip(const SDL_Rect* clip) { SDL_RenderSetClipRect(m_renderer, clip); }

void Painter::Clear(SDL_Color color) {
    Op op;
    op.kind = Op::Kind::Clear;
    op.color = color;
    Note(op);
}

// Converts the points to output pixels and applies the current alpha now, so a noted op no longer
// depends on the painter's state. Vertices without a texture coordinate get (0, 0).
void Painter::Fill(const core::Mesh& mesh, Texture handle) {
    if (mesh.Empty()) return;
    Op op;
    op.kind = Op::Kind::Geometry;
    op.texture = Sdl(handle);
    op.color = {255, 255, 255, 255};
    op.firstVertex = static_cast<uint32_t>(m_vertices.size());
    op.vertices = static_cast<uint32_t>(mesh.vertices.size());
    op.firstIndex = static_cast<uint32_t>(m_indices.size());
    op.indices = static_cast<uint32_t>(mesh.indices.size());
    float alpha = Alpha();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const host::Vertex& v = mesh.vertices[i];
        host::Vec2 p = ToOutput(v.position);
        host::Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : host::Vec2{};
        host::Color c = v.color;
        c.a *= alpha;
        m_vertices.push_back({{p.x, p.y}, ToSdl(c), {uv.x, uv.y}});
    }
    // Indices are stored as the mesh has them, counted from its own first vertex. If 6 vertices
    // are already stored, this mesh has firstVertex 6 and its index 0 still means its own first
    // one, because Issue passes a pointer moved on by firstVertex.
    m_indices.insert(m_indices.end(), mesh.indices.begin(), mesh.indices.end());
    Note(op);
}

void Painter::Copy(Texture handle, const host::Rect& uv, const host::Rect& canvas, host::Color tint, float rotation,
                   host::Vec2 pivot) {
    SDL_Texture* texture = Sdl(handle);
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // From fractions of the texture to texels: uv.x of 0.25 in a texture 200 wide gives 50. Width
    // and height are at least one texel, so a very thin cut still has something to sample.
    SDL_Rect source{static_cast<int>(std::lround(uv.x * static_cast<float>(tw))),
                    static_cast<int>(std::lround(uv.y * static_cast<float>(th))),
                    std::max(1, static_cast<int>(std::lround(uv.w * static_cast<float>(tw)))),
                    std::max(1, static_cast<int>(std::lround(uv.h * static_cast<float>(th))))};
    Copy(texture, &source, canvas, tint, rotation, pivot);
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect* source, const host::Rect& canvas, host::Color tint) {
    Copy(texture, source, canvas, tint, 0, {});
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect* source, const host::Rect& canvas, host::Color tint,
                   float rotation, host::Vec2 pivot) {
    if (!texture) return;
    host::Rect o = ToOutput(canvas);
    Op op;
    op.kind = Op::Kind::Copy;
    op.texture = texture;
    tint.a *= Alpha();
    op.color = ToSdl(tint);
    op.whole = source == nullptr;
    if (source) op.source = *source;
    op.dest = {o.x, o.y, o.w, o.h};
    // A known shape tells where the picture has visible and opaque texels, which lets Note shrink
    // the op's bounds and Hides find what it covers.
    if (const PictureShape* shape = m_sprites.Shape(texture)) {
        op.shaped = true;
        op.shape = *shape;
    }
    if (rotation != 0) {
        host::Vec2 p = ToOutput(pivot);
        // SDL turns clockwise; the tree's rotation is counter-clockwise.
        op.angle = -rotation;
        // SDL takes the turning point relative to the destination's corner, not to the output.
        op.centre = {p.x - o.x, p.y - o.y};
    }
    Note(op);
}

// The rectangle is already in output pixels, so it skips the letterbox conversion that Copy makes.
void Painter::CopyOutput(Texture handle, const host::Rect& output, host::Color tint) {
    SDL_Texture* texture = Sdl(handle);
    if (!texture) return;
    Op op;
    op.kind = Op::Kind::Copy;
    op.texture = texture;
    tint.a *= Alpha();
    op.color = ToSdl(tint);
    op.dest = {output.x, output.y, output.w, output.h};
    Note(op);
}

void Painter::FillOutputRect(const host::Rect& output, host::Color color) {
    color.a *= Alpha();
    Op op;
    op.kind = Op::Kind::Fill;
    op.color = ToSdl(color);
    op.dest = {output.x, output.y, output.w, output.h};
    Note(op);
}

// Makes the SDL calls for one op, whether direct or replayed. Tint and blend mode belong to the
// texture in SDL and several ops may share one, so each op sets them afresh.
void Painter::Issue(const Op& op) {
    const SDL_Color& c = op.color;
    switch (op.kind) {
    case Op::Kind::Clear:
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        if (m_replaying) {
            // Only inside the clip, which a clear would not keep to.
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(m_renderer, nullptr);
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        } else {
            SDL_RenderClear(m_renderer);
        }
        break;
    case Op::Kind::Fill: {
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(m_renderer, &op.dest);
        break;
    }
    case Op::Kind::Geometry:
        if (op.texture) {
            // An earlier copy may have left its tint on this texture; a mesh carries its colours
            // in its vertices.
            SDL_SetTextureColorMod(op.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(op.texture, 255);
            SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
        }
        // The pointers are worked out only now, because the arrays may move in memory as later
        // meshes are added.
        SDL_RenderGeometry(m_renderer, op.texture, m_vertices.data() + op.firstVertex, static_cast<int>(op.vertices),
                           m_indices.data() + op.firstIndex, static_cast<int>(op.indices));
        break;
    case Op::Kind::Copy:
        SDL_SetTextureColorMod(op.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(op.texture, c.a);
        SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
        if (op.angle == 0)
            SDL_RenderCopyF(m_renderer, op.texture, op.whole ? nullptr : &op.source, &op.dest);
        else
            SDL_RenderCopyExF(m_renderer, op.texture, op.whole ? nullptr : &op.source, &op.dest, op.angle, &op.centre,
                              SDL_FLIP_NONE);
        break;
    }
}

// Issues the op at once, or, while noting, works out which pixels it may touch, hashes it and
// stores it. An op that cannot reach the output or its clip is left out of the list, so it plays
// no part in the comparison between frames.
void Painter::Note(Op& op) {
    if (!m_noting) {
        // Drawn over the composed frame (an overlay): the output no longer shows only it.
        LostPicture();
        Issue(op);
        // A direct frame's geometry is not kept.
        m_vertices.clear();
        m_indices.clear();
        return;
    }
    // Where it may draw: its shape's box, a pixel wider for soft edges and filtering.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Grows the box to hold a point; the first point starts it, so the zeros it was declared with
    // never count.
    auto take = [&](float x, float y, bool first) {
        x0 = first ? x : std::min(x0, x);
        y0 = first ? y : std::min(y0, y);
        x1 = first ? x : std::max(x1, x);
        y1 = first ? y : std::max(y1, y);
    };
    bool everywhere = op.kind == Op::Kind::Clear;
    if (op.kind == Op::Kind::Geometry) {
        for (uint32_t i = 0; i < op.vertices; ++i) {
            const SDL_FPoint& p = m_vertices[op.firstVertex + i].position;
            take(p.x, p.y, i == 0);
        }
    } else if (op.kind != Op::Kind::Clear) {
        // A picture's transparent margins are not drawn.
        SDL_FRect shows = Shows(op);
        if (!(shows.w > 0 && shows.h > 0)) return;
        if (op.angle == 0) {
            take(shows.x, shows.y, true);
            take(shows.x + shows.w, shows.y + shows.h, false);
        } else {
            // Turned either way about its centre: the box holds both. A whole picture also stays within the circle its
            // texels reach from its centre, which for a round one is the tighter box.
            float cx = op.dest.x + op.centre.x, cy = op.dest.y + op.centre.y;
            // SDL takes degrees, the C++ functions radians.
            double radians = op.angle * 3.14159265358979323846 / 180;
            float cs = static_cast<float>(std::cos(radians)), sn = static_cast<float>(std::sin(radians));
            bool round = op.shaped && op.whole && op.shape.width > 0 && op.shape.height > 0;
            float reach = 0;
            if (round)
                reach = (op.shape.reach + 1) * std::max(op.dest.w / static_cast<float>(op.shape.width),
                                                        op.dest.h / static_cast<float>(op.shape.height));
            // From the turning point to the picture's middle: the circle lies around the middle,
            // which itself moves when the picture turns about another point.
            float mx = op.dest.x + op.dest.w / 2 - cx, my = op.dest.y + op.dest.h / 2 - cy;
            bool first = true;
            for (float sign : {1.0f, -1.0f}) {
                float bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
                bool corner = true;
                for (float dx : {shows.x - cx, shows.x + shows.w - cx})
                    for (float dy : {shows.y - cy, shows.y + shows.h - cy}) {
                        // Turns one corner about (cx, cy). At 90 degrees a corner 10 to the right
                        // ends 10 below for sign 1 and 10 above for sign -1, and the final box
                        // holds both.
                        float x = cx + dx * cs - sign * dy * sn, y = cy + sign * dx * sn + dy * cs;
                        bx0 = corner ? x : std::min(bx0, x);
                        by0 = corner ? y : std::min(by0, y);
                        bx1 = corner ? x : std::max(bx1, x);
                        by1 = corner ? y : std::max(by1, y);
                        corner = false;
                    }
                if (round) {
                    float x = cx + mx * cs - sign * my * sn, y = cy + sign * mx * sn + my * cs;
                    // Both boxes hold the picture, so their overlap does too.
                    bx0 = std::max(bx0, x - reach);
                    by0 = std::max(by0, y - reach);
                    bx1 = std::min(bx1, x + reach);
                    by1 = std::min(by1, y + reach);
                }
                take(bx0, by0, first);
                take(bx1, by1, false);
                first = false;
            }
        }
    }
    SDL_Rect output{0, 0, m_frameW, m_frameH};
    // Huge values and NaN fail these comparisons and count as the whole output. Converting them to
    // int below would be undefined.
    if (everywhere || !(std::fabs(x0) < 1e7f && std::fabs(y0) < 1e7f && std::fabs(x1) < 1e7f && std::fabs(y1) < 1e7f)) {
        op.bounds = output;
    } else {
        // Rounded outward with a pixel added: 10.3 to 20.2 becomes 9 to 22.
        int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
        int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
        SDL_Rect box{ix0, iy0, ix1 - ix0, iy1 - iy0};
        if (!SDL_IntersectRect(&box, &output, &op.bounds)) return;
    }
    op.clipped = m_clipped;
    op.clip = m_clip;
    if (m_clipped) {
        SDL_Rect inside;
        if (!SDL_IntersectRect(&op.bounds, &m_clip, &inside)) return;
        op.bounds = inside;
    }
    // The hash takes in what decides the op's pixels. FinishComposing gives it to the comparison
    // with the last frame, so a new field of Op that changes the drawing must be added here too,
    // or a change in it could go unseen.
    host::Fnv1a print;
    print.Add(op.kind);
    print.Add(Identity(op.texture));
    print.Add(op.color);
    print.Add(op.whole);
    if (!op.whole) print.Add(op.source);
    print.Add(op.dest);
    print.Add(op.angle);
    print.Add(op.centre);
    print.Add(op.clipped);
    // m_clip keeps its old value after clipping ends, so it is hashed only when in use; otherwise
    // equal ops could differ.
    if (op.clipped) print.Add(op.clip);
    print.Add(op.bounds);
    if (op.vertices) {
        // The contents are hashed and not the offsets, which shift whenever an earlier mesh gains
        // or loses vertices.
        print.Words(m_vertices.data() + op.firstVertex, op.vertices * sizeof(SDL_Vertex));
        print.Words(m_indices.data() + op.firstIndex, op.indices * sizeof(int));
    }
    op.print = print.value;
    m_ops.push_back(op);
}

// Gives a texture a number that stays with it as SDL user data. A pointer would not do, since a
// new texture may get the address of a freed one. With the counter at 5 the number is 11 for an
// opaque texture and 10 otherwise. Only the first call sets it; later ones ignore the opaque
// argument. No texture is 0.
uint64_t Painter::Identity(SDL_Texture* texture, bool opaque) {
    if (!texture) return 0;
    if (void* known = SDL_GetTextureUserData(texture)) return reinterpret_cast<uintptr_t>(known);
    // The lowest bit says whether every pixel of it is opaque, as its picture said when first seen.
    uint64_t id = m_nextIdentity++ << 1 | (opaque ? 1 : 0);
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
    return id;
}

// The part of the destination that the picture's visible content can reach. With a source 100 wide
// drawn 200 wide at 0, content from 20 to 50 gives (20 - 1) * 2 = 38 to (50 + 1) * 2 = 102. If the
// cut holds no content the result is empty and Note drops the op.
SDL_FRect Painter::Shows(const Op& op) const {
    if (op.kind != Op::Kind::Copy || !op.shaped) return op.dest;
    const PictureShape& shape = op.shape;
    SDL_Rect source = op.whole ? SDL_Rect{0, 0, shape.width, shape.height} : op.source;
    if (source.w <= 0 || source.h <= 0) return op.dest;
    SDL_Rect seen;
    if (!SDL_IntersectRect(&shape.content, &source, &seen)) return {};
    // A texel beyond the content is blended into the pixels next to it.
    float kx = op.dest.w / static_cast<float>(source.w), ky = op.dest.h / static_cast<float>(source.h);
    float x0 = op.dest.x + static_cast<float>(seen.x - 1 - source.x) * kx;
    float y0 = op.dest.y + static_cast<float>(seen.y - 1 - source.y) * ky;
    float x1 = op.dest.x + static_cast<float>(seen.x + seen.w + 1 - source.x) * kx;
    float y1 = op.dest.y + static_cast<float>(seen.y + seen.h + 1 - source.y) * ky;
    x0 = std::max(x0, op.dest.x);
    y0 = std::max(y0, op.dest.y);
    x1 = std::min(x1, op.dest.x + op.dest.w);
    y1 = std::min(y1, op.dest.y + op.dest.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels where nothing below this op can show, used to plan the redraw. It must err on the
// small side: too large a rectangle could leave out something visible, while an empty one only
// costs extra drawing. Meshes and turned copies count as hiding nothing.
SDL_Rect Painter::Hides(const Op& op) {
    // A fill, or an unturned copy at full alpha of texels that are all opaque, paints its pixels with no see-through.
    SDL_Rect none{0, 0, 0, 0};
    if (op.angle != 0 || op.color.a != 255) return none;
    SDL_Rect hides = none;
    if (op.kind == Op::Kind::Clear) {
        hides = {0, 0, m_frameW, m_frameH};
    } else if (op.kind == Op::Kind::Fill || op.kind == Op::Kind::Copy) {
        // The pixels wholly inside the destination; for a copy, those whose centre samples only opaque texels.
        double x0 = op.dest.x, y0 = op.dest.y, x1 = op.dest.x + op.dest.w, y1 = op.dest.y + op.dest.h;
        if (op.kind == Op::Kind::Copy) {
            const PictureShape* shape = op.shaped ? &op.shape : nullptr;
            bool opaque = Identity(op.texture) & 1;
            // Without a shape, an opaque texture counts as opaque throughout; the huge square
            // stands for a size not yet asked for and is replaced below when the whole texture is
            // drawn.
            SDL_Rect core = shape ? shape->core : opaque ? SDL_Rect{0, 0, 1 << 20, 1 << 20} : none;
            if (core.w <= 0 || core.h <= 0) return none;
            SDL_Rect source = op.source;
            if (op.whole) {
                int w = 0, h = 0;
                if (shape) {
                    w = shape->width;
                    h = shape->height;
                } else if (SDL_QueryTexture(op.texture, nullptr, nullptr, &w, &h) != 0) {
                    return none;
                }
                source = {0, 0, w, h};
                if (!shape) core = source;
            }
            if (source.w <= 0 || source.h <= 0) return none;
            int texW = shape ? shape->width : core.x + core.w, texH = shape ? shape->height : core.y + core.h;
            // Blended between texels, a pixel takes the ones within half a texel of where it samples; nearest, the one
            // it falls in. Beyond the texture's edge the edge texel repeats.
            bool nearest = shape && shape->nearest;
            double margin = nearest ? 0 : 0.5, tiny = 1e-3;
            // The range of sample positions that touch only opaque texels. Where the core reaches
            // the texture's edge there is no limit on that side, because the edge texel repeats.
            double lo[2] = {core.x == 0 ? -1e9 : core.x + margin, core.y == 0 ? -1e9 : core.y + margin};
            double hi[2] = {core.x + core.w == texW ? 1e9 : core.x + core.w - margin - (nearest ? tiny : 0),
                            core.y + core.h == texH ? 1e9 : core.y + core.h - margin - (nearest ? tiny : 0)};
            double kx = op.dest.w / source.w, ky = op.dest.h / source.h;
            // A pixel's centre at x samples source.x + (x - dest.x) / kx.
            x0 = std::max(x0, op.dest.x + (lo[0] - source.x) * kx - 0.5);
            x1 = std::min(x1, op.dest.x + (hi[0] - source.x) * kx + 0.5);
            y0 = std::max(y0, op.dest.y + (lo[1] - source.y) * ky - 0.5);
            y1 = std::min(y1, op.dest.y + (hi[1] - source.y) * ky + 0.5);
        }
        // Rounded inward, with a little slack so that an edge at 20.00001 still counts as 20. The
        // limit of a million keeps the conversion to int in range.
        double lx = std::max(std::ceil(x0 - 1e-4), -1e6), ly = std::max(std::ceil(y0 - 1e-4), -1e6);
        double rx = std::min(std::floor(x1 + 1e-4), 1e6), ry = std::min(std::floor(y1 + 1e-4), 1e6);
        if (!(rx > lx && ry > ly)) return none;
        hides = {static_cast<int>(lx), static_cast<int>(ly), static_cast<int>(rx - lx), static_cast<int>(ry - ly)};
    }
    if (op.clipped && !SDL_IntersectRect(&op.clip, &hides, &hides)) return none;
    return hides;
}

uint64_t Painter::Released() const { return m_sprites.Released() + m_panels.Released(); }

// The renderer is asked once and the answer kept, with a negative m_composes meaning not asked
// yet. m_composeOn is read on each call, so composing can be switched without asking again.
bool Painter::Composes() {
    if (m_composes < 0) {
        SDL_RendererInfo info{};
        bool can = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) &&
                   std::string_view(info.name) != "software";
        m_composes = can ? 1 : 0;
        if (can && std::string_view(info.name) == "opengl" && SDL_GetCurrentVideoDriver() &&
            std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && m_partialOn)
            m_partial = PartialPresent::Find(m_renderer);
    }
    return m_composeOn && m_composes == 1;
}

// True means that drawing is noted from now on and must be closed with FinishComposing; on false,
// drawing goes directly to SDL.
bool Painter::StartComposing() {
    // Set before any early return, so a frame that is not composed is shown whole.
    m_presentAll = true;
    if (!Composes()) {
        m_frameValid = false;
        return false;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (w != m_frameW || h != m_frameH) m_frameValid = false;
    // With partial presents the back buffer itself holds the last frame, so no texture is needed.
    if (!m_partial && (!m_frame || w != m_frameW || h != m_frameH)) {
        if (m_frame) SDL_DestroyTexture(m_frame);
        m_frame = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        m_frameValid = false;
        if (!m_frame) {
            // Without a frame texture, composing is given up and later calls do not try again.
            m_composes = 0;
            return false;
        }
        // Copied out pixel for pixel.
        SDL_SetTextureScaleMode(m_frame, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(m_frame, SDL_BLENDMODE_NONE);
    }
    m_frameW = w;
    m_frameH = h;
    m_ops.clear();
    m_vertices.clear();
    m_indices.clear();
    m_releasedAtStart = Released();
    m_noting = true;
    return true;
}

// Ends noting and brings the picture up to date from the noted ops. On false nothing was drawn,
// and the caller has to draw the frame again directly.
bool Painter::FinishComposing() {
    m_noting = false;
    // A texture released during noting may still be named by an op, so none of them may be issued.
    if (Released() != m_releasedAtStart) {
        m_frameValid = false;
        return false;
    }
    const int w = m_frameW, h = m_frameH;
    m_now.resize(m_ops.size());
    for (size_t i = 0; i < m_ops.size(); ++i) {
        const SDL_Rect& b = m_ops[i].bounds;
        SDL_Rect hides = Hides(m_ops[i]);
        m_now[i] = {m_ops[i].print, {b.x, b.y, b.w, b.h}, {hides.x, hides.y, hides.w, hides.h}};
    }
    // Everything is redrawn when there is no valid last frame or the comparison gives no list of
    // rectangles.
    bool whole = !m_frameValid || !m_changes.Find(m_last, m_now, w, h);
    m_dirty.clear();
    if (whole)
        m_dirty.push_back({0, 0, w, h});
    else
        for (const core::draw::PixelRect& r : m_changes.Rects()) m_dirty.push_back({r.x, r.y, r.w, r.h});
    // In place, the output still holds the last frame: only the changed rectangles are drawn again
    // and shown. Otherwise the kept picture is, and it is copied out whole.
    if (!m_partial) SDL_SetRenderTarget(m_renderer, m_frame);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    // Makes Issue turn a clear into a fill that keeps to the clip; a real clear would wipe the
    // parts that are not being redrawn.
    m_replaying = true;
    m_composedPixels = 0;
    m_pieces.clear();
    for (const SDL_Rect& area : m_dirty) {
        m_composedPixels += static_cast<size_t>(Area(area));
        core::draw::PlanRedraw(m_now, {area.x, area.y, area.w, area.h}, m_pieces);
    }
    for (const core::draw::Piece& piece : m_pieces) {
        const SDL_Rect area{piece.rect.x, piece.rect.y, piece.rect.w, piece.rect.h};
        // An empty rectangle that no clip below can equal, so the first op drawn always sets its
        // clip.
        SDL_Rect applied{-1, -1, 0, 0};
        // Ops run in the order they were noted, since later ones paint over earlier ones. The
        // piece says from which op on it needs drawing.
        for (size_t i = piece.first; i < m_ops.size(); ++i) {
            const Op& op = m_ops[i];
            if (!SDL_HasIntersection(&op.bounds, &area)) continue;
            SDL_Rect clip = area;
            if (op.clipped && !SDL_IntersectRect(&op.clip, &area, &clip)) continue;
            if (!SDL_RectEquals(&clip, &applied)) {
                ApplySdlClip(&clip);
                applied = clip;
            }
            Issue(op);
        }
    }
    m_replaying = false;
    ApplySdlClip(nullptr);
    if (!m_partial) {
        SDL_SetRenderTarget(m_renderer, nullptr);
        // The clip lifted above belonged to the frame texture; the output has its own, which would
        // cut the copy.
        ApplySdlClip(nullptr);
        SDL_RenderCopy(m_renderer, m_frame, nullptr, nullptr);
    }
    // This frame's list becomes the one to compare with next time, and the old list's memory is
    // used again.
    std::swap(m_last, m_now);
    m_frameValid = true;
    m_presentAll = whole;
    // The replay changed SDL's clip, so the painter's own is set again for what is drawn on top.
    ReapplyClip();
    return true;
}

void Painter::Present() {
    if (!m_partial || !m_composeOn) {
        SDL_RenderPresent(m_renderer);
        return;
    }
    // SDL queues its drawing; the back buffer must hold it before parts are copied from it.
    SDL_RenderFlush(m_renderer);
    // The back buffer takes a new window size only after a swap (a frame or two late): a copy of
    // the new size out of the old buffer is refused by the server, and the game with it. So the
    // first frames of a new size are swapped, each leaving the buffer undefined for the next.
    if (m_frameW != m_bufferW || m_frameH != m_bufferH) m_swaps = kSwapsAfterResize;
    // Counts down the swaps after a resize. The buffer size is taken over at the first one, so the
    // count does not start again until the size changes once more.
    if (m_swaps > 0) {
        --m_swaps;
        SDL_RenderPresent(m_renderer);
        m_bufferW = m_frameW;
        m_bufferH = m_frameH;
        m_frameValid = false;
        return;
    }
    if (m_presentAll) {
        m_partial->Show(0, 0, m_frameW, m_frameH);
    } else {
        // From SDL's y, counted from the top, to GLX's from the bottom: in a frame 960 high, a
        // rectangle at y 100 with height 50 goes to 960 - 100 - 50 = 810.
        for (const SDL_Rect& r : m_dirty) m_partial->Show(r.x, m_frameH - r.y - r.h, r.w, r.h);
    }
}

// For when the output no longer matches the noted list: the next composed frame is redrawn whole,
// and the next present shows all of it.
void Painter::LostPicture() {
    m_frameValid = false;
    m_presentAll = true;
}

// Draws a panel from a cached texture cut into pieces. False means nothing was drawn, because the
// panel rounds to no pixels or there is no texture; a fully transparent panel returns true, as
// there is nothing left to do.
bool Painter::FillPanel(const core::draw::PanelLook& panel) {
    // On whole output pixels, so one texture serves the panel wherever it is; the edges move by
    // less than half a pixel.
    host::Rect o = ToOutput(panel.rect);
    float x0 = std::round(o.x), y0 = std::round(o.y);
    float x1 = std::round(o.x + o.w), y1 = std::round(o.y + o.h);
    if (!(x1 > x0) || !(y1 > y0)) return false;
    // The strongest alpha is applied as the texture is drawn, not baked into it.
    bool bordered = panel.border > 0;
    float alpha = std::max({panel.top.a, panel.bottom.a, bordered ? panel.edge.a : 0.0f});
    if (!(alpha > 0)) return true;
    // With alphas of 0.3 and 0.6 the texture holds 0.5 and 1, and 0.6 is applied while drawing. A
    // panel that fades as a whole so keeps asking for the same look. The early return above keeps
    // this from dividing by zero.
    auto solid = [&](host::Color c) { return ToSdl({c.r, c.g, c.b, c.a / alpha}); };
    float scale = Scale();
    PanelCache::Look look{static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0),
                          std::max(0.0f, panel.radius * scale),
                          std::max(0.0f, panel.border * scale),
                          panel.feather,
                          solid(panel.top),
                          solid(panel.bottom),
                          bordered ? solid(panel.edge) : SDL_Color{}};
    PanelCache::Panel texture = m_panels.Get(look);
    if (!texture.texture) return false;
    // The texture reaches beyond the panel by this much on each side, so the destination is
    // widened to match.
    float pad = static_cast<float>(PanelCache::Pad(look));
    SDL_Rect source[9];
    SDL_FRect out[9];
    int pieces = PanelCache::Slices(texture, {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad}, source, out);
    for (int i = 0; i < pieces; ++i) {
        Op op;
        op.kind = Op::Kind::Copy;
        op.texture = texture.texture;
        op.color = ToSdl({1, 1, 1, alpha * Alpha()});
        op.whole = false;
        op.source = source[i];
        op.dest = out[i];
        op.shaped = true;
        op.shape = texture.shape;
        Note(op);
    }
    return true;
}

// Marks the texture on first sight, before an op can give it a number without the opaque bit. A
// placeholder is never marked opaque, because what is known under the name is about the real
// picture.
Painter::Texture Painter::Picture(std::string_view name, int wantWidth, int wantHeight) {
    SDL_Texture* texture = m_sprites.Get(name, wantWidth, wantHeight);
    if (texture && !SDL_GetTextureUserData(texture))
        Identity(texture, !m_sprites.IsPlaceholder(texture) && m_sprites.Opaque(name));
    return Handle(texture);
}

bool Painter::IsPlaceholder(Texture texture) const { return m_sprites.IsPlaceholder(Sdl(texture)); }

float Painter::Aspect(std::string_view name) { return m_sprites.Aspect(name); }

bool Painter::Opaque(std::string_view name) { return m_sprites.Opaque(name); }

core::TextMeasure& Painter::Measure() { return m_text; }

int Painter::FitText(std::string_view text, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap) {
    return m_text.FitSize(text, boxWidth, boxHeight, minPx, maxPx, wrap);
}

// The run points to the text renderer's block and texture and does not own them. On false, run is
// left as it was.
bool Painter::Text(std::string_view text, const core::draw::RunStyle& style, core::draw::TextRun& run) {
    const TextBlock* block = m_text.Block(text, style);
    if (!block) return false;
    run = {Handle(block->texture), block->width,      block->height, block->lastLineRight,
           block->lastLineTop,     block->lineHeight, block};
    return true;
}

}  // namespace platform::sdl
