#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/PrefStore.h"
#include "host/Random.h"
#include "host/Runtime.h"
#include "host/SceneBuilder.h"
#include "host/Services.h"
#include "platform/core/FrameDriver.h"
#include "platform/core/SaveNotices.h"
#include "platform/core/Touch.h"
#include "platform/web/BrowserStore.h"
#include "platform/web/EdgePlacement.h"
#include "platform/web/WebAds.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebRenderer.h"
#include "platform/web/WebSprites.h"
#include "platform/web/WebSystem.h"
#include "platform/web/WebText.h"

namespace platform::web {

// The page's storage (library.js): a durable database with the older localStorage entries readable.
class LocalStorage final : public TextStorage {
public:
    std::optional<std::string> Read(std::string_view key, bool& failed) override;
    bool Write(std::string_view key, std::string_view value) override;
    bool Remove(std::string_view key) override;
    std::optional<std::string> ReadOther(std::string_view key) override;
};

// One launch of the game in the page: the save, the services, the caches, the runtime with the
// scene the builder makes. Members are built in the order written and torn down in reverse: the store
// outlives the runtime that writes to it. The save is loaded (and the scene built) when the
// session is made, before the page asks for the first frame.
//
// Everything runs on the page's one thread: the page calls the input functions from its event
// handlers, which never run inside a frame, so input lands between two frames as the runtime
// expects.
class WebSession final : core::Screen, core::FrameHooks {
public:
    explicit WebSession(const host::SceneBuilder& builder);
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // One animation frame at a time of the page's clock in milliseconds.
    void Frame(double nowMs);

    // A pointer event at output pixels of the canvas's backing store.
    void Pointer(int kind, int pointer, float x, float y);
    // Whether an input field lies under an output point, so the page can bring up the keyboard
    // while the tap is still a user gesture.
    bool FieldAt(float x, float y);
    // A wheel or touchpad scroll at an output point, in notches (positive: further down, right).
    void Wheel(float x, float y, float dx, float dy) {
        m_frames.Touched();
        if (!m_ads.Showing()) m_touch.Wheel(m_box.ToCanvas({x, y}), {dx, dy});
    }
    void Text(std::string_view utf8) {
        m_frames.Touched();
        m_runtime.TextInput(std::string(utf8));
    }
    void Backspace() {
        m_frames.Touched();
        m_runtime.Backspace();
    }
    // The phone keyboard's word in the making (an input method's composition): shown in the
    // focused field as it is typed, so the game counts it, each update replacing the last. Commit
    // keeps the final word; a tap keeps the word as it stands (the page then drops the rest).
    void Compose(std::string_view utf8);
    void Commit(std::string_view utf8);
    // The arrows, Home and End of a keyboard (0 left, 1 right, 2 home, 3 end): the focused
    // field's caret moves, as in the window.
    void Caret(int move) {
        using K = host::Runtime::EditKey;
        static constexpr K kMoves[] = {K::Left, K::Right, K::Home, K::End};
        if (move < 0 || move > 3) return;
        m_frames.Touched();
        m_runtime.Key(kMoves[move]);
    }
    // Enter or Done on the phone's keyboard: the focused field's submit button, as in the window.
    void Enter() {
        m_frames.Touched();
        m_runtime.Key(host::Runtime::EditKey::Enter);
    }
    // The back gesture: the game's back arrow, as Escape presses it.
    void Back() {
        m_frames.Touched();
        m_runtime.Key(host::Runtime::EditKey::Escape);
    }
    // Whether the game has somewhere to go back to: a screen with the back arrow, or something
    // open over the main menu. The page keeps a history entry for it while it does.
    bool CanGoBack();

    // The page is hidden (or shown again): the save is written at once, time stands still.
    void Hidden(bool hidden);
    void Flush() { m_store.Flush(); }

    // The save as `fray save export` writes it, offered to the player as a download.
    void ExportSave();
    // An export read whole and put in the save's place, the old one kept aside; the page then
    // starts again on it. False with the reason when the text is not a whole export or the
    // storage refuses it: the save is then as it was.
    bool ImportSave(std::string_view json, std::string& error);

    // For the browser test: a node by path ("/Canvas/Shell/..."): whether it is shown and its
    // rectangle in output pixels, as of the last frame; false when there is no such node.
    bool Probe(std::string_view path, float out[5]);
    // The text of the label on or under a node, "" when there is none.
    std::string ProbeText(std::string_view path);
    float AdRemaining() const { return m_ads.Remaining(); }
    // The layers the last frame laid over as they were (times 16) plus those it drew anew.
    int LayersProbe() const { return static_cast<int>(m_draw.LayersKept() * 16 + m_draw.LayersDrawn()); }
    // Layers on (the default) or off, and the screen drawn again at once as it is: for comparing
    // the two and measuring what they save.
    void SetLayers(bool on) { m_draw.SetLayers(on); }
    void Redraw();
    double GameTime() const { return m_runtime.Time(); }

private:
    void BeforeTick(float dt) override;
    uint64_t Fingerprint(host::Node& root, double time) override;
    void Draw(host::Node& root, double time) override;
    void FocusChanged(host::InputField* field) override;
    host::Node* NodeAt(std::string_view path);
    // The rows kept inside the screen's safe area as it is now (again when it changed).
    void PlaceInSafeArea();

    ConsoleLog m_log;
    ConsoleLog m_diagnostics{true};
    core::SaveNotices m_saves;
    LocalStorage m_storage;
    BrowserStore m_backend;
    host::PrefStore m_store;
    host::Random m_random;
    WebAudio m_audio;
    WebSystem m_system;
    WebAds m_ads;
    host::InputState m_input;
    WebSprites m_sprites;
    WebText m_text;
    WebRenderer m_draw;
    host::Runtime m_runtime;
    core::Touch m_touch;
    core::FrameDriver m_frames;
    core::Letterbox m_box{1, 1};
    EdgePlacement m_placement;
    int m_layoutSerial = 0;
    bool m_moveKeyboard = false;
    std::optional<double> m_lastMs;
    double m_nowMs = 0;
    bool m_hidden = false;
    // The word being composed and what the field held before it.
    struct Composition {
        host::InputField* field;
        std::string text;
        size_t caretFromEnd;
    };
    std::optional<Composition> m_composition;
};

}  // namespace platform::web
