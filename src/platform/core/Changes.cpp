#include "platform/core/Changes.h"

#include <algorithm>
#include <limits>

namespace platform::core::draw {

namespace {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void Changes::Add(const PixelRect& r) {
    if (r.Empty()) return;
    m_rects.push_back(r);
    if (m_rects.size() >= 2 * kMostRects) Merge(kMostRects);
}

void Changes::Merge(size_t most) {
    // The pair whose union adds least goes first (overlapping ones add nothing or less), while
    // that is cheap or too many are left.
    while (m_rects.size() > 1) {
        size_t bi = 0, bj = 1;
        int64_t best = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < m_rects.size(); ++i)
            for (size_t j = i + 1; j < m_rects.size(); ++j) {
                int64_t grows = Union(m_rects[i], m_rects[j]).Area() - m_rects[i].Area() - m_rects[j].Area();
                if (grows < best) {
                    best = grows;
                    bi = i;
                    bj = j;
                }
            }
        if (best > kMergeGain && m_rects.size() <= most) break;
        m_rects[bi] = Union(m_rects[bi], m_rects[bj]);
        m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

bool Changes::Find(const std::vector<DrawnPart>& last, const std::vector<DrawnPart>& now, int w, int h) {
    m_rects.clear();
    const size_t was = last.size(), is = now.size();
    size_t head = 0, tail = 0;
    while (head < was && head < is && last[head].print == now[head].print) ++head;
    while (tail < was - head && tail < is - head && last[was - 1 - tail].print == now[is - 1 - tail].print) ++tail;
    if (was == is) {
        for (size_t i = head; i < is - tail; ++i)
            if (now[i].print != last[i].print) {
                Add(last[i].bounds);
                Add(now[i].bounds);
            }
    } else {
        for (size_t i = head; i < was - tail; ++i) Add(last[i].bounds);
        for (size_t i = head; i < is - tail; ++i) Add(now[i].bounds);
    }
    Merge(kMostRects);
    int64_t changed = 0;
    for (const PixelRect& r : m_rects) changed += r.Area();
    return static_cast<double>(changed) <= kMostChanged * static_cast<double>(w) * static_cast<double>(h);
}

}  // namespace platform::core::draw
