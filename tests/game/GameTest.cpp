/*
 * Drives the main screen's rules through a test world: values are written to the store or to
 * components, a few frames are run, and labels, sprites and stored values are then compared. Most
 * tests build the whole scene with SceneWorld and look components up by type, while the
 * first-launch test assembles just two of them by hand. Counters lag the store, because a frame
 * draws the value captured before it reloads, so tests that read such a label after a write run
 * two frames. Restart keeps the store's contents, which is how the tests tell a first launch from
 * a later one.
 */
#include <gtest/gtest.h>

#include "box/Mani.h"
#include "box/OpenBox.h"
#include "core/Game.h"
#include "core/GlobalLocal.h"
#include "core/League.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/Text.h"
#include "profile/ProfilStation.h"
#include "shell/Navigation.h"
#include "shell/ShellTexts.h"
#include "support/SceneWorld.h"
#include "trophy/BonusReward.h"
#include "trophy/RewardTrofei.h"

namespace {

using testing_support::SceneWorld;

// The trophy counts sit on both sides of the band edges, so an edge moved by one trophy or a `<`
// swapped for `<=` fails. In the first band 649 is still "I" and 650 is already "II"; 5999 closes
// band 4 and 6000 opens band 5. The last band has no upper end: 50000 and 1e9 both give index 10,
// sub-level "I".
TEST(League, BandsAndSubLevels) {
    struct Case {
        float trophies;
        int index;  // -1: no badge
        const char* sub;
    };
    const Case cases[] = {
        {0, -1, ""},     {499, -1, ""},    {500, 0, "I"},   {649, 0, "I"},    {650, 0, "II"},   {999, 0, "III"},
        {1000, 1, "I"},  {1600, 1, "III"}, {5999, 4, "IV"}, {6000, 5, "I"},   {9999, 6, "IV"},  {14000, 7, "V"},
        {15999, 7, "V"}, {16000, 8, "I"},  {29999, 8, "V"}, {49999, 9, "IV"}, {50000, 10, "I"}, {1e9f, 10, "I"},
    };
    for (const Case& c : cases) {
        auto badge = game::LeagueFor(c.trophies);
        if (c.index < 0) {
            EXPECT_FALSE(badge) << c.trophies;
            continue;
        }
        // ASSERT rather than EXPECT, since the next lines dereference the badge and an empty one
        // must end the test first.
        ASSERT_TRUE(badge) << c.trophies;
        EXPECT_EQ(badge->index, c.index) << c.trophies;
        EXPECT_EQ(badge->subLevel, c.sub) << c.trophies;
    }
    // Every ordered comparison with NaN is false, so a lookup that only ruled out counts below
    // each edge could let it through to a band; it has to give no badge.
    EXPECT_FALSE(game::LeagueFor(std::numeric_limits<float>::quiet_NaN()));
}

TEST(MainScreen, FirstLaunchSeedsExactlyTheFirstCharacterAndOpensTheNameEditor) {
    // The main screen alone, so that nothing but its own seeding reaches the store.
    testing_support::TestWorld w;
    // No scene builder runs here, so the link from Game to Navigation is set by hand before the
    // first frame.
    auto& nav = w.Root().AddChild("Navigation").Add<game::Navigation>();
    auto& game = w.Root().AddChild("Game").Add<game::Game>();
    game.Nav = &nav;
    w.Frames(1);
    auto& store = *w.store;
    // The four keys read below are all the store may hold; one more seeded key breaks this count
    // even if those four are right.
    EXPECT_EQ(store.Size(), 4u);
    EXPECT_EQ(store.ReadInt("НачалВоин_1Activate"), 1);
    EXPECT_FLOAT_EQ(store.ReadFloat("НачалВоин_1Jet"), 0.1f);
    EXPECT_EQ(store.ReadFloat("Rare1"), 1);
    EXPECT_EQ(store.ReadFloat("НачалВоин_1MaxOpet"), 20);
    EXPECT_EQ(nav.NavigationInt, game::kNameEditor);
    EXPECT_EQ(game.AllFray, 1);
}

TEST(MainScreen, ALaterLaunchSeedsNothing) {
    SceneWorld w;
    w.Frames(1);
    // Seeding would put Rare1 back to 1, so a 3 that survives the restart shows that it did not
    // run again.
    w.store->WriteFloat("Rare1", 3);
    w.store->WriteFloat("StartGame", 1);
    w.Restart();
    w.Frames(1);
    EXPECT_EQ(w.store->ReadFloat("Rare1"), 3);
    EXPECT_EQ(w.Find<game::Navigation>().NavigationInt, game::kMainMenu);
}

TEST(MainScreen, TapsPayOneTokenOrTwoWhileTheDoublerLasts) {
    SceneWorld w;
    w.store->WriteFloat("StartGame", 1);
    w.Frames(1);
    auto& game = w.Find<game::Game>();
    auto& stats = w.Find<game::ProfilStation>();

    w.store->WriteFloat("2xJeton", 1);
    // With the doubler at 1 the first tap pays 2 and uses it up, and the second pays 1, which
    // makes 3.
    game.Clickes();
    game.Clickes();
    EXPECT_EQ(w.store->ReadFloat("RealJeton"), 3);
    EXPECT_EQ(w.store->ReadFloat("2xJeton"), 0);
    EXPECT_EQ(stats.StatiProgres[6], 3);
    game.Clickes();
    EXPECT_EQ(w.store->ReadFloat("RealJeton"), 4);
    EXPECT_EQ(w.store->ReadFloat("2xJeton"), 0) << "the doubler never goes below zero";
    w.Frames(2);
    EXPECT_EQ(game.JetonTxt->text, "4");
    EXPECT_EQ(w.store->ReadFloat("Statistika_7"), 4);

    // A doubler left at a fraction pays one doubled tap and stops at zero.
    w.store->WriteFloat("2xJeton", 0.5f);
    // From 4 tokens, the tap on the 0.5 left pays 2 and the next pays 1, giving 7.
    game.Clickes();
    game.Clickes();
    EXPECT_EQ(w.store->ReadFloat("RealJeton"), 7);
    EXPECT_EQ(w.store->ReadFloat("2xJeton"), 0);
    w.Frames(1);
    EXPECT_EQ(game.JetonX2Txt->text, "0");
}

TEST(MainScreen, CountersShowTheFloorOfTheLastFrame) {
    SceneWorld w;
    w.Frames(1);
    w.store->WriteFloat("RealMani", 12.75f);
    w.Frames(1);
    auto& game = w.Find<game::Game>();
    EXPECT_EQ(game.ManiTxt->text, "0") << "the counter shows the value captured before the reload";
    w.Frames(1);
    EXPECT_EQ(game.ManiTxt->text, "12");
}

// The always-on labels are composed only when what they show changes: a value written by someone
// else (as the driver's `set` does), a language switch and a launch on the same store each show.
TEST(MainScreen, LabelsComposedOnlyOnChangeFollowEveryWriter) {
    SceneWorld w;
    w.store->WriteFloat("StartGame", 1);
    w.store->WriteString("PlayerName", "Ann");
    w.SkipLogo();
    // Lets the labels settle on the old values first, so the writes below have to be noticed as
    // changes.
    w.Frames(60);
    w.store->WriteFloat("RealGems", 1234);
    w.store->WriteFloat("НачалВоин_1Trofei", 40);
    w.store->WriteFloat("Opet", 3);
    w.store->WriteFloat("maxOpet", 30);
    w.store->WriteString("PlayerName", "Bob");
    w.Frames(2);
    auto& game = w.Find<game::Game>();
    const auto& station = w.Find<game::ProfilStation>();
    EXPECT_EQ(game.GemsTxt->text, "1234");
    EXPECT_EQ(game.TrofeiTxt->text, "40");
    EXPECT_EQ(station.OpetTex->text, "3/30");
    EXPECT_NE(game.Name->text.find(">Bob<"), std::string::npos) << game.Name->text;

    auto& loc = w.Find<game::GlobalLocal>();
    // The list is built once, before the body changes GlobLoc, so both passes are real switches:
    // starting from 1 it goes to 2 and then back to 1.
    for (int language : {loc.GlobLoc == 1 ? 2 : 1, loc.GlobLoc == 1 ? 1 : 2}) {
        loc.GlobLoc = language;
        w.Frames(1);
        for (const auto& entry : w.Find<game::ShellTexts>().Entries)
            if (entry.label) {
                EXPECT_EQ(entry.label->text, language == 1 ? entry.ru : entry.en);
            }
    }

    w.store->WriteFloat("RealGems", 77);
    w.Restart();
    w.Frames(2);
    // Looked up afresh, as `game` was taken from the scene before the restart.
    EXPECT_EQ(w.Find<game::Game>().GemsTxt->text, "77");
}

TEST(MainScreen, PassButtonUnlocksAtLevelFive) {
    SceneWorld w;
    auto& game = w.Find<game::Game>();
    // Just under the threshold: a level rounded to the nearest whole number would unlock the
    // button here.
    w.store->WriteFloat("Lvl", 4.9f);
    w.Frames(1);
    EXPECT_FALSE(game.PassBut->interactable);
    EXPECT_FLOAT_EQ(game.PassButImg->color.a, 0.7f);
    w.store->WriteFloat("Lvl", 5);
    w.Frames(1);
    EXPECT_TRUE(game.PassBut->interactable);
    EXPECT_FLOAT_EQ(game.PassButImg->color.a, 1.0f);
    EXPECT_FALSE(game.LvlPassBloc->activeSelf());

    w.store->WriteInt("LvlFrayPass", 2);
    w.store->WriteInt("FrayPass2Gold", 1);
    w.Frames(1);
    EXPECT_EQ(game.PassButImg->sprite, game.PassButSprit[1]);
}

TEST(MainScreen, LeagueBadgeFollowsTheTrophySum) {
    SceneWorld w;
    w.Frames(1);
    auto& game = w.Find<game::Game>();
    // 400 alone is below the first band at 500; the second character's 250 brings the sum to 650,
    // the first count of sub-level II.
    w.store->WriteFloat("НачалВоин_1Trofei", 400);
    w.Frames(1);
    EXPECT_FALSE(game.LigaObj->activeSelf());
    w.store->WriteFloat("ЭпикВоин_3Trofei", 250);
    w.Frames(1);
    EXPECT_EQ(game.RealTrofei, 650);
    EXPECT_TRUE(game.LigaObj->activeSelf());
    EXPECT_EQ(game.LigaIm->sprite, game.LigaSprit[0]);
    EXPECT_EQ(game.LigaTxt->text, "II");
    EXPECT_EQ(game.TrofeiTxt->text, "650");
}

// A box's coins wait for the box to close; the road's coins and bonus wait for their cards'
// buttons, which credit them once, with the road's advance saved in the same step.
TEST(MainScreen, PayoutsWaitForTheirMomentAndApplyOnce) {
    SceneWorld w;
    w.Frames(1);
    auto& box = w.Find<game::OpenBox>();
    auto& road = w.Find<game::RewardTrofei>();
    auto& bonus = w.Find<game::BonusReward>();
    auto& coins = w.Find<game::Mani>();
    auto& stats = w.Find<game::ProfilStation>();

    box.OpBox = 1;
    box.Gold = 30;
    w.Frames(3);
    EXPECT_EQ(w.store->ReadFloat("RealMani"), 0) << "box coins wait for the box to close";
    box.OpBox = 0;
    w.Frames(3);
    EXPECT_EQ(w.store->ReadFloat("RealMani"), 30);
    EXPECT_EQ(box.Gold, 0);

    const float level = road.LvlReawerd;
    road.Mani = 100;
    road.SobytieMani = 1;
    road.Activ = 2;
    bonus.Tips = 1;
    bonus.RewarFloaty = 5;
    road.SobytieBonus = 1;
    w.Frames(3);
    EXPECT_EQ(w.store->ReadFloat("RealMani"), 30) << "the coins wait for their button";
    EXPECT_EQ(w.store->ReadFloat("2xJeton"), 0) << "the bonus waits for its button";
    coins.RewardMonet();
    // The second press must find nothing left to pay: the balance goes from 30 to 130, not 230,
    // and the road moves on one level, not two.
    coins.RewardMonet();
    EXPECT_EQ(w.store->ReadFloat("RealMani"), 130);
    EXPECT_EQ(w.store->ReadFloat("LvlReawerd"), level + 1) << "saved with the credit";
    bonus.Botreward();
    bonus.Botreward();
    EXPECT_EQ(w.store->ReadFloat("2xJeton"), 5);
    EXPECT_EQ(w.store->ReadFloat("LvlReawerd"), level + 2);
    w.Frames(3);
    EXPECT_EQ(w.store->ReadFloat("RealMani"), 130);
    EXPECT_EQ(w.store->ReadFloat("2xJeton"), 5);
    // 100 and not 130: the 30 coins that came from the box are not in this statistic.
    EXPECT_EQ(stats.StatiProgres[4], 100) << "road coins count in the coins statistic";

    bonus.Tips = 2;
    bonus.RewarFloaty = 7;
    // Here 2 marks a bonus from the pass where 1 above marked one from the road, and Tips 2 pays
    // gems where Tips 1 paid doublers.
    road.SobytieBonus = 2;
    w.Frames(2);
    EXPECT_EQ(w.store->ReadFloat("RealGems"), 0);
    bonus.Botreward();
    w.Frames(1);
    EXPECT_EQ(w.store->ReadFloat("RealGems"), 7);
    EXPECT_EQ(w.Find<game::Game>().RealGems, 7);
    EXPECT_EQ(w.store->ReadFloat("LvlReawerd"), level + 2) << "a reward from the pass leaves the road";
}

TEST(MainScreen, DeleteKeyErasesEverythingOnlyWhileHeld) {
    SceneWorld w;
    w.Frames(1);
    auto& stats = w.Find<game::ProfilStation>();
    w.store->WriteFloat("RealJeton", 50);
    // The statistic also lives in the component, so emptying the store alone would leave this 50
    // behind.
    stats.StatiProgres[6] = 50;
    w.input.keys[static_cast<int>(host::KeyCode::Delete)] = true;
    w.Frames(3);
    EXPECT_FALSE(w.store->Contains("RealJeton"));
    // The launch frame had seeded this key, and it stays erased while the scene runs on; seeding
    // belongs to the start.
    EXPECT_FALSE(w.store->Contains("НачалВоин_1Activate"));
    EXPECT_EQ(stats.StatiProgres[6], 0);
    w.input.keys[static_cast<int>(host::KeyCode::Delete)] = false;
    w.Frames(1);
    EXPECT_EQ(w.Find<game::Game>().RealJeton, 0);
    w.Restart();
    w.Frames(1);
    EXPECT_TRUE(w.store->Contains("НачалВоин_1Activate")) << "the next start seeds again";
}

}  // namespace
