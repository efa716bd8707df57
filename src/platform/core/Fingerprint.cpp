// What a frame would look like, boiled down to one number, so the window can skip drawing a frame
// that would come out exactly like the last one.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "host/Button.h"
#include "host/Fnv.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/MeshModifier.h"
#include "host/Node.h"
#include "host/Outline.h"
#include "host/Text.h"
#include "platform/core/Mesh.h"
#include "platform/core/TreeFingerprint.h"

namespace platform::core {

namespace {

// FNV-1a over everything drawing reads; a change anywhere changes the number (with the odds of a
// 64-bit collision, which at worst leaves one frame undrawn until the next change). Places count
// in whole output pixels and colours in steps of 1/255, the finest a frame can show, so a slow
// drift redraws when it moves a pixel, not every frame.
class Hash {
public:
    explicit Hash(float pixelsPerCanvasPixel) : m_scale(pixelsPerCanvasPixel) {}
    void Bytes(const void* data, size_t size) { m_fnv.Bytes(data, size); }
    template <class T>
    void Add(const T& value) {
        Bytes(&value, sizeof value);
    }
    void Add(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(bits);
    }
    void Add(host::Color c) {
        Steps(c.r, 255);
        Steps(c.g, 255);
        Steps(c.b, 255);
        Steps(c.a, 255);
    }
    void Add(const host::Rect& r) {
        Pixels(r.x);
        Pixels(r.y);
        Pixels(r.w);
        Pixels(r.h);
    }
    void Pixels(float canvas) { Steps(canvas, m_scale); }
    void Steps(float value, float perUnit) {
        float v = value * perUnit;
        // Not a number, or too large to round, counts as itself.
        if (!(std::fabs(v) < 1e9f)) return Add(value);
        Add(static_cast<int32_t>(std::lround(v)));
    }
    void Add(const std::string& s) {
        Add(s.size());
        Bytes(s.data(), s.size());
    }
    uint64_t Value() const { return m_fnv.value; }
    Hash Fresh() const { return Hash(m_scale); }

private:
    float m_scale;
    host::Fnv1a m_fnv;
};

// What lies under `cover` in drawing order is hidden by it; it is walked past, not hashed.
struct Walk {
    const host::Node* cover;
    bool caretOn;
    const host::Node* branch = nullptr;
    std::vector<uint64_t>* branchPrints = nullptr;
};

void AddNode(Hash& hash, const host::Node& node, Walk& walk) {
    if (!node.activeSelf()) return;
    if (&node == walk.cover) walk.cover = nullptr;
    if (walk.cover) {
        for (auto& child : node.Children()) AddNode(hash, *child, walk);
        return;
    }
    hash.Add(&node);
    hash.Add(node.worldRect);
    hash.Steps(node.worldScale, 1000);
    hash.Steps(node.rotation, 10);
    for (auto& component : node.Components()) {
        const host::Component* c = component.get();
        hash.Add(c->enabled);
        if (!c->enabled) continue;
        if (auto* image = dynamic_cast<const host::Image*>(c)) {
            hash.Add(image->sprite);
            hash.Add(image->color);
            hash.Add(image->filled);
            hash.Add(image->fillMethod);
            hash.Steps(image->fillAmount, 1000);
            hash.Add(image->preserveAspect);
            hash.Add(image->cornerRadius);
            hash.Add(image->borderWidth);
            hash.Add(image->borderColor);
            hash.Add(image->gradient);
            hash.Add(image->gradientBottom);
        } else if (auto* text = dynamic_cast<const host::Text*>(c)) {
            hash.Add(text->text);
            hash.Add(text->color);
            hash.Add(text->fontSize);
            hash.Add(text->bestFit);
            hash.Add(text->bestFitMax);
            hash.Add(text->bestFitMin);
            hash.Add(text->alignment);
            hash.Add(text->wrap);
        } else if (auto* button = dynamic_cast<const host::Button*>(c)) {
            hash.Add(button->interactable);
            hash.Add(button->pressed);
            hash.Add(button->targetGraphic);
        } else if (auto* field = dynamic_cast<const host::InputField*>(c)) {
            hash.Add(field->focused);
            if (field->focused) {
                hash.Add(walk.caretOn);
                hash.Add(field->caretFromEnd);
            }
        } else if (auto* outline = dynamic_cast<const host::Outline*>(c)) {
            hash.Add(outline->color);
            hash.Add(outline->distance);
            hash.Add(outline->shadow);
        } else if (auto* modifier = dynamic_cast<const host::MeshModifier*>(c)) {
            // A modifier's state is its own; what it does to a probe quad stands for it.
            static thread_local Mesh probe;  // its buffers kept: a fingerprint allocates nothing
            probe.SetQuad(node.worldRect, {1, 1, 1, 1});
            host::VertexStream stream(probe.vertices);
            const_cast<host::MeshModifier*>(modifier)->ModifyMesh(stream);
            for (const host::Vertex& v : probe.vertices) {
                hash.Pixels(v.position.x);
                hash.Pixels(v.position.y);
                hash.Add(v.color);
            }
        }
    }
    hash.Add(node.Children().size());
    if (&node != walk.branch) {
        for (auto& child : node.Children()) AddNode(hash, *child, walk);
        return;
    }
    for (auto& child : node.Children()) {
        Hash own = hash.Fresh();
        AddNode(own, *child, walk);
        walk.branchPrints->push_back(own.Value());
        hash.Add(own.Value());
    }
}

}  // namespace

uint64_t TreeFingerprint(const host::Node& root, float pixelsPerCanvasPixel, const host::Rect& canvasArea, bool caretOn,
                         const host::Node* cover, const host::Node* branch, std::vector<uint64_t>* branchPrints) {
    Hash hash(pixelsPerCanvasPixel);
    hash.Add(canvasArea);
    if (branchPrints) branchPrints->clear();
    Walk walk{cover, caretOn, branchPrints ? branch : nullptr, branchPrints};
    AddNode(hash, root, walk);
    return hash.Value();
}

uint64_t NodeFingerprint(const host::Node& node, float pixelsPerCanvasPixel, bool caretOn) {
    Hash hash(pixelsPerCanvasPixel);
    Walk walk{nullptr, caretOn};
    AddNode(hash, node, walk);
    return hash.Value();
}

}  // namespace platform::core
