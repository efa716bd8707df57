#include "platform/web/WebSession.h"

#include <algorithm>
#include <cstdlib>

#include "host/InputField.h"
#include "host/Node.h"
#include "host/ScrollView.h"
#include "host/Text.h"
#include "platform/core/TreeFingerprint.h"
#include "platform/web/Browser.h"

namespace platform::web {

namespace {

constexpr float kMaxFrameSeconds = 0.1f;  // after a stall the game skips ahead, it does not race

enum PointerKind { kDown = 0, kMove = 1, kUp = 2, kCancel = 3 };

host::InputField* FocusedField(host::Node& node) {
    if (!node.activeSelf()) return nullptr;
    if (auto* field = node.Get<host::InputField>(); field && field->focused) return field;
    for (auto& child : node.Children())
        if (auto* field = FocusedField(*child)) return field;
    return nullptr;
}

// The topmost shown input field under a canvas point, as the runtime's hit test finds it.
host::InputField* FieldUnder(host::Node& node, host::Vec2 p) {
    if (!node.activeSelf()) return nullptr;
    if (node.Get<host::ScrollView>() && !node.worldRect.Contains(p.x, p.y)) return nullptr;
    const auto& children = node.Children();
    for (size_t i = children.size(); i-- > 0;)
        if (host::InputField* hit = FieldUnder(*children[i], p)) return hit;
    if (node.worldRect.Contains(p.x, p.y)) return node.Get<host::InputField>();
    return nullptr;
}

// Every launch rolls differently: the browser's own randomness, mixed with the clock.
uint64_t Seed() {
    double ms = fray_now_ms();
    return (static_cast<uint64_t>(fray_random32()) << 32 | fray_random32()) ^ static_cast<uint64_t>(ms * 1000.0);
}

}  // namespace

std::optional<std::string> LocalStorage::Read(std::string_view key, bool& failed) {
    int bad = 0;
    char* text = fray_storage_read(std::string(key).c_str(), &bad);
    failed = bad != 0;
    if (!text) return std::nullopt;
    std::string value(text);
    std::free(text);
    return value;
}

bool LocalStorage::Write(std::string_view key, std::string_view value) {
    return fray_storage_write(std::string(key).c_str(), std::string(value).c_str()) != 0;
}

WebSession::WebSession(const host::SceneBuilder& builder)
    : m_backend(m_storage, &m_log),
      m_store(&m_backend, &m_log),
      m_random(Seed()),
      m_sprites(&m_log),
      m_draw(m_sprites, m_text),
      m_runtime(host::Services{&m_store, &m_random, &m_log, &m_system, &m_ads, &m_audio, &m_input}),
      m_router(m_runtime, m_input) {
    m_runtime.Sprites().SetCatalog([this](std::string_view name) { return m_sprites.Has(name); });
    builder(m_runtime);
}

void WebSession::Frame(double nowMs) {
    float dt = m_lastMs ? std::clamp(static_cast<float>((nowMs - *m_lastMs) / 1000.0), 0.0f, kMaxFrameSeconds) : 0.0f;
    m_lastMs = nowMs;
    if (m_hidden) return;
    m_ads.Update(dt);
    m_runtime.Tick(dt);
    m_router.BeginFrame();  // the phases of this frame's input last until the next frame
    if (m_router.TakePointerActivity()) FollowFocus();
    m_runtime.Layout();
    m_box = m_draw.Mapping();
    uint64_t picture = core::TreeFingerprint(m_runtime.Root(), m_box.Scale(), m_box.CanvasArea(),
                                             WebRenderer::CaretOn(m_runtime.Time()));
    if (picture == m_shown) return;
    // The overlay is not in the tree: while it shows every frame is drawn, and so is the first
    // one after it closes.
    m_shown = m_ads.Showing() ? std::nullopt : std::optional<uint64_t>(picture);
    m_draw.Begin(m_box, m_runtime.Time(), nowMs / 1000.0);
    m_draw.DrawTree(m_runtime.Root());
    m_ads.Draw(m_draw);
    m_draw.End();
}

void WebSession::Pointer(int kind, int pointer, float x, float y) {
    host::Vec2 p = m_box.ToCanvas({x, y});
    if (m_ads.Showing()) {
        // The overlay takes every tap; a finger already down on the game is let go.
        if (kind == kDown) m_ads.Tap(p);
        m_router.ReleaseAll();
        return;
    }
    switch (kind) {
    case kDown:
        m_router.Down(pointer, p);
        break;
    case kMove:
        m_router.Move(pointer, p);
        break;
    case kUp:
        m_router.Up(pointer, p);
        break;
    default:
        m_router.ReleaseAll();
        break;
    }
}

bool WebSession::FieldAt(float x, float y) {
    if (m_ads.Showing()) return false;
    return FieldUnder(m_runtime.Root(), m_box.ToCanvas({x, y})) != nullptr;
}

void WebSession::FollowFocus() {
    host::InputField* field = FocusedField(m_runtime.Root());
    if (field && !m_keyboard) {
        host::Rect r = m_box.CanvasArea();
        host::Rect f = field->node()->worldRect;
        float k = m_box.Scale();
        fray_keyboard(1, static_cast<int>(r.x + f.x * k), static_cast<int>(r.y + f.y * k), static_cast<int>(f.w * k),
                      static_cast<int>(f.h * k));
    } else if (!field && m_keyboard) {
        fray_keyboard(0, 0, 0, 0, 0);
    }
    m_keyboard = field != nullptr;
}

void WebSession::Hidden(bool hidden) {
    if (hidden) {
        m_router.ReleaseAll();
        m_store.Sync();
    }
    m_hidden = hidden;
    m_lastMs.reset();  // no time passes while hidden
    m_shown.reset();   // a page shown again may have lost what it showed
}

host::Node* WebSession::NodeAt(std::string_view path) {
    host::Node& root = m_runtime.Root();
    if (path.starts_with('/')) path.remove_prefix(1);
    if (path.empty()) return &root;
    return root.Find(path);
}

bool WebSession::Probe(std::string_view path, float out[5]) {
    host::Node* node = NodeAt(path);
    if (!node) return false;
    host::Rect r = node->worldRect;
    host::Rect area = m_box.CanvasArea();
    float k = m_box.Scale();
    out[0] = node->activeInHierarchy() ? 1.0f : 0.0f;
    out[1] = area.x + r.x * k;
    out[2] = area.y + r.y * k;
    out[3] = r.w * k;
    out[4] = r.h * k;
    return true;
}

std::string WebSession::ProbeText(std::string_view path) {
    host::Node* node = NodeAt(path);
    host::Text* text = node ? node->GetInSubtree<host::Text>() : nullptr;
    return text ? text->text : std::string();
}

}  // namespace platform::web
