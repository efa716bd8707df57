/*
 * Measures and draws text through the page, passing UTF-8 bytes by address and length and getting
 * textures back as numbers that Release gives up.
 */
#include "platform/web/WebText.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/web/Browser.h"

namespace platform::web {

namespace {

// Packs as 0xRRGGBB and drops alpha; adding 0.5 rounds to nearest, so (1, 0.5, 0) becomes
// 0xFF8000.
int32_t Rgb(host::Color c) {
    auto ch = [](float v) { return static_cast<int32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

}  // namespace

int WebText::Width(std::string_view utf8, int sizePx) {
    if (utf8.empty()) return 0;
    return fray_text_width(utf8.data(), static_cast<int>(utf8.size()), std::clamp(sizePx, 1, core::kMaxTextPx));
}

// Lines are spaced by the full text height, with no extra gap.
int WebText::LineSkip(int sizePx) { return Height(sizePx); }

int WebText::Height(int sizePx) { return fray_text_height(std::clamp(sizePx, 1, core::kMaxTextPx)); }

int WebText::Rasterise(const core::TextPicture& picture) {
    // Five numbers a run for the page: where its bytes are, how many, where it goes, its colour.
    std::vector<int32_t> pieces;
    pieces.reserve(picture.runs.size() * 5);
    // Only addresses are stored, not the bytes, so the runs' text must stay alive until
    // fray_text_block returns.
    for (const core::GlyphRun& run : picture.runs)
        pieces.insert(pieces.end(), {static_cast<int32_t>(reinterpret_cast<uintptr_t>(run.text.data())),
                                     static_cast<int32_t>(run.text.size()), run.x, run.y, Rgb(run.color)});
    return fray_text_block(picture.width, picture.height, picture.sizePx, pieces.data(),
                           static_cast<int>(pieces.size() / 5));
}

void WebText::Release(int texture) { fray_gl_free(texture); }

}  // namespace platform::web
