#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "box/Helpers.h"
#include "host/Behaviour.h"
#include "host/PrefStore.h"
#include "host/ShownText.h"
#include "stats/LuckHistory.h"

namespace host {
class Animation;
class Animator;
class AudioSource;
class Image;
class Node;
class Text;
struct AudioClip;
struct Sprite;
}  // namespace host

namespace game {

class AdRewards;
class FinalPoint;
class FinOpetS;
class Game;
class Mani;
class NevFray;
class PointFray;
class PointRewrdFloat;
class ProfilStation;
class RewardTrofei;
class ShansVapodaniy;
class SpsAnim;
class StarFray;

// The box opener: runs an opening tap by tap as a state machine on (OpBox, Taps). A starter writes
// the pair ((1, 4) box, (2, 5) big box, (3, 10) mega box, (4, 2) capsule); Taps then counts down:
// closed, coins, one gift per tap, summary, and -1, after which the end steps close the opening.
// While the box is closed the outcome and the coins are redrawn every frame; the values of the
// frame in which the opening animation reports its end are the result.
//
// It sits first on the never-hidden "Система" node, so its frame step runs every frame and before
// the gift panels': a power point gift's amount is drawn here in the very frame the panel starts
// the gift. The panels' portraits are copied into the result slots at the start of each frame, so
// a slot holds the portrait the panel showed at the end of the previous frame.
class OpenBox final : public host::Behaviour {
public:
    HOST_REFLECTED(OpenBox)

    float MinStar = 0;
    float MaxStar = 0;
    float MinLegendary = 0;
    float MaxLegendary = 0;
    float MinMyfic = 0;
    float MaxMyfic = 0;
    float MinEpic = 0;
    float MaxEpic = 0;
    float MinSuper = 0;
    float MaxSuper = 0;
    float MinRare = 0;
    float MaxRare = 0;
    float MinPoin = 0;
    float MaxPoin = 0;
    float ScocoFray = 0;  // characters that can still receive power points
    float Ani = 0;
    float rarpoit = 0;
    float Padaroc = 0;       // gifts still to come; ends an opening at -2
    float PadarocRezer = 0;  // this opening's gift count, for the summary cards
    float ColPodaroc = 0;
    std::vector<float> Fray = std::vector<float>(8, 0.0f);     // result slot tiers
    std::vector<float> Pointos = std::vector<float>(8, 0.0f);  // result slot power points
    std::vector<const host::Sprite*> Spritec = std::vector<const host::Sprite*>(8, nullptr);  // "StarLvl" = empty
    host::Image* ManiSpriter = nullptr;
    host::Text* ManiTxt = nullptr;
    host::Text* PadrocTxt = nullptr;
    int OpBox = 0;   // container being opened; 0 = none
    int Taps = 0;    // step of the opening
    float Gold = 0;  // coins won, taken over by the main screen once OpBox is back to 0
    float Gem = 0;
    float TipLutta = 1;  // outcome 1..7; a roll beyond every range keeps the previous one
    float ScocPoint = 0;
    float Shans = 0;
    float activFray = 0;
    float Scip = 0;                                          // tap lock
    std::vector<float> rares = std::vector<float>(7, 0.0f);  // in-box tier counts
    host::Animator* AniBox1 = nullptr;
    host::Animator* AniBox2 = nullptr;
    host::Animator* AniBox3 = nullptr;
    host::Animation* Manis = nullptr;
    host::Animation* SpsAni = nullptr;
    host::Node* LResurces = nullptr;
    host::Node* Lpoint = nullptr;
    host::Node* Lstar = nullptr;
    host::Node* LnewFray = nullptr;
    host::Node* BoxPodaroc = nullptr;
    host::Node* Final = nullptr;
    host::Node* But = nullptr;
    std::vector<host::Node*> OpFinal = std::vector<host::Node*>(9, nullptr);
    host::Node* Box1 = nullptr;
    host::Node* Box2 = nullptr;
    host::Node* Box3 = nullptr;
    host::Node* Sps = nullptr;
    ShansVapodaniy* Prochent = nullptr;
    Mani* ManiPusk = nullptr;
    PointFray* Poitos = nullptr;
    SpsAnim* Spas1 = nullptr;
    std::vector<FinalPoint*> Fin1 = std::vector<FinalPoint*>(7, nullptr);
    NevFray* everFray = nullptr;
    FinOpetS* Start = nullptr;
    ::game::StarFray* StarFray = nullptr;
    RewardTrofei* Rewarde = nullptr;
    Game* Games = nullptr;
    PointRewrdFloat* Pointes = nullptr;
    ProfilStation* Statis = nullptr;
    AdRewards* Ad = nullptr;
    host::Node* CapsulaObj = nullptr;
    host::Node* TextAllObj = nullptr;
    host::Node* ShotReward = nullptr;
    host::Text* TextAll = nullptr;
    host::Animator* AniCapsula = nullptr;
    host::Image* ImCaps = nullptr;
    float WatShot = 0;
    float Shot = 0;
    float CapGold = 0;
    float CapGem = 0;
    float CapJet = 0;
    float CapOps = 0;
    host::AudioSource* Audio = nullptr;
    std::vector<const host::AudioClip*> Clips;  // [0] the opening effect's sound

    // The first frame step resumes an opening that a quit, a crash or a kill cut short
    // (OpenBoxResume.cpp); the start step's name is taken by the field `Start`.
    void Update() override;

    // The opening screen's tap control.
    void BoxerTaps();

    // The gift panels call this in the very step that saves a gift or a part of it, so that the
    // save never holds a gift without the note that it was given: a resumed opening completes that
    // gift instead of giving it again.
    void GiftSaved(std::string_view receiver, float pointsLeft);

    // The coins step of a box kind 1..3; 0 for any other kind.
    static int CoinsStep(int kind);

    // Writes the opening's record to the save (OpenBoxResume.cpp); the frame step does so at every
    // boundary of an opening. A starter that takes a price calls it in the same step, so that no
    // save ever holds the price taken without the box it bought.
    void Checkpoint();

    // The number of gifts of a box kind (1..3) for an outcome and a count of characters that can
    // still receive power points.
    static int GiftCount(int kind, float outcome, float eligible);
    // The capsule's outcome 1..7 for a roll of 0..100; 0 for a roll that is no number.
    static int CapsuleOutcome(float roll);

    // A starter names where the opening comes from, in the step that starts it (the trophy road
    // is known by its own flag). The luck history keeps it with the opening's entry.
    void NoteSource(BoxSource from);

    struct Kind;  // one row of the box kinds' table (coins step, ranges, experience, model)

private:
    void UpdateRanges();
    void RunBox(const Kind& kind);
    void Outcome();
    void PointsGift(const Kind& kind, size_t slot);
    void CharacterGift();  // the last gift of an outcome above power points: a star power or a frayer
    // A gift shown in the character slot: its panel comes up, and the slot takes the portrait and
    // the tier the giving controller shows.
    template <class Giver>
    void SlotGift(host::Node* panel, const Giver* giver);
    void RunSummary();
    void RunCapsule();
    void PayCapsule(int shot);
    void Finish();
    void NextStep();  // what an accepted tap does

    void ClearGiftNote();
    void Resume();
    void HandOutCapsulePick(float points);
    void ResumeCapsule();
    void CompletePoints(const std::string& receiver, int tier, float left);

    // The luck history's entry of the opening that ends in this frame (OpenBoxLuck.cpp).
    void RecordBox();
    void RecordCapsule(int shot);
    void NoteRollChances();

    // The keys read or written every frame, resolved once per store (OpenBoxResume.cpp).
    struct Keys {
        const host::PrefStore* store = nullptr;
        std::array<host::PrefStore::Handle, 7> eligible;  // "Rare1".."Rare7"
        host::PrefStore::Handle kind, taps, gold, shans, outcome, gifts, giftCount, points, road;
        host::PrefStore::Handle capsuleRoll, capsuleCoins, capsuleGems, capsuleDoubler, capsulePoints;
        std::array<host::PrefStore::Handle, 7> rare;
        std::array<host::PrefStore::Handle, 8> slotTier, slotPoints;
    };
    const Keys& KeysFor(host::PrefStore& store);

    Keys m_keys;
    host::ShownText m_giftsText, m_coinsText;
    std::array<host::ShownText, 7> m_cardPoints;  // the summary's power point cards
    bool m_resumed = false;
    int m_recordedTaps = 0;      // the step the record holds
    bool m_keepOutcome = false;  // a resumed coins step keeps the outcome rolled before the cut
};

}  // namespace game
