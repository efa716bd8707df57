#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "box/BoxWorld.h"
#include "host/Image.h"

namespace {

using box_testing::BoxWorld;

struct Weights {
    float points, rare, super, epic, mythic, legendary, star;
};

// 100 * weight / total, the document's mathematical form, against the controller's own form.
void ExpectChances(const game::ShansVapodaniy& c, Weights w) {
    const double total = double(w.points) + w.rare + w.super + w.epic + w.mythic + w.legendary + w.star;
    EXPECT_FLOAT_EQ(c.PowerPoints, w.points);
    EXPECT_FLOAT_EQ(c.RareFrayProz1, w.rare);
    EXPECT_FLOAT_EQ(c.StarFrayProz1, w.star);
    const std::pair<float, float> shown[7] = {{c.PowerPointsProz, w.points}, {c.RareFrayProz, w.rare},
                                              {c.SuperFrayProz, w.super},    {c.EpicFrayProz, w.epic},
                                              {c.MythicFrayProz, w.mythic},  {c.LegendaryFrayProz, w.legendary},
                                              {c.StarFrayProz, w.star}};
    for (auto [percent, weight] : shown) EXPECT_NEAR(percent, 100.0 * weight / total, 1e-4) << weight;
    EXPECT_NEAR(c.test, 100, 1e-4);
}

TEST(DropChances, FreshGame) {
    BoxWorld w;
    ExpectChances(*w.chances, {57810 + 5000, 4 * 450, 5 * 150, 6 * 60, 6 * 30, 5 * 25, 0});
    EXPECT_EQ(w.chances->StarFrayProz, 0.0f) << "exactly 0, not a rounding crumb";
}

TEST(DropChances, GrownCollection) {
    BoxWorld w;
    w.Unlock(2, 3);
    w.store->WriteFloat("НачалВоин_1MAXopet", 600);
    w.store->WriteFloat("ЭпикВоин_2MAXopet", 400);
    for (const char* ready : {"НачалВоин_1Star", "СверхВоин_5Star", "ХромВоин_2Star"}) w.store->WriteFloat(ready, 1);
    w.Step();
    ExpectChances(*w.chances, {57810 - 1000 + 5000, 3 * 450, 5 * 150, 6 * 60, 6 * 30, 5 * 25, 3 * 100});
    EXPECT_EQ(w.chances->StarFray, 3);
    EXPECT_EQ(w.chances->RareFray, 1);
}

TEST(DropChances, CompleteCollectionLeavesOnlyPowerPoints) {
    BoxWorld w;
    const std::pair<const char*, float> complete[] = {
        {"RareFray", 4}, {"SuperFray", 5}, {"EpicFray", 6}, {"MythicFray", 6}, {"LegendaryFray", 5}};
    for (auto [key, size] : complete) w.store->WriteFloat(key, size);
    for (const std::string& key : game::RosterKeys()) w.store->WriteFloat(key + "MAXopet", 1410);
    w.Step();
    EXPECT_EQ(w.chances->PowerPoints, 5000);
    EXPECT_EQ(w.chances->PowerPointsProz, 100.0f);
    for (float other : {w.chances->RareFrayProz, w.chances->SuperFrayProz, w.chances->EpicFrayProz,
                        w.chances->MythicFrayProz, w.chances->LegendaryFrayProz, w.chances->StarFrayProz})
        EXPECT_EQ(other, 0.0f);
}

// The box opener lays the ranges end to end, rarest first, on a scale of about a million.
TEST(DropChances, FreshRangesAndWhatARollGives) {
    BoxWorld w;
    game::OpenBox& box = *w.box;
    EXPECT_EQ(box.MinStar, 0);
    EXPECT_EQ(box.MaxStar, 0) << "no character is ready for a star power";
    EXPECT_EQ(box.MinLegendary, box.MaxStar);
    EXPECT_EQ(box.MinPoin, box.MaxRare);
    EXPECT_NEAR(box.MaxRare, 1e6 * 3215 / 66025, 1) << "every new character together: just below 50000";
    EXPECT_NEAR(box.MaxPoin, 1000000, 1);

    // The roll of the frame in which the box opens decides; here it is written straight into the
    // coins step, where the outcome is read.
    struct Case {
        float roll;
        float previous;
        float outcome;
    };
    const Case cases[] = {
        {0, 1, 7},                 // a roll of exactly 0 lies in the empty star range
        {30000, 1, 2},             // rare
        {500000, 3, 1},            // power points
        {box.MaxRare, 1, 2},       // a shared bound gives the rarer outcome
        {box.MaxLegendary, 1, 6},  // legendary, not mythic
        {1000001, 4, 4},           // beyond every range: the previous outcome stays
    };
    for (const Case& c : cases) {
        box.OpBox = 1;
        box.Taps = 3;
        box.TipLutta = c.previous;
        box.Shans = c.roll;
        w.Step();
        EXPECT_EQ(box.TipLutta, c.outcome) << "roll " << c.roll;
    }
}

TEST(BoxRolls, CoinsAndRollStayWithinTheirRangesWhileTheBoxIsClosed) {
    // Both ends are reached for the box; the wider ranges of the other kinds are only bounded.
    struct Case {
        int kind;
        float low, high;
        int frames;
        bool reachesEnds;
    };
    for (const Case c : {Case{1, 10, 35, 700, true}, Case{2, 35, 130, 200, false}, Case{3, 86, 325, 200, false}}) {
        BoxWorld w;
        w.box->OpBox = c.kind;
        w.box->Taps = box_testing::StartTaps(c.kind);
        float low = 1e9f, high = -1e9f;
        for (int frame = 0; frame < c.frames; ++frame) {
            w.Step();
            ASSERT_EQ(w.box->Taps, box_testing::StartTaps(c.kind)) << "an untapped box stays closed";
            ASSERT_GE(w.box->Shans, 0);
            ASSERT_LE(w.box->Shans, 1000001);
            ASSERT_EQ(w.box->Gold, float(int(w.box->Gold))) << "whole coins";
            low = std::min(low, w.box->Gold);
            high = std::max(high, w.box->Gold);
        }
        EXPECT_GE(low, c.low) << "kind " << c.kind;
        EXPECT_LE(high, c.high) << "kind " << c.kind;
        if (c.reachesEnds) {
            EXPECT_EQ(low, c.low);
            EXPECT_EQ(high, c.high);
        }
        EXPECT_EQ(w.stats->StatiProgres[4], 0) << "nothing is counted before the box opens";
    }
}

TEST(BoxRolls, CoinPilePictureFollowsTheCoins) {
    BoxWorld w;
    const std::pair<float, const char*> cases[] = {{49, "Монеты1"}, {50, "Монеты2"}, {99, "Монеты2"}, {100, "Монеты3"}};
    for (auto [gold, sprite] : cases) {
        w.box->Gold = gold;
        w.Step();
        EXPECT_EQ(w.box->ManiSpriter->sprite->name, sprite) << gold;
    }
}

TEST(BoxRolls, GiftCountTables) {
    // Rows: box kind, outcome; columns: S = 0 .. 8 characters that can still take power points.
    struct Row {
        int kind;
        float outcome;
        int counts[9];
    };
    const Row rows[] = {
        {1, 1, {0, 1, 2, 2, 2, 2, 2, 2, 2}}, {1, 4, {1, 1, 1, 1, 1, 1, 1, 1, 1}}, {2, 1, {0, 1, 2, 3, 3, 3, 3, 3, 3}},
        {2, 7, {1, 2, 3, 3, 3, 3, 3, 3, 3}}, {3, 1, {0, 1, 2, 3, 4, 5, 6, 7, 7}}, {3, 2, {1, 2, 2, 3, 4, 5, 6, 8, 8}},
    };
    for (const Row& row : rows)
        for (int s = 0; s <= 8; ++s)
            EXPECT_EQ(game::OpenBox::GiftCount(row.kind, row.outcome, float(s)), row.counts[s])
                << "kind " << row.kind << " outcome " << row.outcome << " S " << s;
}

// S is summed from saved tier counts, which a damaged save can hold as anything.
TEST(BoxRolls, GiftCountOfASpoiltTierCountSum) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float eligible;
        int asS;  // the S it must count as
    };
    for (const Case c : {Case{nan, 0}, Case{-inf, 0}, Case{-1, 0}, Case{0.5f, 0}, Case{inf, 7}, Case{1e30f, 7}})
        for (int kind = 1; kind <= 3; ++kind)
            for (float outcome : {1.0f, 2.0f, 7.0f})
                EXPECT_EQ(game::OpenBox::GiftCount(kind, outcome, c.eligible),
                          game::OpenBox::GiftCount(kind, outcome, float(c.asS)))
                    << "kind " << kind << " outcome " << outcome << " S " << c.eligible;
}

}  // namespace

namespace {

// The chances are summed again only when the store or `point` changed, so every way either can
// change between two steps must reach the next step, and a step that changed nothing must still
// put back a result written from outside.
TEST(DropChances, FollowEveryChangeAndPutBackWhatWasWrittenFromOutside) {
    BoxWorld w;
    const Weights fresh{57810 + 5000, 4 * 450, 5 * 150, 6 * 60, 6 * 30, 5 * 25, 0};
    struct Case {
        const char* what;
        std::function<void(BoxWorld&)> change;
        float points;  // the power points' weight the next step derives
        float star;
    };
    const Case cases[] = {
        {"nothing", [](BoxWorld&) {}, fresh.points, 0},
        {"a result overwritten", [](BoxWorld& w) { w.chances->PowerPointsProz = 3; }, fresh.points, 0},
        {"a store write", [](BoxWorld& w) { w.store->WriteFloat("НачалВоин_1MAXopet", 600); }, fresh.points - 600, 0},
        {"point", [](BoxWorld& w) { w.chances->point = 10000; }, 10000 - 600 + 5000, 0},
        {"a star ready", [](BoxWorld& w) { w.store->WriteFloat("ХромВоин_2Star", 1); }, 10000 - 600 + 5000, 100},
        {"an erased key", [](BoxWorld& w) { w.store->Erase("НачалВоин_1MAXopet"); }, 10000 + 5000, 100},
        {"everything erased", [](BoxWorld& w) { w.store->EraseAll(); }, 10000 + 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(w);
        w.Step();
        ExpectChances(*w.chances,
                      {c.points, fresh.rare, fresh.super, fresh.epic, fresh.mythic, fresh.legendary, c.star});
    }
}

}  // namespace
