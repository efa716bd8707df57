#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/Behaviour.h"
#include "host/PrefStore.h"
#include "host/ShownText.h"

namespace host {
class Button;
class Image;
class Node;
class Text;
struct Sprite;
}  // namespace host

namespace game {

class OpenBox;
class RewardTrofei;
class BonusReward;
class ProfilStation;
class Navigation;

// The main screen and the spine of the economy: seeds the first launch, keeps the five currencies
// that every other controller reads, draws the counters, the name, the league badge and the pass
// button, earns tokens per tap and takes over what boxes, the road and the bonus card paid out.
// It sits on the main screen's node, which is never hidden, so it runs every frame.
//
// The saved keys are the truth: the currency fields are reloaded from the store in every frame
// step, so a controller that changes a currency must save its key in the same frame. The counters
// show the values captured before that reload, i.e. one frame old.
class Game final : public host::Behaviour {
public:
    HOST_REFLECTED(Game)

    host::Image* PassButImg = nullptr;
    host::Image* PassIconImg = nullptr;
    std::vector<const host::Sprite*> PassButSprit;  // [0] pass not bought, [1] bought
    host::Text* TextPass = nullptr;
    host::Button* PassBut = nullptr;
    float RealTrofei = 0;
    float RealMani = 0;
    float RealJeton = 0;
    float RealGems = 0;
    float RealStarJeton = 0;
    float AllFray = 0;
    host::Text* JetonTxt = nullptr;
    host::Text* JetonTxt2 = nullptr;
    host::Text* StarJetonTxt = nullptr;
    host::Text* ManiTxt = nullptr;
    host::Text* GemsTxt = nullptr;
    host::Text* GemsTxt2 = nullptr;
    host::Text* TrofeiTxt = nullptr;
    host::Text* JetonX2Txt = nullptr;
    host::Text* Name = nullptr;
    OpenBox* Opers = nullptr;
    RewardTrofei* Reward = nullptr;
    BonusReward* RewardBonus = nullptr;
    ProfilStation* Stas = nullptr;
    Navigation* Nav = nullptr;
    host::Node* JetonX2 = nullptr;
    host::Node* LogoLoad = nullptr;
    host::Node* SmileObj = nullptr;
    host::Node* LvlPassBloc = nullptr;
    host::Image* LigaIm = nullptr;
    std::vector<const host::Sprite*> LigaSprit;  // eleven badges, index 0..10
    host::Text* LigaTxt = nullptr;
    host::Node* LigaObj = nullptr;

    void Start() override;
    void Update() override;

    // The tap area of the main screen: one token, two while the doubler lasts.
    void Clickes();

    // Adds to the saved currency `key` ("RealMani", "RealGems", "RealJeton", "RealStarJeton") and
    // returns the new value, which the matching field takes at once. The fields are reloaded only
    // in this frame step, while handlers run before it and the income routines after it: a writer
    // that started from a field would write back a copy from before the last credit and erase it.
    float AddSaved(std::string_view key, float amount);

private:
    void UpdatePassButton();
    void UpdateLeague();
    void TakeOverPayouts();

    // Every character's "<R>Activate" and "<R>Trofei", resolved once, and their sums as of the
    // store's version m_summedAt.
    std::vector<host::PrefStore::Handle> m_activate, m_trofei;
    const host::PrefStore* m_keysOf = nullptr;
    uint64_t m_summedAt = 0;
    float m_unlocked = 0, m_trophies = 0;
    host::StoreKey m_color{"ColorName"}, m_name{"PlayerName"}, m_jeton{"RealJeton"}, m_starJeton{"RealStarJeton"},
        m_mani{"RealMani"}, m_gems{"RealGems"}, m_doubler{"2xJeton"}, m_season{"LvlFrayPass"}, m_lvl{"Lvl"};
    int m_goldSeason = 0;
    host::PrefStore::Handle m_gold;
    host::ShownText m_jetonShown, m_jeton2Shown, m_starJetonShown, m_maniShown, m_gemsShown, m_gems2Shown,
        m_trofeiShown, m_doublerShown;
};

}  // namespace game
