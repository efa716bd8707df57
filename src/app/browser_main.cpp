// The browser game: the page (boot.js) makes the session once its pictures and font are loaded,
// then calls fray_frame from requestAnimationFrame and the input functions from its handlers.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/web/WebSession.h"
#include "scene/Scene.h"

namespace {

// The page's one game; it lives until the page goes away (the save is written on pagehide).
std::unique_ptr<platform::web::WebSession>& Session() {
    static std::unique_ptr<platform::web::WebSession> session;
    return session;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void fray_start() {
    if (!Session()) Session() = std::make_unique<platform::web::WebSession>(game::BuildScene);
}

EMSCRIPTEN_KEEPALIVE void fray_frame(double nowMs) {
    if (Session()) Session()->Frame(nowMs);
}

// kind: 0 down, 1 move, 2 up, 3 cancel; x, y in output pixels of the canvas.
EMSCRIPTEN_KEEPALIVE void fray_pointer(int kind, int pointer, float x, float y) {
    if (Session()) Session()->Pointer(kind, pointer, x, y);
}

EMSCRIPTEN_KEEPALIVE void fray_wheel(float x, float y, float dx, float dy) {
    if (Session()) Session()->Wheel(x, y, dx, dy);
}

EMSCRIPTEN_KEEPALIVE int fray_field_at(float x, float y) { return Session() && Session()->FieldAt(x, y) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void fray_text(const char* utf8) {
    if (Session() && utf8) Session()->Text(utf8);
}

EMSCRIPTEN_KEEPALIVE void fray_backspace() {
    if (Session()) Session()->Backspace();
}

// The keyboard's word in the making, and the word it ends with (UTF-8 by length).
EMSCRIPTEN_KEEPALIVE void fray_compose(const char* utf8, int length) {
    if (Session() && utf8 && length >= 0) Session()->Compose(std::string_view(utf8, static_cast<size_t>(length)));
}

EMSCRIPTEN_KEEPALIVE void fray_commit(const char* utf8, int length) {
    if (Session() && utf8 && length >= 0) Session()->Commit(std::string_view(utf8, static_cast<size_t>(length)));
}

// The caret keys: 0 left, 1 right, 2 home, 3 end.
EMSCRIPTEN_KEEPALIVE void fray_caret(int move) {
    if (Session()) Session()->Caret(move);
}

EMSCRIPTEN_KEEPALIVE void fray_enter() {
    if (Session()) Session()->Enter();
}

// The back gesture; fray_can_go_back says whether the game has somewhere to go back to.
EMSCRIPTEN_KEEPALIVE void fray_back() {
    if (Session()) Session()->Back();
}

EMSCRIPTEN_KEEPALIVE int fray_can_go_back() { return Session() && Session()->CanGoBack() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void fray_hidden(int hidden) {
    if (Session()) Session()->Hidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void fray_flush() {
    if (Session()) Session()->Flush();
}

// A save export the player picked: 1 when it took its place (the page starts again), else 0 with
// the reason, malloc'd, in *error (the caller frees it).
EMSCRIPTEN_KEEPALIVE int fray_save_import(const char* json, int length, char** error) {
    std::string why = "the game has not started";
    if (Session() && json && length >= 0 &&
        Session()->ImportSave(std::string_view(json, static_cast<size_t>(length)), why))
        return 1;
    if (error) {
        *error = static_cast<char*>(std::malloc(why.size() + 1));
        if (*error) std::memcpy(*error, why.c_str(), why.size() + 1);
    }
    return 0;
}

// The browser test's eyes: out = shown, x, y, w, h (output pixels); 0 when there is no such node.
EMSCRIPTEN_KEEPALIVE int fray_probe(const char* path, float* out) {
    return Session() && path && Session()->Probe(path, out) ? 1 : 0;
}

// The advertisement's seconds left; -1 when none shows.
EMSCRIPTEN_KEEPALIVE float fray_probe_ad() { return Session() ? Session()->AdRemaining() : -1; }

// The game's clock in seconds, which stands still while the page is hidden.
EMSCRIPTEN_KEEPALIVE double fray_probe_time() { return Session() ? Session()->GameTime() : -1; }

// The layers of the last frame drawn: those laid over as they were, times 16, plus those drawn anew.
EMSCRIPTEN_KEEPALIVE int fray_probe_layers() { return Session() ? Session()->LayersProbe() : -1; }

// Layers on (1, the default) or off (0), for comparing; and the screen drawn again at once, for
// reading back.
EMSCRIPTEN_KEEPALIVE void fray_layers(int on) {
    if (Session()) Session()->SetLayers(on != 0);
}
EMSCRIPTEN_KEEPALIVE void fray_redraw() {
    if (Session()) Session()->Redraw();
}

// A label's text, malloc'd; the caller frees it.
EMSCRIPTEN_KEEPALIVE char* fray_probe_text(const char* path) {
    std::string text = Session() && path ? Session()->ProbeText(path) : std::string();
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}
}

int main() { return 0; }
