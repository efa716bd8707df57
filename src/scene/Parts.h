#pragma once

#include "scene/Build.h"

namespace game {
class AdRewards;
class BonusReward;
class ColorName;
class EditorName;
class FrayPassStadion;
class FrayersID;
class Game;
class GlobalLocal;
class IconPrifab;
class IdIcons;
class InforFrayers;
class LocalGames;
class LocalProfil;
class IdBoxes;
class Logo;
class localBoxInfor;
class Setings;
class SetingsLocal;
class Navigation;
class OpenBox;
class ProfilStation;
class RewardTrofei;
class Scroll;
class ShansVapodaniy;
class ShellTexts;
class TapPop;
class Test;
class TimeResurcesFray;
class TrueFrays;
}  // namespace game

namespace game::scene {

// What the screen builders make and the assembly wires together. Controllers are created first
// (on their nodes) so every builder can bind buttons to them; references between them are set
// once everything exists.
struct Parts {
    host::Node* canvas = nullptr;
    host::Node* shell = nullptr;
    host::Node* overlays = nullptr;

    Game* game = nullptr;
    Navigation* nav = nullptr;
    GlobalLocal* local = nullptr;
    LocalGames* localGames = nullptr;
    OpenBox* openBox = nullptr;
    RewardTrofei* road = nullptr;
    BonusReward* bonus = nullptr;
    ProfilStation* stats = nullptr;
    FrayPassStadion* pass = nullptr;
    IdBoxes* idBoxes = nullptr;
    Logo* logo = nullptr;
    Scroll* scroll = nullptr;
    Test* test = nullptr;
    ShellTexts* texts = nullptr;
    TapPop* tapPop = nullptr;
    localBoxInfor* boxInfor = nullptr;  // its title is the shell's header
    Setings* setings = nullptr;
    SetingsLocal* setingsLocal = nullptr;

    host::Image* mainMenuIcon = nullptr;  // the chosen profile icon on the main menu

    // The drop chances and the advertisement slots (on the system node), which the box opening and
    // the store read.
    ShansVapodaniy* chances = nullptr;
    AdRewards* ads = nullptr;

    // The characters: the timed income (on the system node), the 41 list cards in roster order
    // (each on the content node "<roster key>", its list entry `Frays` the child "Frays"), the view.
    TimeResurcesFray* income = nullptr;
    std::vector<FrayersID*> cards;
    InforFrayers* detail = nullptr;

    // The profile, its three choice screens and the collection icons.
    IconPrifab* iconPrifab = nullptr;
    IdIcons* idIcons = nullptr;
    TrueFrays* trueFrays = nullptr;
    LocalProfil* localProfil = nullptr;
    ColorName* colorName = nullptr;
    EditorName* editorName = nullptr;
    host::Image* profileIcon = nullptr;  // the chosen profile icon on the profile
};

// One builder a screen or overlay, each in its own file.
void BuildBackdrop(Parts& parts, const Art& art);
void BuildTopBar(Parts& parts, const Art& art);
void BuildMainMenu(Parts& parts, const Art& art);
void BuildCharacterList(Parts& parts, const Art& art);
void BuildCharacterDetail(Parts& parts, const Art& art);
void BuildProfile(Parts& parts, const Art& art);
// The luck page over the profile, with its button in the profile's row of links.
void BuildLuckPage(Parts& parts, const Art& art, host::Node& profile);
void BuildIconChoice(Parts& parts, const Art& art);
void BuildNameEditor(Parts& parts, const Art& art);
void BuildBoxInfo(Parts& parts, const Art& art);
void BuildStore(Parts& parts, const Art& art);
void BuildNameColour(Parts& parts, const Art& art);
void BuildSeasonPass(Parts& parts, const Art& art);
void BuildHeader(Parts& parts, const Art& art);
void BuildOverlays(Parts& parts, const Art& art);
// The box opening layer, the power point pick list and the trophy road's coin card.
void BuildBoxOpening(Parts& parts, const Art& art);
void BuildLogo(Parts& parts, const Art& art);
// The notice about the save, over everything, the logo included.
void BuildSaveAlert(Parts& parts, const Art& art);
// The trophy road's strip on the main menu, the bonus card and the pick list's cards; after the
// box opening, whose panels it wires to the road.
void BuildTrophyRoad(Parts& parts, const Art& art);
// The settings overlay's contents and its cogs; after the logo, whose source plays the music.
void BuildSettings(Parts& parts, const Art& art);
void WireSettings(Parts& parts);
// The drifting wave of background pictures, over the backdrop.
void BuildBackgroundWave(Parts& parts, const Art& art);

// References of the profile and the collection icons that need the whole tree (the header, the
// main menu, the character list), set once everything is built.
void WireProfile(Parts& parts);
void WireCollection(Parts& parts);
// The pass cells' references to controllers built after the pass screen.
void WirePass(Parts& parts);
// The marks that give feedback on top of the game's rules (can't afford, current choices, bursts).
void BuildFeedback(Parts& parts, const Art& art);

// The moment's guard over the shell after a box or a reward closes; last in the shell, over it all.
void BuildTapGuard(Parts& parts);

// The captions of the profile's row of links: one size for the four, the longest one's.
void LinkCaption(host::Text& caption);

// A screen's body: a full-canvas node under the shell with its heading, below the top rows.
host::Node& ScreenNode(Parts& parts, std::string name);
host::Text& ScreenHeading(Parts& parts, host::Node& screen, std::string ru, std::string en);

}  // namespace game::scene
