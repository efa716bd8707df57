/*
 * Runs the game's screen switcher in a whole scene: which nodes each screen number shows, where
 * the back handler leads, and what can hide a screen for a while. A test writes a field or calls a
 * handler and then, where nodes are to be checked, runs a frame, because the nodes follow the
 * current state frame by frame. Most tests start as a returning player; those about the first
 * launch and the logo build the bare scene world and decide themselves when the logo is skipped.
 */
#include <gtest/gtest.h>

#include "box/OpenBox.h"
#include "host/Image.h"
#include "pass/FrayPassStadion.h"
#include "shell/IdBoxes.h"
#include "shell/Navigation.h"
#include "support/SceneWorld.h"
#include "trophy/RewardTrofei.h"

namespace {

using game::Navigation;
using testing_support::SceneWorld;

// A save with StartGame at 1, taken past the logo. The value is stored before SkipLogo, so the
// frames after the logo already find it; without it the name editor would come up, as the
// first-launch test shows. The reference nav is bound before the constructor body runs, so
// Navigation must exist as soon as SceneWorld is built.
struct ReturningPlayer : SceneWorld {
    ReturningPlayer() {
        store->WriteFloat("StartGame", 1);
        SkipLogo();
    }
    Navigation& nav = Find<Navigation>();
    void Go(int screen) {
        nav.NavigatinButton(screen);
        Frames(1);
    }
};

TEST(Navigation, BackTable) {
    ReturningPlayer w;
    // from -> to; 0 and anything above 9 stay where they are
    const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {3, 2}, {4, 1}, {5, 2},   {6, 7},
                                         {7, 0}, {8, 2}, {9, 0}, {0, 0}, {10, 10}, {-1, -1}};
    for (auto [from, to] : cases) {
        // The number is set directly and no frame runs before the check, so the result is the work
        // of the back handler alone. Going back from 6 gives 7 and from 7 gives 0, so two presses
        // lead from box information to the main menu.
        w.nav.NavigationInt = from;
        w.nav.NavigationZad();
        EXPECT_EQ(w.nav.NavigationInt, to) << "back from " << from;
    }
}

TEST(Navigation, EachScreenShowsItsColumn) {
    ReturningPlayer w;
    Navigation& n = w.nav;
    // Shown nodes per screen; every other node of the shell must be hidden.
    const std::vector<std::vector<host::Node*>> shown = {
        {n.ПоказательЗолота, n.ПоказательГемов, n.ПоказательЖетонов, n.ПоказательЗвездныйЖетонов, n.НачальноеМеню},
        {n.NaimenText, n.ScrollFrayers, n.КнопкаНазад, n.КнопкаДомой},
        {n.NaimenText, n.Профиль, n.КнопкаНазад, n.КнопкаДомой},
        {n.NaimenText, n.Icon, n.КнопкаНазад, n.КнопкаДомой},
        {n.NaimenText, n.ScrollFrayers, n.ИнформацияВоина, n.ПоказательЗолота, n.КнопкаНазад, n.КнопкаДомой},
        {n.NaimenText, n.EditorName, n.КнопкаНазад, n.КнопкаДомой},
        {n.NaimenText, n.КнопкаНазад, n.ИнформацияЯщиков, n.Box1},
        {n.ПоказательЗолота, n.ПоказательГемов, n.ПоказательЖетонов, n.ПоказательЗвездныйЖетонов, n.КнопкаНазад,
         n.Магазин},
        {n.NaimenText, n.КнопкаНазад, n.КнопкаДомой, n.ColorName},
        {n.КнопкаНазад, n.FrayPass},
    };
    const std::vector<host::Node*> all = {n.NaimenText,
                                          n.ScrollFrayers,
                                          n.ИнформацияВоина,
                                          n.ПоказательЗолота,
                                          n.ПоказательГемов,
                                          n.ПоказательЖетонов,
                                          n.ПоказательЗвездныйЖетонов,
                                          n.НачальноеМеню,
                                          n.Профиль,
                                          n.Icon,
                                          n.EditorName,
                                          n.КнопкаНазад,
                                          n.КнопкаДомой,
                                          n.ИнформацияЯщиков,
                                          n.Магазин,
                                          n.ColorName,
                                          n.FrayPass,
                                          n.Box1,
                                          n.Box2,
                                          n.Box3,
                                          n.Box4};
    // One world goes through the screens in order, so each step also proves that the previous
    // screen's nodes are hidden again: ScrollFrayers is shown on 1, hidden on 2 and 3, and back on
    // 4. The index into shown is the screen number, so its rows must keep that order.
    for (int screen = 0; screen <= 9; ++screen) {
        w.Go(screen);
        for (host::Node* node : all) {
            bool expected = std::find(shown[screen].begin(), shown[screen].end(), node) != shown[screen].end();
            EXPECT_EQ(node->activeSelf(), expected) << "screen " << screen << ", node " << node->Name();
        }
    }
}

TEST(Navigation, FirstLaunchNameEditorHasNoWayOut) {
    SceneWorld w;
    w.SkipLogo();
    Navigation& n = w.Find<Navigation>();
    EXPECT_EQ(n.NavigationInt, game::kNameEditor);
    EXPECT_TRUE(n.EditorName->activeSelf());
    EXPECT_FALSE(n.NaimenText->activeSelf());
    EXPECT_FALSE(n.КнопкаНазад->activeSelf());
    EXPECT_FALSE(n.КнопкаДомой->activeSelf());
    // Any value other than 0 and 1 leaves the three nodes as they were.
    w.store->WriteFloat("StartGame", 0.5f);
    // The button was hidden until now, so it is shown by hand: if 0.5 were treated like 0, the
    // next frame would hide it again.
    n.КнопкаНазад->SetActive(true);
    w.Frames(1);
    EXPECT_TRUE(n.КнопкаНазад->activeSelf());
}

TEST(Navigation, LogoPhaseShowsEveryScreenSoTheyAllStart) {
    SceneWorld w;
    w.Frames(1);
    Navigation& n = w.Find<Navigation>();
    EXPECT_EQ(n.Loading, 0);
    for (host::Node* node : {n.ScrollFrayers, n.Профиль, n.Магазин, n.FrayPass, n.EditorName, n.НачальноеМеню})
        EXPECT_TRUE(node->activeSelf()) << node->Name();
    EXPECT_TRUE(n.Setings->activeSelf());
    w.SkipLogo();
    EXPECT_EQ(n.Loading, 1);
    EXPECT_FALSE(n.Магазин->activeSelf());
}

TEST(Navigation, ABoxOrARewardHidesTheShellAndTheScreenComesBack) {
    ReturningPlayer w;
    auto& box = w.Find<game::OpenBox>();
    auto& road = w.Find<game::RewardTrofei>();
    w.Go(game::kSeasonPass);
    EXPECT_EQ(w.nav.Bg->sprite, w.nav.SpritBg[1]);
    box.OpBox = 1;
    w.Frames(1);
    EXPECT_FALSE(w.nav.FrayPass->activeSelf());
    EXPECT_EQ(w.nav.Bg->sprite, w.nav.SpritBg[0]) << "the normal backdrop while a box is open";
    box.OpBox = 0;
    w.Frames(1);
    EXPECT_TRUE(w.nav.FrayPass->activeSelf());

    w.Go(game::kStore);
    road.SobytieMani = 1;
    w.Frames(1);
    EXPECT_FALSE(w.nav.Магазин->activeSelf());
    road.SobytieMani = 0;
    // The reward flag is cleared in the same step as PointObj is shown, so a store that stays
    // hidden proves that PointObj alone is enough.
    w.nav.PointObj->SetActive(true);
    w.Frames(1);
    EXPECT_FALSE(w.nav.Магазин->activeSelf());
    w.nav.PointObj->SetActive(false);
    w.Frames(1);
    EXPECT_TRUE(w.nav.Магазин->activeSelf());
}

TEST(Navigation, BoxInformationPlacesTheChosenModelAndKeepsThePreviousOne) {
    ReturningPlayer w;
    auto& ids = w.Find<game::IdBoxes>();
    ids.IdBoxe(3);
    w.Go(game::kBoxInfo);
    EXPECT_TRUE(w.nav.Box3->activeSelf());
    // The height is scaled to canvas pixels, 1.55 times 160 or 248, while the depth is used as it
    // is.
    EXPECT_FLOAT_EQ(w.nav.Box3->localPosition().y, 1.55f * 160);
    EXPECT_FLOAT_EQ(w.nav.Box3->localPosition().z, -5.93f);
    ids.IdBoxe(2);
    // The screen is not chosen again: one frame is enough, as the chosen box is looked at while
    // the screen is open.
    w.Frames(1);
    EXPECT_TRUE(w.nav.Box2->activeSelf());
    EXPECT_TRUE(w.nav.Box3->activeSelf()) << "screen 6 does not hide the other models";
    w.Go(game::kStore);
    EXPECT_FALSE(w.nav.Box2->activeSelf());
    EXPECT_FALSE(w.nav.Box3->activeSelf());
}

TEST(Navigation, PassBlockerAndPassRequests) {
    ReturningPlayer w;
    auto& pass = w.Find<game::FrayPassStadion>();
    pass.PanelBlocInt = 2;
    w.Frames(1);
    EXPECT_TRUE(w.nav.PanelBloc->activeSelf());
    pass.PanelBlocInt = 0;
    w.Frames(1);
    EXPECT_FALSE(w.nav.PanelBloc->activeSelf());
    // No frame runs before the check, so the flag is raised by the handler itself.
    w.nav.FrayPassStad();
    EXPECT_TRUE(pass.ScrollBollDefault);

    pass.PanelBuyFpObj->SetActive(true);
    w.Go(game::kMainMenu);
    EXPECT_FALSE(pass.PanelBuyFpObj->activeSelf()) << "the main menu closes the pass's panels";
}

}  // namespace
