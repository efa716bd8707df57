/*
 * Exercises the store screen by finding its tiles in the running world and tapping their price
 * buttons. A purchase takes the price from one saved currency, then credits another or starts a
 * box opening, and adds to a statistics slot; advertisement tiles only request a slot, and the
 * payout happens separately once the advert is reported complete. Balances are written straight
 * into the store and followed by a step before the tile is pressed.
 */
#include <gtest/gtest.h>

#include "box/BoxWorld.h"
#include "core/Game.h"
#include "core/GlobalLocal.h"
#include "host/Button.h"
#include "host/Text.h"
#include "shell/Navigation.h"
#include "shop/AdRewards.h"
#include "shop/LocalSTORE.h"
#include "shop/Store.h"

namespace {

using box_testing::BoxWorld;

// Collects the tiles in the order in which the runtime lists its behaviours. The shelf test
// compares whole sequences, so it depends on that order. The payout tile is included, and callers
// that want only offers must skip it through AdBool.
std::vector<game::Store*> Tiles(BoxWorld& w) {
    std::vector<game::Store*> out;
    for (host::Behaviour* b : w.runtime->Behaviours())
        if (auto* tile = dynamic_cast<game::Store*>(b)) out.push_back(tile);
    return out;
}

// Offers of kinds 1 to 4 are found by kind alone, and the all argument is ignored for them. Kinds
// 5 and 6 appear several times on the shelf and also need the matching All, such as 5 with 55. A
// missing tile throws, which fails the test at once instead of returning a bad reference.
game::Store& Tile(BoxWorld& w, float tips, float all = 0) {
    for (game::Store* tile : Tiles(w))
        if (!tile->AdBool && tile->Tips == tips && (tips < 5 || tile->All == all)) return *tile;
    throw std::logic_error("no such tile");
}

// Presses the tile's price as a player would: only while the store screen shows it.
bool Press(BoxWorld& w, game::Store& tile) {
    // The screen is switched and stepped before scrolling, so the tile is already shown when it is
    // brought into view. The result says whether the tap reached the button, not whether anything
    // was bought: a press with too little money also returns true.
    w.Find<game::Navigation>().NavigationInt = game::kStore;
    w.Step();
    w.ScrollTo(*tile.node());
    return w.Tap(tile.priceText->node()->Parent()->Get<host::Button>());
}

// Each offer is tried in its own world, first one unit short and then with exactly its price. The
// refused press must leave the balance, the box and the statistics alone, so the later changes can
// only come from the second press.
TEST(Store, EveryOfferTakesItsPriceOnceAndIsRefusedWhenShort) {
    struct Case {
        float tips, all;
        const char* paidWith;
        const char* credited;  // currency that grows, or nullptr
        float creditedBy;
        int boxKind, boxTaps;  // 0: no opening
        size_t slot;
        float slotBy;
    };
    // The slot is an index into StatiProgres. Boxes and the star token add 1 to theirs, whereas
    // the gem packs share slot 5 and add the number of gems, so a pack of 55 adds 55. A boxKind of
    // 0 means the box must stay closed with 0 taps.
    const Case cases[] = {
        {1, 0, "RealJeton", nullptr, 0, 1, 4, 0, 1},         {2, 0, "RealStarJeton", nullptr, 0, 2, 5, 1, 1},
        {3, 0, "RealJeton", "RealStarJeton", 1, 0, 0, 7, 1}, {4, 0, "RealGems", nullptr, 0, 3, 10, 2, 1},
        {5, 20, "RealMani", "RealGems", 20, 0, 0, 5, 20},    {5, 55, "RealMani", "RealGems", 55, 0, 0, 5, 55},
        {5, 125, "RealMani", "RealGems", 125, 0, 0, 5, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offer " << c.tips << " / " << c.all);
        BoxWorld w;
        game::Store& tile = Tile(w, c.tips, c.all);
        ASSERT_GT(tile.price, 0);

        // One short: nothing happens.
        w.store->WriteFloat(c.paidWith, tile.price - 1);
        w.Step();
        ASSERT_TRUE(Press(w, tile));
        w.Step();
        EXPECT_EQ(w.F(c.paidWith), tile.price - 1);
        EXPECT_EQ(w.box->OpBox, 0);
        EXPECT_EQ(w.stats->StatiProgres[c.slot], 0);

        // Exactly the price: bought, once.
        w.store->WriteFloat(c.paidWith, tile.price);
        w.Step();
        // Read just before the purchase, so the check measures the gain and not an assumed
        // starting balance.
        const float creditedBefore = c.credited ? w.F(c.credited) : 0;
        ASSERT_TRUE(Press(w, tile));
        EXPECT_EQ(w.F(c.paidWith), 0);
        EXPECT_EQ(w.stats->StatiProgres[c.slot], c.slotBy);
        if (c.credited) {
            EXPECT_EQ(w.F(c.credited), creditedBefore + c.creditedBy);
        }
        EXPECT_EQ(w.box->OpBox, c.boxKind);
        EXPECT_EQ(w.box->Taps, c.boxKind ? c.boxTaps : 0);
        // These frames run on after the sale, to catch a charge that repeats on each update
        // instead of once per press.
        w.Step(3);
        EXPECT_EQ(w.F(c.paidWith), 0) << "taken once";
        if (c.boxKind) {
            EXPECT_FALSE(w.Find<game::Navigation>().Магазин->activeSelf()) << "the shell hides for the box";
        }
    }
}

TEST(Store, TheShelfHoldsEveryOfferAndOnePayoutTile) {
    BoxWorld w;
    std::vector<float> kinds;
    int payout = 0;
    std::vector<float> slots;
    for (game::Store* tile : Tiles(w)) {
        if (tile->AdBool) {
            ++payout;
            EXPECT_EQ(tile->Tips, 0) << "the payout tile offers nothing itself";
            // Sharing the box's parent keeps this tile outside the store screen, so it is not
            // hidden together with that screen.
            EXPECT_EQ(tile->node()->Parent(), w.box->node()->Parent()) << "it runs on every screen";
            continue;
        }
        kinds.push_back(tile->Tips);
        if (tile->Tips == 6) slots.push_back(tile->All);
        EXPECT_GE(tile->node()->rect().size.y, 120) << "touch target";
    }
    // The expected order is the shelf order: four single offers, three gem packs, then three
    // advertisement tiles. A reordered shelf fails here even if every tile is still present.
    EXPECT_EQ(kinds, (std::vector<float>{1, 2, 3, 4, 5, 5, 5, 6, 6, 6}));
    EXPECT_EQ(slots, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(payout, 1);
    EXPECT_EQ(Tile(w, 1).price, 150) << "about a minute of tapping";
}

// Slots are numbered from 1 but stored from index 0, so slot 2 is entry 1. All three taps land,
// yet only the free slots turn their idAds entry to 1; the blocked one stays 0. Asking must not
// pay anything or open a box.
TEST(Store, AdvertisementTilesOnlyAskForTheirSlotWhileItIsFree) {
    BoxWorld w;
    auto& ads = w.Find<game::AdRewards>();
    ads.AdZabloc[1] = 2;  // slot 2 is cooling down
    ads.AdTime[1] = 20;
    for (float slot : {1.0f, 2.0f, 3.0f}) ASSERT_TRUE(Press(w, Tile(w, 6, slot)));
    EXPECT_EQ(ads.idAds, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(w.F("RealMani"), 0);
    EXPECT_EQ(w.box->OpBox, 0);
}

TEST(Store, FinishedAdvertisementsPayOnce) {
    BoxWorld w;
    auto& ads = w.Find<game::AdRewards>();
    // All three slots are marked 3 and completion is raised once, so a single pass has to settle
    // them together. Three steps are run so that a payout repeated on the next frame would show up
    // as 500 coins or 20 gems.
    ads.idAds = {3, 3, 3};
    ads.adCompleted = true;
    w.Step(3);
    EXPECT_EQ(w.F("RealMani"), 250);
    EXPECT_EQ(w.F("RealGems"), 10);
    EXPECT_EQ(w.stats->StatiProgres[3], 1) << "the capsule";
    EXPECT_EQ(w.stats->StatiProgres[4], 250);
    EXPECT_EQ(w.stats->StatiProgres[5], 10);
    EXPECT_EQ(ads.idAds, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(ads.AdZabloc, (std::vector<float>{2, 2, 2})) << "each paid slot cools down";
    EXPECT_FALSE(ads.adCompleted);
    EXPECT_EQ(w.box->OpBox, 4) << "the capsule waits for its tap";
    EXPECT_EQ(w.box->Taps, 2);
}

TEST(Store, TitlesInBothLanguages) {
    struct Case {
        float tips, all;
        const char* groupRu;
        const char* groupEn;
        const char* nameRu;  // nullptr: the title is the tile's own
        const char* nameEn;
    };
    // The group title is checked for every row. Where the name is null only the group is compared.
    const Case cases[] = {
        {1, 0, "ЯЩИКИ", "BOXES", "ЯЩИК", "BOX"},
        {2, 0, "ЯЩИКИ", "BOXES", "БОЛЬШОЙ ЯЩИК", "BIG BOX"},
        {3, 0, "ЗВЕЗДНЫЙ ЖЕТОН", "STAR TOKEN", nullptr, nullptr},
        {4, 0, "МЕГАЯЩИК", "MEGA BOX", nullptr, nullptr},
        {5, 55, "КРИСТАЛЛЫ", "GEM PACKS", nullptr, nullptr},
        {6, 1, "НАГРАДЫ ЗА РЕКЛАМУ", "AD REWARDS", "КАПСУЛА", "CAPSULE"},
        {6, 2, "НАГРАДЫ ЗА РЕКЛАМУ", "AD REWARDS", "250 МОНЕТ", "250 COIN"},
        {6, 3, "НАГРАДЫ ЗА РЕКЛАМУ", "AD REWARDS", "10 КРИСТАЛОВ", "10 GEM"},
    };
    BoxWorld w;
    w.Find<game::Navigation>().NavigationInt = game::kStore;
    auto& language = w.Find<game::GlobalLocal>();
    // Both languages are applied to the same live tiles, so the second pass also proves that
    // switching replaces texts already written. Value 1 selects the Russian strings and 2 the
    // English ones.
    for (int flag : {1, 2}) {
        language.GlobLoc = flag;
        w.Step();
        for (const Case& c : cases) {
            game::Store& tile = Tile(w, c.tips, c.all);
            EXPECT_EQ(tile.NameGroop->text, flag == 1 ? c.groupRu : c.groupEn);
            if (c.nameRu) {
                EXPECT_EQ(tile.Name->text, flag == 1 ? c.nameRu : c.nameEn);
            }
        }
        EXPECT_EQ(Tile(w, 5, 55).KuponText->text,
                  flag == 1 ? "НА 10% <COLOR=#c4f424>БОЛЬШЕ</COLOR>" : "10% <COLOR=#c4f424>MORE</COLOR>");
        EXPECT_EQ(Tile(w, 1).priceText->text, "150");
        EXPECT_EQ(Tile(w, 5, 55).AllText->text, "55");
    }
    language.GlobLoc = 3;
    // A marker is placed in the title first, because leftover English text could not be told apart
    // from text written again.
    Tile(w, 1).NameGroop->text = "kept";
    w.Step();
    EXPECT_EQ(Tile(w, 1).NameGroop->text, "kept") << "another language value writes nothing";
}

TEST(Store, ABoxBoughtInTheStoreOpensAndPaysItsCoinsAfterwards) {
    BoxWorld w;
    w.ForceOutcome(1);
    // With a price of 150, the 200 tokens leave 50, so the balance shows a partial spend as well
    // as a single one.
    w.store->WriteFloat("RealJeton", 200);
    w.Step();
    ASSERT_TRUE(Press(w, Tile(w, 1)));
    EXPECT_EQ(w.F("RealJeton"), 50);
    const box_testing::Opening opening = w.Play();
    ASSERT_TRUE(opening.finished);
    EXPECT_EQ(opening.trace, "4 3 2P 0");
    EXPECT_EQ(w.F("RealMani"), opening.gold);
    EXPECT_EQ(w.stats->StatiProgres[0], 1);
    // The shell is hidden during the opening and needs these frames after the box has closed
    // before the store screen is active again.
    w.Step(2);
    EXPECT_TRUE(w.Find<game::Navigation>().Магазин->activeSelf()) << "back in the store";
}

}  // namespace
