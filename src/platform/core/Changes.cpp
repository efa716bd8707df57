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

int64_t Grows(const PixelRect& a, const PixelRect& b) { return Union(a, b).Area() - a.Area() - b.Area(); }

// What is left of `r` beside `cover` when that is a rectangle: all of it, a part cut off one side, or nothing.
PixelRect Uncovered(PixelRect r, const PixelRect& c) {
    if (c.Empty() || r.Empty()) return r;
    const int rx1 = r.x + r.w, ry1 = r.y + r.h, cx1 = c.x + c.w, cy1 = c.y + c.h;
    if (c.x >= rx1 || cx1 <= r.x || c.y >= ry1 || cy1 <= r.y) return r;
    const bool acrossX = c.x <= r.x && cx1 >= rx1, acrossY = c.y <= r.y && cy1 >= ry1;
    if (acrossX && acrossY) return {};
    if (acrossY) {
        if (c.x <= r.x) return {cx1, r.y, rx1 - cx1, r.h};
        if (cx1 >= rx1) return {r.x, r.y, c.x - r.x, r.h};
    }
    if (acrossX) {
        if (c.y <= r.y) return {r.x, cy1, r.w, ry1 - cy1};
        if (cy1 >= ry1) return {r.x, r.y, r.w, c.y - r.y};
    }
    return r;
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

size_t LastCover(const std::vector<DrawnPart>& now, const PixelRect& area) {
    for (size_t i = now.size(); i > 0; --i)
        if (Intersect(now[i - 1].hides, area).Area() == area.Area()) return i - 1;
    return 0;
}

}  // namespace

void PlanRedraw(const std::vector<DrawnPart>& now, const PixelRect& area, std::vector<Piece>& pieces) {
    if (area.Empty()) return;
    const size_t first = LastCover(now, area);
    size_t cover = 0;
    PixelRect inside;
    for (size_t i = first + 1; i < now.size(); ++i) {
        PixelRect in = Intersect(now[i].hides, area);
        if (in.Area() > inside.Area()) {
            inside = in;
            cover = i;
        }
    }
    if (inside.Area() < std::max(kLeastSplit, area.Area() / 4)) {
        pieces.push_back({area, first});
        return;
    }
    pieces.push_back({inside, cover});
    const int right = inside.x + inside.w, bottom = inside.y + inside.h;
    const PixelRect around[4] = {{area.x, area.y, area.w, inside.y - area.y},
                                 {area.x, bottom, area.w, area.y + area.h - bottom},
                                 {area.x, inside.y, inside.x - area.x, inside.h},
                                 {right, inside.y, area.x + area.w - right, inside.h}};
    for (const PixelRect& part : around)
        if (!part.Empty()) pieces.push_back({part, LastCover(now, part)});
}

void Changes::Add(PixelRect r) {
    if (r.Empty()) return;
    m_rects.push_back(r);
    if (m_rects.size() >= 2 * kMostRects) Merge(kMostRects);
}

void Changes::Best(size_t i) {
    m_gain[i] = std::numeric_limits<int64_t>::max();
    m_partner[i] = i;
    for (size_t j = 0; j < m_rects.size(); ++j) {
        if (j == i) continue;
        int64_t g = Grows(m_rects[i], m_rects[j]);
        if (g < m_gain[i]) {
            m_gain[i] = g;
            m_partner[i] = j;
        }
    }
}

void Changes::Merge(size_t most) {
    // The pair whose union adds least goes first (overlapping ones add nothing or less), while
    // that is cheap or too many are left. Each rect keeps its best partner, so a merge looks again
    // only at the pairs it changed.
    if (m_rects.size() < 2) return;
    m_gain.resize(m_rects.size());
    m_partner.resize(m_rects.size());
    for (size_t i = 0; i < m_rects.size(); ++i) Best(i);
    while (m_rects.size() > 1) {
        size_t bi = 0;
        for (size_t i = 1; i < m_rects.size(); ++i)
            if (m_gain[i] < m_gain[bi]) bi = i;
        if (m_gain[bi] > kMergeGain && m_rects.size() <= most) break;
        size_t bj = m_partner[bi];
        if (bj < bi) std::swap(bi, bj);
        m_rects[bi] = Union(m_rects[bi], m_rects[bj]);
        // The last rect moves into bj's place.
        const size_t moved = m_rects.size() - 1;
        m_rects[bj] = m_rects[moved];
        m_gain[bj] = m_gain[moved];
        m_partner[bj] = m_partner[moved];
        m_rects.pop_back();
        m_gain.pop_back();
        m_partner.pop_back();
        constexpr size_t kAgain = std::numeric_limits<size_t>::max();
        for (size_t i = 0; i < m_rects.size(); ++i) {
            size_t& p = m_partner[i];
            if (p == bj || p == bi)
                p = kAgain;
            else if (p == moved)
                p = bj;
        }
        for (size_t i = 0; i < m_rects.size(); ++i) {
            if (i == bi) continue;
            if (m_partner[i] == kAgain || m_partner[i] == i) {
                Best(i);
            } else if (int64_t g = Grows(m_rects[i], m_rects[bi]); g < m_gain[i]) {
                m_gain[i] = g;
                m_partner[i] = bi;
            }
        }
        Best(bi);
    }
}

bool Changes::Align(const std::vector<DrawnPart>& last, const std::vector<DrawnPart>& now, size_t head, int n, int m) {
    // The fewest calls left out of either frame so that the rest match in order (Myers' greedy
    // walk); each round's furthest reaches are kept to walk back along the matches.
    const int most = std::min(n + m, kMostEdits);
    auto same = [&](int x, int y) { return last[head + x].print == now[head + y].print; };
    m_trace.clear();
    // Round d keeps its reaches on diagonals -d-1 .. d+1, 2d + 3 of them, from offset d * (d + 2).
    std::vector<int>& t = m_trace;
    auto at = [](int d, int k) { return static_cast<size_t>(d * (d + 2) + k + d + 1); };
    int found = -1;
    for (int d = 0; d <= most && found < 0; ++d) {
        t.resize(at(d, d + 1) + 1, -1);
        for (int k = -d; k <= d; k += 2) {
            auto prev = [&](int kk) { return d == 0 ? (kk == 1 ? 0 : -1) : t[at(d - 1, kk)]; };
            int x = (k == -d || (k != d && prev(k - 1) < prev(k + 1))) ? prev(k + 1) : prev(k - 1) + 1;
            int y = x - k;
            while (x < n && y < m && same(x, y)) {
                ++x;
                ++y;
            }
            t[at(d, k)] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) return false;
    int x = n, y = m;
    for (int d = found; d >= 0; --d) {
        int k = x - y;
        auto prev = [&](int kk) { return d == 0 ? (kk == 1 ? 0 : -1) : t[at(d - 1, kk)]; };
        int prevK = (k == -d || (k != d && prev(k - 1) < prev(k + 1))) ? k + 1 : k - 1;
        int prevX = d == 0 ? 0 : prev(prevK), prevY = d == 0 ? 0 : prevX - prevK;
        while (x > prevX && y > prevY) {
            --x;
            --y;
            m_lastSame[head + static_cast<size_t>(x)] = 1;
            m_nowSame[head + static_cast<size_t>(y)] = 1;
        }
        x = prevX;
        y = prevY;
    }
    return true;
}

bool Changes::Find(const std::vector<DrawnPart>& last, const std::vector<DrawnPart>& now, int w, int h) {
    m_rects.clear();
    const size_t was = last.size(), is = now.size();
    size_t head = 0, tail = 0;
    while (head < was && head < is && last[head].print == now[head].print) ++head;
    while (tail < was - head && tail < is - head && last[was - 1 - tail].print == now[is - 1 - tail].print) ++tail;
    m_lastSame.assign(was, 0);
    m_nowSame.assign(is, 0);
    for (size_t i = 0; i < head; ++i) m_lastSame[i] = m_nowSame[i] = 1;
    for (size_t i = 0; i < tail; ++i) m_lastSame[was - 1 - i] = m_nowSame[is - 1 - i] = 1;
    if (was == is) {
        for (size_t i = head; i < is - tail; ++i)
            if (now[i].print == last[i].print) m_lastSame[i] = m_nowSame[i] = 1;
    } else {
        Align(last, now, head, static_cast<int>(was - tail - head), static_cast<int>(is - tail - head));
    }
    // The matched calls that hide what is under them, in order in both frames.
    m_covers.clear();
    for (size_t i = 0, j = 0; i < was && j < is;) {
        if (!m_lastSame[i]) {
            ++i;
        } else if (!m_nowSame[j]) {
            ++j;
        } else {
            if (!now[j].hides.Empty()) m_covers.push_back({i, j, now[j].hides});
            ++i;
            ++j;
        }
    }
    // A changed call is hidden wherever a later matched call paints over it: the pixels there
    // come out as that call and what follows it make them, alike in both frames.
    auto add = [&](const DrawnPart& part, size_t index, bool inLast) {
        PixelRect r = part.bounds;
        for (const Cover& c : m_covers)
            if ((inLast ? c.last : c.now) > index) r = Uncovered(r, c.hides);
        Add(r);
    };
    for (size_t i = head; i < was - tail; ++i)
        if (!m_lastSame[i]) add(last[i], i, true);
    for (size_t i = head; i < is - tail; ++i)
        if (!m_nowSame[i]) add(now[i], i, false);
    Merge(kMostRects);
    int64_t changed = 0;
    for (const PixelRect& r : m_rects) changed += r.Area();
    return static_cast<double>(changed) <= kMostChanged * static_cast<double>(w) * static_cast<double>(h);
}

}  // namespace platform::core::draw
