#pragma once

#include <cstdint>

// What the page does for the game: the functions of library.js, called from the frame loop.
// Strings go in as NUL-terminated UTF-8; strings that come back are malloc'd and the caller frees
// them. Textures are small integer handles; 0 is none. Sizes and positions are output pixels of
// the canvas's backing store (CSS pixels times the device pixel ratio), y down.
extern "C" {

// The browser's persistent storage (the page keeps it where a finished write survives a crash).
// Values cross by length, so a NUL inside one comes through whole. Read gives nullptr for an
// absent key (the value's byte length in *length otherwise) and sets *failed when the storage
// cannot be read at all (disabled, private mode).
char* fray_storage_read(const char* key, int* failed, int* length);
// The same for the page's other, older copy of the entry (nullptr: none, or the same text).
char* fray_storage_read_other(const char* key, int* failed, int* length);
// 1 when the value was stored, 0 when the browser refused it (full, disabled).
int fray_storage_write(const char* key, const char* value, int length);
// 1 when the entry is gone (or was never there).
int fray_storage_remove(const char* key);

// Sizes the backing store to the canvas's box at the device pixel ratio; gives its size.
void fray_gl_size(int* width, int* height);
// How far the screen's safe area (clear of a notch, a home bar) lies inside the canvas's top and
// bottom edges, in the backing store's pixels.
void fray_safe_area(int* top, int* bottom);
// Rises whenever the page's size, its orientation or the screen's safe area may have changed.
int fray_layout_serial(void);
// Starts a frame of that size, cleared to a colour.
void fray_gl_begin(int width, int height, float r, float g, float b);
// Clips what follows to a rectangle, or not at all when `on` is 0.
void fray_gl_clip(int on, int x, int y, int w, int h);
// Triangles: per vertex x, y, u, v, r, g, b, a (colour not premultiplied), with a texture or the
// plain white one for texture 0.
void fray_gl_draw(int texture, const float* vertices, int vertexCount, const uint16_t* indices, int indexCount);
void fray_gl_free(int texture);
// Starts drawing into layer `index` (width x height, cleared to transparent) instead of the
// canvas; its picture's texture number, or 0 when the page cannot keep one.
int fray_gl_layer_begin(int index, int width, int height);
// Back to drawing on the canvas.
void fray_gl_layer_end(void);
void fray_gl_layer_free(int index);

// The pictures of the page's bundle, drawn by the browser from their SVG, each decoded when the
// game first asks for it (and the rest in the background).
int fray_sprite_known(const char* name);
// The picture's own size; 0 when it has none (not a picture).
int fray_sprite_size(const char* name, int* width, int* height);
// A texture of the picture at a size; 0 when it cannot be drawn, -1 while it is still decoding or
// the frame has drawn its share of pictures (asked again in a later frame).
int fray_sprite_raster(const char* name, int width, int height);
// Whether the picture is decoded and has no see-through pixel.
int fray_sprite_opaque(const char* name);
// 1 when a picture finished decoding since the last call.
int fray_sprites_arrived();
int fray_sprite_placeholder();

// The game's font at a pixel size.
int fray_text_width(const char* utf8, int length, int sizePx);
int fray_text_height(int sizePx);
// A block of text: `pieces` holds five ints a piece: UTF-8 pointer, byte length, x, y (top of its
// line), colour 0xRRGGBB.
int fray_text_block(int width, int height, int sizePx, const int32_t* pieces, int count);

// Web Audio. Voices are the game's audio sources; nothing sounds before the player's first tap.
int fray_audio_rate();
int fray_audio_has(const char* clip);
void fray_audio_clip(const char* clip, const float* samples, int count, int rate);
void fray_audio_play(int voice, const char* clip, int loop, float volume);
void fray_audio_stop(int voice);
void fray_audio_volume(int voice, float volume);
void fray_audio_oneshot(const char* clip, float volume);

// navigator.languages[0], or "" when the browser names none.
char* fray_language();
void fray_open_url(const char* url);
// A line of the log: the important ones go to the console, the game's own chatter (diagnostic)
// only when the page asks for it (?verbose); the page keeps the last lines of both.
void fray_log(const char* line, int length, int diagnostic);
// The save as a JSON file for the player to keep, and a file picker whose choice the page hands
// back to fray_save_import.
void fray_save_download(const char* json, int length);
void fray_save_pick();
// A short buzz under a tap, where the phone has one.
void fray_vibrate(int ms);
// The on-screen keyboard: shown for a field at a rectangle, or hidden.
void fray_keyboard(int show, int x, int y, int w, int h);
// Milliseconds of a monotonic clock.
double fray_now_ms();
// Milliseconds of the wall clock (Date.now), which outlives the page.
double fray_wall_ms();
// 32 random bits from the browser (crypto.getRandomValues where there is one).
uint32_t fray_random32();
}
