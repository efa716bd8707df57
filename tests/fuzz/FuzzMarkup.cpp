/*
 * Parses arbitrary bytes as markup and aborts if the runs break a rule: no empty text, the base's
 * alpha kept, the base colour where untagged, and no neighbours that should have merged.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/Markup.h"

// Sanitizers catch bad reads; the checks below catch parses that lose, invent or mis-split text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const host::Color base{0.25f, 0.5f, 0.75f, 0.5f};

    std::string joined;
    const host::TextRun* previous = nullptr;
    // The loop keeps the returned runs alive, so previous stays valid until it ends.
    for (const host::TextRun& run : host::ParseMarkup(text, base)) {
        if (run.text.empty()) std::abort();
        if (run.color.a != base.a) std::abort();
        if (!run.colored && !(run.color == base)) std::abort();
        if (previous && previous->colored == run.colored && previous->color == run.color) std::abort();
        joined += run.text;
        previous = &run;
    }
    if (joined.size() > size) std::abort();
    if (host::StripMarkup(text) != joined) std::abort();
    return 0;
}
