#pragma once

#include <string_view>

#include "host/Behaviour.h"
#include "host/PrefStore.h"

namespace host {
class Image;
class Node;
class Slider;
class Text;
struct Sprite;
}  // namespace host

namespace game {

class BonusReward;
class Game;
class NevFray;
class OpenBox;
class PointFray;
class PointRewrdFloat;
class ProfilStation;
struct RoadReward;
struct RoadStep;

// The trophy road: the current level's reward icon, threshold and bar on the main menu, the
// collect control, and the hand-out of the level's reward to whichever controller delivers it.
// The deliverers advance the road (LvlReawerd += 1) when the player takes a reward whose event
// field is 1; the season pass writes the same event fields with 2, so its rewards use the road's
// screens without moving it.
//
// It sits on the never-hidden system node after Game, so it reads this frame's trophy total. The
// event fields, Activ, Mani and Capsul are not saved: a reward handed out but not collected before
// a restart is handed out again by the next press, because the road has not advanced. The pass
// keeps a mark of its reward in the save instead, which a new launch hands out again.
//
// Each receiver credits the reward and calls Taken in the same step, so the credit and the road's
// advance (or the end of the pass's mark) reach the save in one batch: a kill keeps both or
// neither, and no reward is paid twice or lost.
class RewardTrofei final : public host::Behaviour {
public:
    HOST_REFLECTED(RewardTrofei)

    // The capsule's power points while the pick list holds them (float; 0 or absent: none).
    static constexpr std::string_view kCapsulePickKey = "OpenBoxCapPick";

    Game* TrofeiReturn = nullptr;
    NevFray* NewFray = nullptr;
    OpenBox* OpBox = nullptr;
    BonusReward* Bonus = nullptr;
    PointRewrdFloat* PoitReward = nullptr;
    PointFray* Poinf = nullptr;
    ProfilStation* Stas = nullptr;
    float Sobytie = 0;       // character reward pending: 0 none, 1 road, 2 pass
    float SobytieMani = 0;   // coin reward pending: 0 none, 1 road, 2 pass
    float SobytieCase = 0;   // 1 while a box from the road is being opened
    float SobytieBonus = 0;  // bonus reward pending: 0 none, 1 road, 2 pass
    float SobytiePoit = 0;   // power point pick pending
    float MaxTrofeiReaward = 0;
    float GrozTrofeiReaward = 0;
    float Mani = 0;        // coins of the pending coin reward
    float LvlReawerd = 0;  // current road level 1..165; 166 once complete
    float Activ = 0;       // 0 idle, 1 collect pressed, 2 reward in progress
    float Capsul = 0;      // source of the pending pick: 0 road, 1 capsule or paid pass, 2 free pass
    host::Image* Icon = nullptr;
    host::Node* ObjectFrayNew = nullptr;
    host::Node* ObjectMani = nullptr;
    host::Node* RewerdGo = nullptr;
    host::Node* RewerdBonus = nullptr;
    host::Node* RewerdPoint = nullptr;
    host::Node* Recrut = nullptr;
    host::Text* MaxTrofeiTxt = nullptr;
    host::Slider* Slid = nullptr;

    void Update() override;

    // The collect control.
    void ActivReward();

    // A reward from `event` (1 road, 2 pass) of the pass's kind `passKind` has just been credited:
    // the road moves on and is saved at once, or the pass's mark of that kind is cleared.
    void Taken(float event, int passKind);
    // The same for a power point pick, whose source is Capsul's.
    void PickTaken();

private:
    void HandOut(const RoadReward& reward);

    // The icon of the level last shown, looked up once a level.
    const RoadStep* m_iconOf = nullptr;
    const host::Sprite* m_icon = nullptr;
    host::StoreKey m_level{"LvlReawerd"};
};

}  // namespace game
