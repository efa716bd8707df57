#include "host/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <vector>

namespace host {
namespace {

constexpr int kDraws = 20000;

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), other(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(0, 1000000);
        EXPECT_EQ(x, b.Range(0, 1000000));
        EXPECT_EQ(a.Value(), b.Value());
        differs |= x != other.Range(0, 1000000);
        other.Value();
    }
    EXPECT_TRUE(differs);

    std::vector<int> first;
    a.Seed(7);
    for (int i = 0; i < 50; ++i) first.push_back(a.Range(-5, 5));
    a.Seed(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Range(-5, 5), first[static_cast<size_t>(i)]);
}

// Saved progress and replays rely on these exact draws everywhere; a change here is a breaking one.
TEST(Random, PinnedSequence) {
    Random r(2024);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(r.Range(0, 99));
    std::vector<float> floats;
    for (int i = 0; i < 4; ++i) floats.push_back(r.Value());
    EXPECT_EQ(ints, (std::vector<int>{18, 93, 41, 11, 63, 97, 12, 56}));
    EXPECT_EQ(floats, (std::vector<float>{0.913796484f, 0.939932644f, 0.701960206f, 0.781921446f}));
}

TEST(Random, IntRangesHitEveryValueEvenly) {
    struct RangeCase {
        int min, max;
    };
    const RangeCase cases[] = {{0, 1}, {1, 3}, {-2, 2}, {5, 5}, {0, 6}, {-1, 0}};
    Random r(1);
    for (const RangeCase& c : cases) {
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) ++counts[r.Range(c.min, c.max)];
        int values = c.max - c.min + 1;
        ASSERT_EQ(static_cast<int>(counts.size()), values) << c.min << ".." << c.max;
        EXPECT_EQ(counts.begin()->first, c.min);
        EXPECT_EQ(counts.rbegin()->first, c.max);
        // Fixed seed, so no flakiness: a bias or an off-by-one shows as a count far from even.
        for (auto [value, count] : counts)
            EXPECT_NEAR(count, kDraws / values, kDraws / values / 10) << c.min << ".." << c.max << " value " << value;
    }
}

TEST(Random, SwappedBoundsActLikeOrderedOnes) {
    Random swapped(9), ordered(9);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(swapped.Range(10, -3), ordered.Range(-3, 10));
        EXPECT_EQ(swapped.Range(2.5f, -1.0f), ordered.Range(-1.0f, 2.5f));
    }
}

TEST(Random, ExtremeIntBoundsStayInRange) {
    Random r(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        int full = r.Range(INT_MIN, INT_MAX);
        negative |= full < 0;
        positive |= full > 0;
        int top = r.Range(INT_MAX - 1, INT_MAX);
        EXPECT_GE(top, INT_MAX - 1);
        int bottom = r.Range(INT_MIN, INT_MIN + 1);
        EXPECT_LE(bottom, INT_MIN + 1);
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatsStayInsideBothEnds) {
    struct FloatCase {
        float min, max;
    };
    const FloatCase cases[] = {{0, 1}, {-1, 1}, {0.1f, 0.2f}, {-1e30f, 1e30f}, {100, 100.5f}, {3, 3}};
    Random r(5);
    for (const FloatCase& c : cases) {
        float low = c.max, high = c.min;
        for (int i = 0; i < kDraws; ++i) {
            float v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        // The draws should fill the range, not cluster in part of it.
        float width = c.max - c.min;
        EXPECT_LE(low - c.min, width * 0.01f) << c.min << ".." << c.max;
        EXPECT_LE(c.max - high, width * 0.01f) << c.min << ".." << c.max;
    }
}

TEST(Random, ValueCoversZeroToOneInclusive) {
    Random r(11);
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);

    // Each end has chance 2^-24 a draw: the seed is fixed, so this loop always takes the same path.
    bool zero = false, one = false, minEnd = false, maxEnd = false;
    for (int64_t i = 0; i < (int64_t{1} << 27) && !(zero && one && minEnd && maxEnd); ++i) {
        float v = r.Value();
        zero |= v == 0.0f;
        one |= v == 1.0f;
        // Bounds this far apart in scale lose the top end to rounding unless t == 1 returns it.
        float ranged = r.Range(-1e30f, 1e-30f);
        minEnd |= ranged == -1e30f;
        maxEnd |= ranged == 1e-30f;
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(one);
    EXPECT_TRUE(minEnd);
    EXPECT_TRUE(maxEnd);
}

}  // namespace
}  // namespace host
