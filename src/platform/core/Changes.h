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
// decides its pixels (equal numbers, equal pixels), every output pixel it may touch, and the pixels
// it paints over entirely, hiding whatever was drawn before (within its bounds; empty for a call
// that lets anything show through).
struct DrawnPart {
    uint64_t print = 0;
    PixelRect bounds;
    PixelRect hides{};
};

// A part of a rectangle to draw again, from the call `first` on (that call hides all of it, or it is
// the frame's first call).
struct Piece {
    PixelRect rect;
    size_t first = 0;
};

// How to draw `area` of the frame `now` again: from the last call that hides all of it; or, where a
// later call hides at least a quarter of it (and kLeastSplit pixels), the part it hides from that
// call on and the parts around, each from its own last cover. Appends to `pieces`.
constexpr int64_t kLeastSplit = 1024;
void PlanRedraw(const std::vector<DrawnPart>& now, const PixelRect& area, std::vector<Piece>& pieces);

// Where a frame differs from the last, from the two frames' drawing calls in order: a pixel
// outside the rectangles had the same calls over it, in the same order, in both frames, so it came
// out the same. What both frames begin and end with is the same drawing; between, the calls are
// compared one by one when their counts match, and otherwise lined up by the fewest calls that came
// and went (all counting as changed when that takes more than kMostEdits). A changed call counts
// only where no later call that both frames drew alike hides it. Rectangles close together are
// drawn as one.
class Changes {
public:
    // At most this many rectangles; two are merged when that adds fewer than kMergeGain pixels,
    // since each drawn rectangle costs its parts' calls again.
    static constexpr size_t kMostRects = 16;
    static constexpr int64_t kMergeGain = 4096;
    // A frame changed over more than this share of its output is drawn whole.
    static constexpr double kMostChanged = 0.5;
    // Calls come and go a few at a time (a piece of the background wave enters or leaves the
    // output); lining up more costs more than it saves.
    static constexpr int kMostEdits = 192;

    // The rectangles where `now` differs from `last` on an output of w x h pixels; false when it
    // is cheaper to draw the whole output.
    bool Find(const std::vector<DrawnPart>& last, const std::vector<DrawnPart>& now, int w, int h);
    const std::vector<PixelRect>& Rects() const { return m_rects; }

private:
    // Lines up last[head, head + n) with now[head, head + m), marking the calls that match; false
    // when it takes more than kMostEdits.
    bool Align(const std::vector<DrawnPart>& last, const std::vector<DrawnPart>& now, size_t head, int n, int m);
    void Add(PixelRect r);
    void Merge(size_t most);
    // The pair that grows least when merged, from rect i's best partner on.
    void Best(size_t i);

    std::vector<PixelRect> m_rects;
    // What merging a rect with its best partner adds, and that partner.
    std::vector<int64_t> m_gain;
    std::vector<size_t> m_partner;
    std::vector<uint8_t> m_lastSame, m_nowSame;  // calls matched in the other frame
    struct Cover {
        size_t last, now;
        PixelRect hides;
    };
    std::vector<Cover> m_covers;  // matched calls that hide something, in drawing order
    std::vector<int> m_trace;     // the alignment's furthest reaches, round by round
};

}  // namespace platform::core::draw
