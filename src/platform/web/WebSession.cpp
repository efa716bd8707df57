#include "platform/web/WebSession.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "host/Animation.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/Node.h"
#include "host/ScrollView.h"
#include "host/Text.h"
#include "platform/store/SaveJson.h"
#include "platform/web/Browser.h"
#include "platform/web/EdgePlacement.h"

namespace platform::web {

namespace {

enum PointerKind { kDown = 0, kMove = 1, kUp = 2, kCancel = 3 };

constexpr int kTapBuzzMs = 12;
// At rest the page presents at most four frames a second (the window ten).
constexpr double kRestFrameSeconds = 0.25;

constexpr std::string_view kBackArrow = "/Canvas/Shell/КнопкаНазад";
constexpr std::string_view kOverlays = "/Canvas/Overlays";

// The topmost shown input field under a canvas point, as the runtime's hit test finds it.
host::InputField* FieldUnder(host::Node& node, host::Vec2 p) {
    if (!node.activeSelf()) return nullptr;
    // A scroll view clips what it holds, so a point outside it rules out the whole subtree. Other
    // parents do not clip, and their children are tried even when they stick out.
    if (node.Get<host::ScrollView>() && !node.worldRect.Contains(p.x, p.y)) return nullptr;
    const auto& children = node.Children();
    // Backwards, because later siblings are drawn over earlier ones.
    for (size_t i = children.size(); i-- > 0;)
        if (host::InputField* hit = FieldUnder(*children[i], p)) return hit;
    if (node.worldRect.Contains(p.x, p.y)) return node.Get<host::InputField>();
    return nullptr;
}

// Whether a shown picture or text of the subtree lies on the canvas.
bool ShowsSomething(host::Node& node, float height) {
    if (!node.activeSelf()) return false;
    const host::Rect& r = node.worldRect;
    if ((node.Get<host::Image>() || node.Get<host::Text>()) && r.w > 1 && r.h > 1 && r.y < height && r.y + r.h > 0)
        return true;
    for (auto& child : node.Children())
        if (ShowsSomething(*child, height)) return true;
    return false;
}

// Every launch rolls differently: the browser's own randomness, mixed with the clock.
uint64_t Seed() {
    double ms = fray_now_ms();
    // Two 32-bit draws fill the high and low halves; the clock, in whole microseconds (1234.5 ms
    // gives 1234500), is mixed in by exclusive or.
    return (static_cast<uint64_t>(fray_random32()) << 32 | fray_random32()) ^ static_cast<uint64_t>(ms * 1000.0);
}

// How far the screen's safe area lies inside the canvas's top and bottom edges, in canvas pixels.
EdgePlacement::Insets SafeArea(const core::Letterbox& box) {
    int top = 0, bottom = 0, width = 0, height = 0;
    fray_safe_area(&top, &bottom);
    fray_gl_size(&width, &height);
    const host::Rect& area = box.CanvasArea();
    float k = box.Scale() > 0 ? box.Scale() : 1;
    float below = static_cast<float>(height) - (area.y + area.h);
    return {std::max(0.0f, static_cast<float>(top) - area.y) / k,
            std::max(0.0f, static_cast<float>(bottom) - below) / k};
}

}  // namespace

std::optional<std::string> LocalStorage::Read(std::string_view key, bool& failed) {
    int bad = 0, length = 0;
    char* text = fray_storage_read(std::string(key).c_str(), &bad, &length);
    failed = bad != 0;
    if (!text) return std::nullopt;
    std::string value(text, static_cast<size_t>(std::max(length, 0)));
    std::free(text);
    return value;
}

std::optional<std::string> LocalStorage::ReadOther(std::string_view key) {
    int bad = 0, length = 0;
    char* text = fray_storage_read_other(std::string(key).c_str(), &bad, &length);
    if (!text) return std::nullopt;
    std::string value(text, static_cast<size_t>(std::max(length, 0)));
    std::free(text);
    return value;
}

bool LocalStorage::Write(std::string_view key, std::string_view value) {
    return fray_storage_write(std::string(key).c_str(), value.data(), static_cast<int>(value.size())) != 0;
}

bool LocalStorage::Remove(std::string_view key) { return fray_storage_remove(std::string(key).c_str()) != 0; }

WebSession::WebSession(const host::SceneBuilder& builder)
    : m_backend(m_storage, &m_log, std::string(BrowserStore::kKey),
                BrowserStore::Backups{[] { return fray_wall_ms() / 1000.0; }}),
      m_store(&m_backend, &m_log),
      m_random(Seed()),
      m_ads(&m_store),
      m_sprites(&m_log),
      m_draw(m_sprites, m_text),
      m_runtime(host::Services{&m_store, &m_random, &m_diagnostics, &m_system, &m_ads, &m_audio, &m_input,
                               &m_saves.Status()}),
      m_touch(m_runtime, m_input),
      m_frames(m_runtime, &m_touch, this, this, &m_saves, &m_ads) {
    // A page slowed to a few frames a second still saves within the promised delay of real time.
    m_store.UseClock(host::SteadySeconds);
    m_runtime.Sprites().SetCatalog([this](std::string_view name) { return m_sprites.Has(name); });
    m_system.SetExport([this] { ExportSave(); });
    builder(m_runtime);
    m_box = m_draw.Mapping();
    PlaceInSafeArea();
    if (m_backend.Outcome() == BrowserStore::Loaded::Restored) m_saves.Launched(host::SaveNotice::Restored);
    if (m_backend.Outcome() == BrowserStore::Loaded::SetAside) m_saves.Launched(host::SaveNotice::StartedFresh);
    if (m_backend.Outcome() == BrowserStore::Loaded::NotRead) m_saves.Launched(host::SaveNotice::NotLoaded);
    m_saves.Watch([this] { return m_backend.Failing(); });
    // A short buzz under every tapped button where the phone has one, switched with the effects.
    m_runtime.SetClickListener([this](host::Button& button) {
        if (button.clickSound && m_store.ReadInt("SongSfx") == 0) fray_vibrate(kTapBuzzMs);
    });
    // The page keeps its animation frames; an untouched one draws fewer of them, fewer than the
    // window does: a phone pays more for each frame (its GPU, its battery), and the decorations
    // that move at rest drift a few output pixels a step even at this rate.
    m_frames.UseRest(true, kRestFrameSeconds);
}

void WebSession::Frame(double nowMs) {
    // The real time since the last frame, as the window counts it: a page slowed to a few frames
    // a second (a busy phone) keeps the game's clock, its animations and timers, in real time.
    const double seconds = m_lastMs ? (nowMs - *m_lastMs) / 1000.0 : 0.0;
    m_lastMs = nowMs;
    m_nowMs = nowMs;
    if (m_hidden) return;
    m_frames.Advance(seconds);
}

void WebSession::BeforeTick(float) {
    if (fray_sprites_arrived()) m_frames.Invalidate();  // a picture left out before can be drawn now
    // The canvas as tall as the screen's shape asks, laid out after this tick.
    m_box = m_draw.Mapping();
    m_runtime.SetCanvasHeight(m_box.CanvasArea().h / m_box.Scale());
    // The keyboard's box follows its field to where the last tick laid it out.
    if (std::exchange(m_moveKeyboard, false))
        if (host::InputField* field = m_runtime.FocusedField()) FocusChanged(field);
    // A phone turned, a browser bar come or gone, a window resized: the safe area is read again.
    const int serial = fray_layout_serial();
    if (serial != m_layoutSerial) {
        m_layoutSerial = serial;
        PlaceInSafeArea();
        m_moveKeyboard = true;
    }
}

void WebSession::PlaceInSafeArea() {
    const EdgePlacement::Insets safe = SafeArea(m_box);
    if (m_placement.Placed() && std::abs(safe.top - m_placement.Safe().top) < 0.5f &&
        std::abs(safe.bottom - m_placement.Safe().bottom) < 0.5f)
        return;
    m_placement.Place(m_runtime.Root(), host::kCanvasHeight, safe);
    m_ads.SetSafeTop(safe.top);
    m_frames.Touched();
}

uint64_t WebSession::Fingerprint(host::Node& root, double time) {
    m_box = m_draw.Mapping();
    return m_draw.Fingerprint(root, m_box, time);
}

void WebSession::Draw(host::Node& root, double time) {
    m_draw.Begin(m_box, time, m_nowMs / 1000.0);
    m_draw.DrawTree(root);
    m_ads.Draw(m_draw);
    m_draw.End();
}

void WebSession::Redraw() {
    m_box = m_draw.Mapping();
    Draw(m_runtime.Root(), m_runtime.Time());
}

void WebSession::Pointer(int kind, int pointer, float x, float y) {
    m_frames.Touched();
    host::Vec2 p = m_box.ToCanvas({x, y});
    if (m_ads.Showing()) {
        // The overlay takes every tap; a finger already down on the game is let go.
        if (kind == kDown) m_ads.TapAt(p);
        m_touch.ReleaseAll();
        return;
    }
    switch (kind) {
    case kDown:
        m_composition.reset();  // the word so far stays in the field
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

void WebSession::Compose(std::string_view utf8) {
    m_frames.Touched();
    m_runtime.FlushInput();  // text typed before the word lands first
    host::InputField* field = m_runtime.FocusedField();
    if (!field) {
        m_composition.reset();
        return;
    }
    if (!m_composition || m_composition->field != field)
        m_composition = Composition{field, field->text, field->caretFromEnd};
    field->text = m_composition->text;
    field->caretFromEnd = m_composition->caretFromEnd;
    field->Type(utf8);
    field->Refresh();
}

void WebSession::Commit(std::string_view utf8) {
    m_frames.Touched();
    if (m_composition) {
        Compose(utf8);
        m_composition.reset();
    } else {
        Text(utf8);
    }
}

void WebSession::ExportSave() {
    platform::SaveRows rows;
    m_store.ForEach([&](const std::string& key, const host::StoreValue& value) { rows.emplace_back(key, value); });
    std::string json = platform::savejson::Write(rows);
    fray_save_download(json.data(), static_cast<int>(json.size()));
}

bool WebSession::ImportSave(std::string_view json, std::string& error) {
    platform::SaveRows rows;
    if (!platform::savejson::Read(json, rows, error)) return false;
    SaveText::Entries entries;
    for (auto& [key, value] : rows) entries.insert_or_assign(std::move(key), std::move(value));
    if (!m_backend.Replace(entries)) {
        error = "the browser's storage did not take it";
        return false;
    }
    return true;
}

bool WebSession::CanGoBack() {
    if (m_ads.Showing()) return true;
    if (host::Node* back = NodeAt(kBackArrow); back && back->activeInHierarchy()) return true;
    // Over the main menu: an overlay with something of it on screen (the settings wait, shown,
    // above the canvas while closed).
    host::Node* overlays = NodeAt(kOverlays);
    return overlays && ShowsSomething(*overlays, m_runtime.CanvasHeight());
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

// The leading slash is optional, and "" or "/" means the root itself.
host::Node* WebSession::NodeAt(std::string_view path) {
    host::Node& root = m_runtime.Root();
    if (path.starts_with('/')) path.remove_prefix(1);
    if (path.empty()) return &root;
    return root.Find(path);
}

// Fills out with the shown flag (1 or 0), then x, y, width and height. When no node matches, out
// is left untouched.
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
