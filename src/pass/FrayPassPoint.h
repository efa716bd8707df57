#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/Behaviour.h"
#include "host/PrefStore.h"
#include "pass/PassTables.h"

namespace host {
class Animation;
class AudioSource;
class Image;
class Node;
class Outline;
class Text;
struct AudioClip;
struct Sprite;
}  // namespace host

namespace game {

class FrayPassStadion;
class Game;
class OpenBox;
class PointRewrdFloat;
class ProfilStation;
class RewardTrofei;

// One of the 71 cells of the pass track, on the node "Пункт (" + LvlReward + ")" under the track's
// content. Every frame it reads the season, the level and its two reward states from the store,
// derives the states anew (locked, available, collected), draws them and takes its kinds and
// amounts from the pass's reward table. Its two buttons hand the reward to the controller that
// delivers it and mark it collected in the same handler; the paid reward of cell 70 ends the season.
//
// The table is applied at the end of the frame step, so the first frame after the cell is shown
// draws with the kinds the tree gave it. The states saved in one frame step are drawn from the
// next one; the collection pointers are raised here while the cell they point at is collected, so
// a row of collected cells moves them along within one frame (cells run in track order).
//
// A reward that goes through the road's screens (coins, gems, doubled taps, power points, the
// character) is marked collected at once, but the screens keep it only in memory until the player
// takes it. So the cell also saves a mark of it ("PassRewardPending") in the same handler, and the
// receiver that credits it clears the mark in the step that credits it. A mark found by a new
// launch is handed out again once, as the cells run under the start-up logo or the next time the
// pass is open. Boxes are the box opener's.
class FrayPassPoint final : public host::Behaviour {
public:
    HOST_REFLECTED(FrayPassPoint)

    host::Node* FreeTransform = nullptr;
    host::Node* PassTransform = nullptr;
    host::Text* TxtLvlReward = nullptr;
    host::Image* ImFree = nullptr;
    host::Image* ImFreeReward = nullptr;
    host::Image* ImFreeReur = nullptr;
    host::Image* ImPoint = nullptr;
    host::Image* ImPass = nullptr;
    host::Image* ImPassReward = nullptr;
    host::Image* ImPassResur = nullptr;
    bool PassActiv = true;
    host::Outline* PointOut = nullptr;
    host::Node* ObjPass = nullptr;
    host::Node* ObjPassResuc = nullptr;
    host::Node* ObjPassBlocc = nullptr;
    host::Node* ObjFreeResuc = nullptr;
    host::Node* ObjGalFree = nullptr;
    host::Node* ObjGalPass = nullptr;
    int LvlReward = 0;
    int LvlFrayPass = 0;
    int FrayPassActivGold = 0;
    int LvlRewardPass = 0;
    int TipRewardPass = 0;
    int TipRewardStadionPass = 0;
    int TipRewardFree = 0;
    int TipRewardStadionFree = 0;
    int RewardValueFree = 0;
    int RewardValuePass = 0;
    int PlayAnimsFree = 0;
    int PlayAnimsPass = 0;
    std::vector<const host::Sprite*> PassSprit;
    std::vector<const host::Sprite*> FreeSprit;
    std::vector<const host::Sprite*> RewardSprit;      // by kind 0..8
    std::vector<const host::Sprite*> RewardFraySprit;  // the season's character, by season
    std::vector<const host::Sprite*> PointSprit;       // [0] not reached, [1] reached
    std::vector<const host::Sprite*> ResurSprite;      // [0] coins, [1] gems, [2] power points
    Game* Games = nullptr;
    OpenBox* OperBox = nullptr;
    PointRewrdFloat* Pointes = nullptr;
    RewardTrofei* Rewarde = nullptr;
    FrayPassStadion* FPStadion = nullptr;
    ProfilStation* Statis = nullptr;
    RewardTrofei* TfRewards = nullptr;
    host::Animation* aniFree = nullptr;
    bool aniFreeBuls = false;
    host::Animation* aniPass = nullptr;
    bool aniPassBuls = false;
    const host::AudioClip* Clips = nullptr;
    host::AudioSource* Source = nullptr;

    // Skipped while all it reads and writes is as a step that changed nothing left it (see
    // Snapshot); a debug build steps anyway and checks that nothing changes then.
    void Update() override;

    // 0 collects the free reward, 1 the paid one.
    void ButtonReward(int Id);

    // The cell's node name for a level number.
    static std::string CellName(int level);

private:
    // All a step reads besides the fixed tables and the receivers' fields (read only while a
    // pending mark names the cell, and then the step is never skipped), and all it writes but the
    // number label, which only the cell writes.
    struct Snapshot {
        // Addresses as 64-bit numbers, so no platform pads the layout.
        uint64_t store = 0, version = 0, activeEpoch = 0;
        uint64_t pictures[7] = {};
        uint64_t clips[2] = {};
        int32_t ints[16] = {};
        uint32_t floats[12] = {};  // bit patterns
        // No padding (checked where it is taken), so equal bytes are equal snapshots.
        bool operator==(const Snapshot& other) const { return std::memcmp(this, &other, sizeof other) == 0; }
    };
    Snapshot Take();
    // Whether a pending mark names the cell.
    bool Step();
    void LookUp();
    void Highlight(host::Animation* animation, bool on, const char* play, const char* stop);
    void Size(host::Node* picture, int kind, bool paid);
    void Badge(host::Node* badge, host::Image* image, int kind);
    void HandOver(int kind, int amount, bool paid);
    void ApplyTable();
    bool ReceiversIdle() const;
    bool KeepPending();

    // The store keys the frame step reads; the season's three named again when the season changes.
    host::StoreKey m_season{"LvlFrayPass"}, m_level{"LvlRewardPass"}, m_freeAnims{"FreeAnims"},
        m_passAnims{"PassAnims"}, m_pending{pass::kPendingKey};
    host::StoreKey m_free, m_paid, m_gold;
    void NameSeasonKeys(int season);
    int m_keysSeason = -1;  // the season m_free, m_paid and m_gold name, for the cell m_keysCell
    int m_keysCell = -1;
    bool m_lookedUp = false;
    bool m_handedOver[2] = {false, false};  // this launch handed out the pending reward of a side
    bool m_settled = false;                 // the last step changed nothing, and m_after is how it left things
    Snapshot m_after;
};

}  // namespace game
