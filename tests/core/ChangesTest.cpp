#include "platform/core/Changes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace platform::core::draw {
namespace {

constexpr int kW = 64, kH = 48;
// A phone-sized output, where two small calls far apart are cheaper drawn apart.
constexpr int kOut = 1000;

// A frame drawn by a toy painter: each call folds its number into the pixels it covers, so the
// order of the calls over a pixel counts, as blending does; where it hides what is under it, its
// number replaces what was there.
using Pixels = std::vector<uint64_t>;

bool Inside(const PixelRect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// From the call `first` on: where it hides the whole area, what was there before does not count.
void Paint(const std::vector<DrawnPart>& parts, Pixels& pixels, const PixelRect& area, size_t first = 0) {
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            uint64_t v = 1;
            for (size_t i = first; i < parts.size(); ++i) {
                const DrawnPart& p = parts[i];
                if (Inside(p.hides, x, y))
                    v = p.print * 31;
                else if (Inside(p.bounds, x, y))
                    v = v * 1099511628211ull ^ p.print;
            }
            pixels[static_cast<size_t>(y * kW + x)] = v;
        }
}

Pixels Whole(const std::vector<DrawnPart>& parts) {
    Pixels pixels(kW * kH);
    Paint(parts, pixels, {0, 0, kW, kH});
    return pixels;
}

DrawnPart Part(std::mt19937& random) {
    std::uniform_int_distribution<int> x(-4, kW), y(-4, kH), size(1, 12);
    int x0 = std::max(0, x(random)), y0 = std::max(0, y(random));
    PixelRect r{x0, y0, std::min(size(random), kW - x0), std::min(size(random), kH - y0)};
    // Some hide what is under them, all of their rectangle or a part cut off one side.
    PixelRect hides{};
    switch (random() % 6) {
    case 0:
        hides = r;
        break;
    case 1:
        hides = {r.x, r.y, r.w, r.h / 2};
        break;
    case 2:
        hides = {r.x + r.w / 3, r.y, r.w - r.w / 3, r.h};
        break;
    default:
        break;
    }
    return {random(), r, hides};
}

// Drawn again piece by piece over stale pixels, each piece from its own first call, a rectangle comes
// out as the whole frame drawn afresh; the pieces share no pixel, and large covers split it.
TEST(Changes, RedrawingThePlannedPiecesGivesTheWholeArea) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> at(0, kW - 1), size(1, kW);
    int split = 0, fromCover = 0;
    for (int frame = 0; frame < 300; ++frame) {
        std::vector<DrawnPart> now;
        for (int i = 0; i < 12; ++i) {
            DrawnPart p = Part(random);
            if (i % 3 == 0) {  // large calls, hiding all or most of themselves
                int x = at(random) / 2, y = at(random) % kH / 2;
                p.bounds = {x, y, std::min(size(random), kW - x), std::min(size(random), kH - y)};
                p.hides = i % 2 ? p.bounds : PixelRect{x + 1, y, p.bounds.w - 1, p.bounds.h};
            }
            now.push_back(p);
        }
        int x = at(random) / 2, y = at(random) % kH / 2;
        PixelRect area{x, y, std::min(size(random), kW - x), std::min(size(random), kH - y)};
        std::vector<Piece> pieces;
        PlanRedraw(now, area, pieces);
        Pixels shown(kW * kH, 0), want = Whole(now);
        std::vector<int> times(kW * kH, 0);
        for (const Piece& piece : pieces) {
            Paint(now, shown, piece.rect, piece.first);
            for (int py = piece.rect.y; py < piece.rect.y + piece.rect.h; ++py)
                for (int px = piece.rect.x; px < piece.rect.x + piece.rect.w; ++px)
                    ++times[static_cast<size_t>(py * kW + px)];
        }
        for (int py = 0; py < kH; ++py)
            for (int px = 0; px < kW; ++px) {
                size_t i = static_cast<size_t>(py * kW + px);
                ASSERT_EQ(times[i], Inside(area, px, py) ? 1 : 0) << "frame " << frame << " at " << px << "," << py;
                if (Inside(area, px, py)) {
                    ASSERT_EQ(shown[i], want[i]) << "frame " << frame << " at " << px << "," << py;
                }
            }
        split += pieces.size() > 1;
        fromCover += pieces.size() > 1 && pieces[0].first > pieces.back().first;
    }
    EXPECT_GT(split, 20);
    EXPECT_GT(fromCover, 5);
}

// Frame after frame of a drawing in which calls change, move, come and go: the last frame's
// pixels drawn again only in the rectangles found come out as the whole frame drawn afresh.
TEST(Changes, RedrawingOnlyTheRectanglesFoundGivesTheWholeFrame) {
    std::mt19937 random(7);
    std::vector<DrawnPart> last;
    for (int i = 0; i < 40; ++i) last.push_back(Part(random));
    Pixels shown = Whole(last);
    Changes changes;
    int partial = 0;
    for (int frame = 0; frame < 400; ++frame) {
        std::vector<DrawnPart> now = last;
        std::uniform_int_distribution<int> what(0, 9);
        int edits = frame % 7 == 0 ? 30 : 1 + frame % 3;
        for (int e = 0; e < edits && !now.empty(); ++e) {
            size_t at = std::uniform_int_distribution<size_t>(0, now.size() - 1)(random);
            switch (what(random)) {
            case 0:
                now.insert(now.begin() + static_cast<std::ptrdiff_t>(at), Part(random));
                break;
            case 1:
                now.erase(now.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            case 2: {  // the same call at another place
                int x = std::min(kW - now[at].bounds.w, now[at].bounds.x + 1);
                now[at].hides.x += x - now[at].bounds.x;
                now[at].bounds.x = x;
                now[at].print = random();
                break;
            }
            default:
                now[at].print = random();
            }
        }
        if (changes.Find(last, now, kW, kH)) {
            ++partial;
            EXPECT_LE(changes.Rects().size(), Changes::kMostRects);
            for (const PixelRect& r : changes.Rects()) Paint(now, shown, r);
        } else {
            shown = Whole(now);
        }
        ASSERT_EQ(shown, Whole(now)) << "frame " << frame;
        last = std::move(now);
    }
    EXPECT_GT(partial, 200);  // most frames drew only a part
}

struct Case {
    const char* name;
    std::vector<DrawnPart> last, now;
    bool partial;
    std::vector<PixelRect> rects;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ChangesCase : public ::testing::TestWithParam<Case> {};

TEST_P(ChangesCase, FindsTheRectangles) {
    const Case& c = GetParam();
    Changes changes;
    EXPECT_EQ(changes.Find(c.last, c.now, kOut, kOut), c.partial);
    if (!c.partial) return;
    ASSERT_EQ(changes.Rects().size(), c.rects.size());
    for (size_t i = 0; i < c.rects.size(); ++i) {
        const PixelRect &got = changes.Rects()[i], &want = c.rects[i];
        EXPECT_EQ(std::vector<int>({got.x, got.y, got.w, got.h}), std::vector<int>({want.x, want.y, want.w, want.h}))
            << i;
    }
}

const DrawnPart kBack{1, {0, 0, kOut, kOut}}, kA{2, {2, 2, 4, 4}}, kB{3, {400, 300, 8, 8}}, kTop{4, {10, 10, 6, 6}};
const DrawnPart kCover{5, {1, 0, 20, 20}, {1, 0, 20, 20}}, kC{6, {700, 700, 4, 4}}, kNew{13, {2, 2, 4, 4}};

INSTANTIATE_TEST_SUITE_P(
    Frames, ChangesCase,
    ::testing::Values(
        Case{"the same drawing: nothing", {kBack, kA, kTop}, {kBack, kA, kTop}, true, {}},
        Case{"a call moved: where it was and is, as one",
             {kBack, kA, kTop},
             {kBack, {9, {3, 2, 4, 4}}, kTop},
             true,
             {{2, 2, 5, 4}}},
        Case{"two far apart stay apart",
             {kBack, kA, kB, kTop},
             {kBack, {7, kA.bounds}, {8, kB.bounds}, kTop},
             true,
             {{2, 2, 4, 4}, {400, 300, 8, 8}}},
        Case{"a call gone from the middle", {kBack, kA, kB, kTop}, {kBack, kA, kTop}, true, {{400, 300, 8, 8}}},
        Case{"a call come at the end", {kBack, kA}, {kBack, kA, kB}, true, {{400, 300, 8, 8}}},
        Case{"the backdrop changed: the whole output", {kBack, kA}, {{5, kBack.bounds}, kA}, false, {}},
        Case{"the first frame", {}, {kBack, kA}, false, {}},
        Case{"a change under a later call that hides it: nothing",
             {kBack, kA, kCover},
             {kBack, {9, {3, 2, 4, 4}}, kCover},
             true,
             {}},
        Case{"a change half under it: the side that shows",
             {kBack, kA, kCover},
             {kBack, {9, {0, 2, 4, 4}}, kCover},
             true,
             {{0, 2, 1, 4}}},
        Case{"a hiding call that changed hides nothing",
             {kBack, kA, kCover},
             {kBack, {9, {3, 2, 4, 4}}, {11, kCover.bounds, kCover.hides}},
             true,
             {{1, 0, 20, 20}}},
        Case{"a call come at the start and one changed at the end: the calls between lined up",
             {kBack, kA, kB, kC, kTop},
             {kBack, kNew, kA, kB, {12, kC.bounds}, kTop},
             true,
             {{700, 700, 4, 4}, {2, 2, 4, 4}}}));

}  // namespace
}  // namespace platform::core::draw
