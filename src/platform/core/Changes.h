#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::core::draw {

// A rectangle of output pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    int64_t Area() const { return Empty() ? 0 : int64_t{w} * h; }
};

// One drawing call of a frame, as far as comparing frames goes: a number for everything that
// decides its pixels (equal numbers, equal pixels) and every output pixel it may touch.
struct DrawnPart {
    uint64_t print = 0;
    PixelRect bounds;
};

// Where a frame differs from the last, from the two frames' drawing calls in order: a pixel
// outside the rectangles had the same calls over it, in the same order, in both frames, so it came
// out the same. What both frames begin and end with is the same drawing; between, the calls are
// compared one by one when their counts match, and all count as changed when they do not (a call
// that came or went shifts the rest). Rectangles close together are drawn as one.
class Changes {
public:
    // At most this many rectangles; two are merged when that adds fewer than kMergeGain pixels,
    // since each drawn rectangle costs its parts' calls again.
    static constexpr size_t kMostRects = 16;
    static constexpr int64_t kMergeGain = 4096;
    // A frame changed over more than this share of its output is drawn whole.
    static constexpr double kMostChanged = 0.5;

    // The rectangles where `now` differs from `last` on an output of w x h pixels; false when it
    // is cheaper to draw the whole output.
    bool Find(const std::vector<DrawnPart>& last, const std::vector<DrawnPart>& now, int w, int h);
    const std::vector<PixelRect>& Rects() const { return m_rects; }

private:
    void Add(const PixelRect& r);
    void Merge(size_t most);
    std::vector<PixelRect> m_rects;
};

}  // namespace platform::core::draw
