// The luck history in the save: bounded to the last thousand openings with totals for all, every
// entry read back as written, and a damaged save that never breaks the reading.
#include <gtest/gtest.h>

#include <string>

#include "host/PrefStore.h"
#include "stats/LuckHistory.h"

namespace {

using game::BoxSource;

game::Opening Box(int n, int outcome) {
    game::Opening o;
    o.when = static_cast<float>(n);
    o.kind = 1 + n % 4;
    o.from = static_cast<BoxSource>(n % game::kBoxSources);
    o.chances = {90, 4, 2, 1.5f, 1, 0.5f, 1};
    o.outcome = outcome;
    o.amount = 10 + static_cast<float>(n % 25);
    o.lostGifts = n % 3;
    o.cutPoints = 0.5f * static_cast<float>(n % 2);
    o.gifts = {{1, 1 + n % 11, 3}, {2, 1, 0}};
    return o;
}

TEST(LuckHistory, KeepsTheLastThousandAndCountsEveryOpening) {
    host::PrefStore store;
    constexpr int kOpened = 2 * game::luck::kKept + 37;
    for (int n = 0; n < kOpened; ++n) game::luck::Record(store, Box(n, n % 7 == 0 ? 3 : 1));

    const std::vector<game::Opening> kept = game::luck::Recent(store);
    ASSERT_EQ(kept.size(), static_cast<size_t>(game::luck::kKept));
    EXPECT_EQ(kept.front().when, static_cast<float>(kOpened - game::luck::kKept)) << "the oldest kept";
    EXPECT_EQ(kept.back().when, static_cast<float>(kOpened - 1)) << "the newest last";
    EXPECT_EQ(game::luck::Encode(kept.back()), game::luck::Encode(Box(kOpened - 1, (kOpened - 1) % 7 == 0 ? 3 : 1)));

    const game::LuckTotals t = game::luck::Totals(store);
    EXPECT_EQ(t.Openings(), kOpened);
    int boxes = 0, found = 0, lost = 0;
    float expected = 0;
    for (int n = 0; n < kOpened; ++n) {
        const game::Opening o = Box(n, n % 7 == 0 ? 3 : 1);
        if (o.kind == 4) continue;  // a capsule finds no frayer itself; its box does
        ++boxes;
        found += o.outcome == 3;
        lost += o.lostGifts;
        expected += 0.09f;
    }
    EXPECT_EQ(t.byKind[1] + t.byKind[2] + t.byKind[3], boxes);
    EXPECT_EQ(t.frayersFound, found);
    EXPECT_EQ(t.lostGifts, lost);
    EXPECT_NEAR(t.frayersExpected, expected, expected * 1e-3f);
    int fromAll = 0;
    for (int s : t.bySource) fromAll += s;
    EXPECT_EQ(fromAll, kOpened);
}

TEST(LuckHistory, ADamagedEntryOrIndexIsSkippedNotFollowed) {
    host::PrefStore store;
    for (int n = 0; n < 5; ++n) game::luck::Record(store, Box(n, 1));
    const std::string good = store.ReadString("LuckLog1");
    const char* damaged[] = {
        "",
        "garbage",
        "2;1;1;1;1;90,4,2,1.5,1,0.5,1;10;0;0;",             // a version the game never wrote
        "1;1;9;1;1;90,4,2,1.5,1,0.5,1;10;0;0;",             // no such kind
        "1;1;1;1;1;90,4,2;10;0;0;",                         // chances cut short
        "1;nan;1;1;1;90,4,2,1.5,1,0.5,1;10;0;0;",           // time that is no number
        "1;1;1;1;1;90,4,2,1.5,1,0.5,1;10;0;0;8.1:5",        // a frayer that does not exist
        "1;1;1;1;1;90,4,2,1.5,1,0.5,1;10;0;0;1.1:5;extra",  // a field too many
        "1;1;1;1;8;90,4,2,1.5,1,0.5,1;10;0;0;",             // no such outcome
    };
    for (const char* entry : damaged) {
        SCOPED_TRACE(entry);
        store.WriteString("LuckLog1", entry);
        EXPECT_FALSE(game::luck::Decode(entry));
        EXPECT_EQ(game::luck::Recent(store).size(), 4u);
        EXPECT_FALSE(game::luck::Listing(store, true).empty());
    }
    store.WriteString("LuckLog1", good);
    EXPECT_EQ(game::luck::Recent(store).size(), 5u);

    // An index the game never wrote, and totals that went negative, read as nothing.
    for (int next : {-7, 2147483647}) {
        store.WriteInt("LuckLogNext", next);
        EXPECT_LE(game::luck::Recent(store).size(), static_cast<size_t>(game::luck::kKept));
        game::luck::Record(store, Box(9, 1));
        EXPECT_EQ(game::luck::Recent(store).back().when, 9) << "recorded on from there";
    }
    store.WriteInt("LuckSumFound", -3);
    store.WriteFloat("LuckSumExpected", -1);
    EXPECT_EQ(game::luck::Totals(store).frayersFound, 0);
    EXPECT_EQ(game::luck::Totals(store).frayersExpected, 0);
    store.WriteString("LuckSumKind1", "text");  // a key of another type reads as 0
    EXPECT_EQ(game::luck::Totals(store).byKind[1], 0);
}

}  // namespace
