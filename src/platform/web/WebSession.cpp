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

enum PointerKind { kDown = 0, kMove = 1, kUp = 2, kCancel = 3 };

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
      m_ads(&m_store),
      m_sprites(&m_log),
      m_draw(m_sprites, m_text),
      m_runtime(host::Services{&m_store, &m_random, &m_log, &m_system, &m_ads, &m_audio, &m_input, &m_saves.Status()}),
      m_touch(m_runtime, m_input),
      m_frames(m_runtime, &m_touch, this, this, &m_saves) {
    m_runtime.Sprites().SetCatalog([this](std::string_view name) { return m_sprites.Has(name); });
    builder(m_runtime);
}

void WebSession::Frame(double nowMs) {
    float dt = m_lastMs ? core::FrameDriver::Clamp((nowMs - *m_lastMs) / 1000.0) : 0.0f;
    m_lastMs = nowMs;
    m_nowMs = nowMs;
    if (m_hidden) return;
    m_frames.Frame(dt);
}

void WebSession::BeforeTick(float dt) { m_ads.Update(dt); }

bool WebSession::SaveFailing() const { return m_backend.Failing(); }

uint64_t WebSession::Fingerprint(host::Node& root, double time) {
    m_box = m_draw.Mapping();
    return core::TreeFingerprint(root, m_box.Scale(), m_box.CanvasArea(), WebRenderer::CaretOn(time));
}

bool WebSession::OverlayShowing() const { return m_ads.Drawing(); }

void WebSession::Draw(host::Node& root, double time) {
    m_draw.Begin(m_box, time, m_nowMs / 1000.0);
    m_draw.DrawTree(root);
    m_ads.Draw(m_draw);
    m_draw.End();
}

void WebSession::Pointer(int kind, int pointer, float x, float y) {
    host::Vec2 p = m_box.ToCanvas({x, y});
    if (m_ads.Showing()) {
        // The overlay takes every tap; a finger already down on the game is let go.
        if (kind == kDown) m_ads.TapAt(p);
        m_touch.ReleaseAll();
        return;
    }
    switch (kind) {
    case kDown:
        m_touch.Down(pointer, p);
        break;
    case kMove:
        m_touch.Move(pointer, p);
        break;
    case kUp:
        m_touch.Up(pointer, p);
        break;
    default:
        m_touch.ReleaseAll();
        break;
    }
}

bool WebSession::FieldAt(float x, float y) {
    if (m_ads.Showing()) return false;
    return FieldUnder(m_runtime.Root(), m_box.ToCanvas({x, y})) != nullptr;
}

// The page shows its keyboard over a hidden text box placed on the field.
void WebSession::FocusChanged(host::InputField* field) {
    if (field) {
        host::Rect r = m_box.CanvasArea();
        host::Rect f = field->node()->worldRect;
        float k = m_box.Scale();
        fray_keyboard(1, static_cast<int>(r.x + f.x * k), static_cast<int>(r.y + f.y * k), static_cast<int>(f.w * k),
                      static_cast<int>(f.h * k));
    } else {
        fray_keyboard(0, 0, 0, 0, 0);
    }
}

void WebSession::Hidden(bool hidden) {
    if (hidden) {
        m_touch.ReleaseAll();
        m_store.Sync();
    }
    m_hidden = hidden;
    m_lastMs.reset();       // no time passes while hidden
    m_frames.Invalidate();  // a page shown again may have lost what it showed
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
