/*
 * Assembles the game's node tree in one pass and connects its controllers. BuildScene checks the
 * saved values, creates the controllers on a system node, then runs the screen and overlay
 * builders, which share one Parts record and leave pointers in it as they go. Wire then copies
 * those pointers into the controllers' fields. The order of calls matters twice over: builders use
 * what earlier steps put into Parts, and layers added later to the same parent lie above the
 * earlier ones.
 */
#include "scene/Scene.h"

#include "box/OpenBox.h"
#include "box/ShansVapodaniy.h"
#include "box/localBoxInfor.h"
#include "characters/FrayersID.h"
#include "characters/IconPrifab.h"
#include "characters/InforFrayers.h"
#include "characters/TimeResurcesFray.h"
#include "characters/TrueFrays.h"
#include "core/Game.h"
#include "core/GlobalLocal.h"
#include "core/LocalGames.h"
#include "core/SavedValues.h"
#include "host/PrefStore.h"
#include "host/Runtime.h"
#include "host/ScrollView.h"
#include "pass/FrayPassStadion.h"
#include "profile/IdIcons.h"
#include "profile/ProfilStation.h"
#include "scene/Parts.h"
#include "shell/IdBoxes.h"
#include "shell/Logo.h"
#include "shell/Navigation.h"
#include "shell/Scroll.h"
#include "shell/ShellTexts.h"
#include "shell/TapPop.h"
#include "shell/Test.h"
#include "shop/AdRewards.h"
#include "stats/PlayStats.h"
#include "trophy/BonusReward.h"
#include "trophy/RewardTrofei.h"

namespace game {

using namespace scene;

namespace {

// The controllers that must run every frame whatever is on screen sit on one node that is never
// hidden, first in the tree: the box opener's frame step must come before the gift panels'.
void BuildControllers(Parts& parts) {
    host::Node& system = Fill(*parts.canvas, "Система");
    parts.openBox = &system.AddChild("OpenBox").Add<OpenBox>();
    parts.chances = &system.AddChild("ShansVapodaniy").Add<ShansVapodaniy>();
    parts.ads = &system.AddChild("AdRewards").Add<AdRewards>();
    parts.ads->GameId = "4718302";
    parts.game = &system.AddChild("Game").Add<Game>();
    parts.nav = &system.AddChild("Navigation").Add<Navigation>();
    parts.local = &system.AddChild("GlobalLocal").Add<GlobalLocal>();
    parts.localGames = &system.AddChild("LocalGames").Add<LocalGames>();
    parts.stats = &system.AddChild("ProfilStation").Add<ProfilStation>();
    // The collection's income must flow on every screen, and its routines pause while hidden.
    parts.income = &system.AddChild("TimeResurcesFray").Add<TimeResurcesFray>();
    // After Game (the trophy total of this frame); the icon picker after the unlocks, so the chosen
    // picture takes this frame's look.
    parts.iconPrifab = &system.AddChild("IconPrifab").Add<IconPrifab>();
    parts.idIcons = &system.AddChild("IdIcons").Add<IdIcons>();
    parts.trueFrays = &system.AddChild("TrueFrays").Add<TrueFrays>();
    parts.road = &system.AddChild("RewardTrofei").Add<RewardTrofei>();
    parts.bonus = &system.AddChild("BonusReward").Add<BonusReward>();
    parts.idBoxes = &system.AddChild("IdBoxes").Add<IdBoxes>();
    parts.texts = &system.AddChild("ShellTexts").Add<ShellTexts>();
    parts.test = &system.AddChild("Test").Add<Test>();
    parts.scroll = &system.AddChild("Scroll").Add<Scroll>();
    // No pointer to this one is kept in Parts, so neither the builders nor Wire can reach it from
    // there.
    system.AddChild("PlayStats").Add<PlayStats>();
}

// Must follow the builders: detail, pass, cards and boxInfor are still empty when BuildControllers
// returns, and detail is dereferenced here.
void Wire(Parts& parts) {
    Game& game = *parts.game;
    game.Opers = parts.openBox;
    game.Reward = parts.road;
    game.RewardBonus = parts.bonus;
    game.Stas = parts.stats;
    game.Nav = parts.nav;

    Navigation& nav = *parts.nav;
    nav.OpBox = parts.openBox;
    nav.Trof = parts.road;
    nav.FPStadion = parts.pass;
    parts.idBoxes->Nav = parts.nav;
    parts.local->allFray = parts.game;
    parts.local->Navi = parts.nav;
    parts.localGames->Loc = parts.local;
    // The builders have already registered their captions through Add by now, so Add has to work
    // while Loc is unset.
    parts.texts->Loc = parts.local;

    parts.income->Gam = parts.game;
    parts.income->Station = parts.stats;
    parts.detail->Times = parts.income;
    parts.detail->Game = parts.game;
    for (FrayersID* card : parts.cards) card->Stats = parts.detail;

    // The automatic scroll runs over the character list.
    if (host::Node* viewport = nav.ScrollFrayers ? nav.ScrollFrayers->Find("Viewport") : nullptr) {
        parts.scroll->panel = viewport->Get<host::ScrollView>();
        // A viewport without a scroll view leaves both fields null; with no viewport at all,
        // neither is touched.
        parts.scroll->Red = parts.scroll->panel ? parts.scroll->panel->content : nullptr;
    }
    // The header is one shared text: WireProfile hands the same pointer to the profile, name,
    // colour and icon controllers.
    if (parts.boxInfor) parts.boxInfor->Inform2 = nav.NaimenNavigator;
    WireProfile(parts);
    WireSettings(parts);
    WireCollection(parts);
    WirePass(parts);
}

}  // namespace

void BuildScene(host::Runtime& runtime) {
    if (host::PrefStore* store = runtime.GetServices().store) CheckSavedValues(*store, runtime.GetServices().log);
    Art art(runtime);
    // Parts and Art end with this function, so a controller has to hold its own copy of any
    // pointer it needs later.
    Parts parts;
    parts.canvas = &Fill(runtime.Root(), "Canvas");
    BuildControllers(parts);
    BuildBackdrop(parts, art);
    BuildBackgroundWave(parts, art);
    // Has to exist before the first ScreenNode call, which hangs each screen under it.
    parts.shell = &Fill(*parts.canvas, "Shell");
    BuildMainMenu(parts, art);
    BuildCharacterList(parts, art);
    BuildCharacterDetail(parts, art);
    // Fills the lists in ProfilStation by position: the avatar's level text and ring come first,
    // the level bar's second.
    BuildProfile(parts, art);
    BuildIconChoice(parts, art);
    BuildNameEditor(parts, art);
    BuildBoxInfo(parts, art);
    BuildStore(parts, art);
    BuildNameColour(parts, art);
    BuildSeasonPass(parts, art);
    BuildHeader(parts, art);
    BuildTopBar(parts, art);
    parts.overlays = &Fill(*parts.canvas, "Overlays");
    BuildOverlays(parts, art);
    BuildBoxOpening(parts, art);
    BuildTrophyRoad(parts, art);
    BuildLogo(parts, art);
    BuildSettings(parts, art);
    // This layer hangs on the canvas itself, not on the overlays node, so its place in this
    // sequence puts it on top.
    BuildSaveAlert(parts, art);
    Wire(parts);
    BuildFeedback(parts, art);
    // Although built last, the guard goes into the shell, so it covers the screens but stays below
    // the overlays and the save notice.
    BuildTapGuard(parts);
}

}  // namespace game
