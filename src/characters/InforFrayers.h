#pragma once

#include "host/Behaviour.h"

namespace host {
class AudioSource;
class Button;
class Image;
class Node;
class Slider;
class Text;
struct AudioClip;
}  // namespace host

namespace game {

class Game;
class TimeResurcesFray;

// The character detail view (screen 4), on the view's node. It shows the character a card's
// StatsFrays last wrote into Rage/FrayID, and it is the only place coins are spent on a character:
// one trophy at a time (the price is the rank) and one level at a time (power points and coins).
//
// The handlers run on the field values of the last frame step, and the buttons are enabled or not
// by that frame step, so a press is judged against what the player saw. A bought trophy raises the
// rank in the next frame step, one rank per frame; a bought level reaches the income rates through
// the card, which keeps running under the view.
class InforFrayers final : public host::Behaviour {
public:
    HOST_REFLECTED(InforFrayers)

    int Rage = 0;
    int FrayID = 0;
    host::Node* JetonObject = nullptr;
    host::Node* ManiObject = nullptr;
    host::Node* GemsObject = nullptr;
    host::Node* ButtUpObject = nullptr;
    host::Node* ButtTrofeiObject = nullptr;
    host::Node* MinTrofeiObject = nullptr;
    host::Node* MaxTrofeiObject = nullptr;
    host::Node* MinOpetObject = nullptr;
    host::Node* MaxOpetObject = nullptr;
    TimeResurcesFray* Times = nullptr;
    host::Slider* Strofui = nullptr;
    host::Slider* Sopet = nullptr;
    ::game::Game* Game = nullptr;
    host::Button* TrofiButton = nullptr;
    host::Button* OpetButton = nullptr;
    host::Text* NaimFrayers = nullptr;
    host::Text* RangTxt = nullptr;
    host::Text* BuiTroofiTxt = nullptr;
    host::Text* UpgraidTxt = nullptr;
    host::Text* TipFrayersTxt = nullptr;
    host::Text* LvlTxt = nullptr;
    host::Text* JetonTxt = nullptr;
    host::Text* ManiTxt = nullptr;
    host::Text* GemsTxt = nullptr;
    host::Text* MaxTrofeiTxt = nullptr;
    host::Text* TrofeiTxt = nullptr;
    host::Text* MaxOpetTxt = nullptr;
    host::Text* OpetTxt = nullptr;
    host::Text* LvlRangTxt = nullptr;
    host::Text* BuiManiTxt = nullptr;
    host::Text* ManTxt = nullptr;
    host::Text* _TrofeiTxt = nullptr;
    host::Text* _OpetTxt = nullptr;
    host::Text* _ManiUpTxt = nullptr;
    host::Image* IconFrayllers = nullptr;
    host::Image* FonsRage = nullptr;
    host::Image* StarIcon = nullptr;
    host::Image* RangImg = nullptr;
    host::Image* ManImg = nullptr;
    host::Image* SckalaOpet = nullptr;
    float Lvl = 0;
    float Rang = 0;
    host::AudioSource* Audio = nullptr;
    const host::AudioClip* RankUp = nullptr;
    float Jeton = 0;
    float Mani = 0;
    float Gems = 0;
    float Trofei = 0;
    float MaxTrofei = 0;
    float Opet = 0;
    float MaxOpet = 0;
    float MaxTrofiNewRang = 0;
    float LvlTrofei = 0;
    float UpgraidLvlMani = 0;

    void Update() override;

    // Buys one trophy for the rank's price in coins.
    void BuiTrofei();
    // Buys the next level with the power points and coins of the level table.
    void BuiUpgraid();

private:
    void UpdateTrophyButton(float coins);
    void UpdateUpgradeButton(float coins);
    void RankUpOnce(std::string_view key);

    // The level whose price the fields hold, so that a second press before the next frame step
    // cannot buy the following level at this one's price.
    float m_pricedLevel = 0;
};

}  // namespace game
