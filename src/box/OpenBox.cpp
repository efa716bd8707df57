#include "box/OpenBox.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "box/CapsuleChances.h"
#include "box/FinOpetS.h"
#include "box/FinalPoint.h"
#include "box/Helpers.h"
#include "box/Mani.h"
#include "box/ShansVapodaniy.h"
#include "box/SpsAnim.h"
#include "core/Game.h"
#include "host/Animation.h"
#include "host/Animator.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/Random.h"
#include "host/Runtime.h"
#include "host/SpriteBank.h"
#include "profile/ProfilStation.h"
#include "rewards/NevFray.h"
#include "rewards/PointFray.h"
#include "rewards/PointRewrdFloat.h"
#include "rewards/StarFray.h"
#include "shop/AdRewards.h"
#include "stats/PlayStats.h"
#include "trophy/RewardTrofei.h"

namespace game {

HOST_DEFINE_FIELDS(OpenBox, MinStar, MaxStar, MinLegendary, MaxLegendary, MinMyfic, MaxMyfic, MinEpic, MaxEpic,
                   MinSuper, MaxSuper, MinRare, MaxRare, MinPoin, MaxPoin, ScocoFray, Ani, rarpoit, Padaroc,
                   PadarocRezer, ColPodaroc, Fray, Pointos, Spritec, ManiSpriter, ManiTxt, PadrocTxt, OpBox, Taps, Gold,
                   Gem, TipLutta, ScocPoint, Shans, activFray, Scip, rares, AniBox1, AniBox2, AniBox3, Manis, SpsAni,
                   LResurces, Lpoint, Lstar, LnewFray, BoxPodaroc, Final, But, OpFinal, Box1, Box2, Box3, Sps, Prochent,
                   ManiPusk, Poitos, Spas1, Fin1, everFray, Start, StarFray, Rewarde, Games, Pointes, Statis, Ad,
                   CapsulaObj, TextAllObj, ShotReward, TextAll, AniCapsula, ImCaps, WatShot, Shot, CapGold, CapGem,
                   CapJet, CapOps, Audio, Clips)
HOST_DEFINE_HANDLERS(OpenBox, BoxerTaps)

// One box kind. The closed state is Taps = coinsStep + 1; gifts are shown below the coins step.
struct OpenBox::Kind {
    int id;
    int coinsStep;
    int goldMin, goldMax;
    int pointsMin, pointsMax;
    float experience;
    const char* parameter;  // the box animator's "tapped" parameter
    host::Node* OpenBox::*model;
    host::Animator* OpenBox::*animator;
};

namespace {

constexpr std::array<OpenBox::Kind, 3> kKinds{{
    {1, 3, 10, 35, 3, 15, 1, "OpenBoxer1", &OpenBox::Box1, &OpenBox::AniBox1},
    {2, 4, 35, 130, 5, 45, 3, "OpenBoxer2", &OpenBox::Box2, &OpenBox::AniBox2},
    {3, 9, 86, 325, 5, 79, 10, "OpenBoxer3", &OpenBox::Box3, &OpenBox::AniBox3},
}};

// Where the closed box stands, in world units from the canvas centre (y up).
constexpr host::Vec3 kBoxPlace{0, -0.75f, -5.93f};

constexpr size_t kCharacterSlot = 7;

bool IsEmpty(const host::Sprite* sprite) { return !sprite || detail::SpriteName(sprite) == detail::kEmptySlot; }

}  // namespace

int OpenBox::GiftCount(int kind, float outcome, float eligible) {
    // The count is a sum of saved tier counts; one that is not a number counts as nobody, never
    // as an index.
    const int s = !(eligible > 0) ? 0 : static_cast<int>(std::min(eligible, 7.0f));
    const bool pointsOnly = outcome == 1;
    switch (kind) {
    case 1:
        return pointsOnly ? std::min(s, 2) : 1;
    case 2:
        return pointsOnly ? std::min(s, 3) : std::min(s + 1, 3);
    case 3: {
        static constexpr std::array<int, 8> kWithCharacter{1, 2, 2, 3, 4, 5, 6, 8};
        return pointsOnly ? s : kWithCharacter[static_cast<size_t>(s)];
    }
    default:
        return 0;
    }
}

void OpenBox::Update() {
    if (!m_resumed) {
        m_resumed = true;
        Resume();
    }
    host::PrefStore& store = Store();
    if (Spas1 && Spas1->Audios == 1) {
        detail::PlayOnce(Audio, detail::At(Clips, 0));
        Spas1->Audios = 0;
    }

    float eligible = 0;
    for (const host::PrefStore::Handle tier : KeysFor(store).eligible) eligible += store.ReadFloat(tier);
    ScocoFray = eligible;

    UpdateRanges();
    if (OpBox >= 1 && PadarocRezer <= 0) PadarocRezer = Padaroc;
    m_giftsText.Show(PadrocTxt, Padaroc, host::FormatGeneral);
    if (Taps == -1) Finish();
    detail::Show(But, OpBox >= 1 && (!Poitos || Poitos->RespecPoint <= 0));
    if (OpBox >= 1 && OpBox <= 3) RunBox(kKinds[static_cast<size_t>(OpBox - 1)]);
    if (OpBox == 4) RunCapsule();

    if (Gold > 0 && ManiSpriter)
        ManiSpriter->sprite = Sprites().Get(Gold < 50 ? "Монеты1" : Gold < 100 ? "Монеты2" : "Монеты3");
    if (Taps == 0 && OpBox >= 1 && OpBox <= 3) RunSummary();

    // The record follows the closed box, the coins step and the capsule in every frame (a starter
    // may replace the opening at any time) and every step the gift count skips to, and is dropped
    // in the frame the opening ends.
    if (OpBox == 0 || OpBox == 4 || (OpBox <= 3 && (Taps >= CoinsStep(OpBox) || Taps != m_recordedTaps))) Checkpoint();
    if (OpBox >= 1 && OpBox <= 3 && Taps == CoinsStep(OpBox) + 1) ClearGiftNote();
    if (OpBox < 1 || OpBox > 3 || Taps != CoinsStep(OpBox)) m_keepOutcome = false;
}

// The ranges lie end to end from the rarest outcome up, on a scale of about 1,000,000.
void OpenBox::UpdateRanges() {
    if (!Prochent) return;
    const ShansVapodaniy& p = *Prochent;
    MinStar = 0;
    MaxStar = p.StarFrayProz * 10000;
    MinLegendary = MaxStar;
    MaxLegendary = MinLegendary + p.LegendaryFrayProz * 10000;
    MinMyfic = MaxLegendary;
    MaxMyfic = MinMyfic + p.MythicFrayProz * 10000;
    MinEpic = MaxMyfic;
    MaxEpic = MinEpic + p.EpicFrayProz * 10000;
    MinSuper = MaxEpic;
    MaxSuper = MinSuper + p.SuperFrayProz * 10000;
    MinRare = MaxSuper;
    MaxRare = MinRare + p.RareFrayProz * 10000;
    MinPoin = MaxRare;
    MaxPoin = MinPoin + p.PowerPointsProz * 10000;
}

void OpenBox::RunBox(const Kind& kind) {
    const int coins = kind.coinsStep;
    host::Node* model = this->*kind.model;
    host::Animator* animator = this->*kind.animator;

    // Gift count and skips, in every frame of the opening.
    if (Taps == coins) Padaroc = static_cast<float>(GiftCount(kind.id, TipLutta, ScocoFray));
    if (kind.id != 1 && Padaroc == 0 && TipLutta > 1) Taps = 1;  // the character is the last gift
    if (Padaroc == -1 && Taps <= coins) Taps = 0;                // gifts used up
    detail::Show(BoxPodaroc, Padaroc > -1 && Taps <= coins);

    if (Taps == coins + 1) {
        for (size_t i = 0; i < rares.size(); ++i) rares[i] = Store().ReadFloat(host::Key("Rare", i + 1));
        if (model) {
            model->EditLocalPosition() = {kBoxPlace.x * host::kPixelsPerUnit, kBoxPlace.y * host::kPixelsPerUnit,
                                          kBoxPlace.z};
            model->SetActive(true);
        }
        if (animator && animator->GetFloat(kind.parameter) == 1) {
            detail::Show(Sps, true);
            if (SpsAni) SpsAni->Play();
        }
        Shans = Rand().Range(0.0f, 1000001.0f);
        Gold = static_cast<float>(Rand().Range(kind.goldMin, kind.goldMax));
        if (Spas1 && Spas1->Spas == 1) {
            host::PrefStore& store = Store();
            store.WriteFloat("Opet", store.ReadFloat("Opet") + kind.experience);
            ProfilStation::AddStatistic(Statis, Stat::CoinsEarned, Gold);
            stats::AddEarned(store, Currency::Coins, Earned::Boxes, Gold);
            Taps = coins;
        }
    }

    if (Taps == coins) {
        detail::Show(Sps, false);
        if (Spas1) Spas1->Spas = 0;
        detail::Show(LResurces, true);
        Scip = 0;
        m_coinsText.Show(ManiTxt, Gold, host::FormatGeneral);
        if (animator) animator->SetFloat(kind.parameter, 0);
        detail::Show(model, false);
        if (!m_keepOutcome) {
            Outcome();
            NoteRollChances();
        }
        // The count at the top of these steps is only taken from the next frame on, while the lock
        // is open already: a tap in that very next frame would count down the previous opening's
        // count, lose this box's gifts and leave the summary without its gift count. So the count
        // and its latch are taken here too, from the first coins frame on.
        Padaroc = static_cast<float>(GiftCount(kind.id, TipLutta, ScocoFray));
        if (PadarocRezer <= 0) PadarocRezer = Padaroc;
    }

    if (Taps < 1 || Taps >= coins) return;
    const bool pointsOnly = TipLutta == 1;
    switch (kind.id) {
    case 1:
        if (Taps == 2) {
            if (pointsOnly)
                PointsGift(kind, 0);
            else
                CharacterGift();
        }
        if (Taps == 1 && pointsOnly) PointsGift(kind, 1);
        break;
    case 2:
        if (Taps == 3) PointsGift(kind, 0);
        if (Taps == 2) PointsGift(kind, 1);
        if (Taps == 1) {
            if (pointsOnly)
                PointsGift(kind, 2);
            else
                CharacterGift();
        }
        break;
    case 3:
        if (Taps >= 2) PointsGift(kind, static_cast<size_t>(8 - Taps));
        if (Taps == 1) CharacterGift();
        break;
    }
}

// Every matching range overwrites the outcome, rarest last, so a roll on a shared bound gets the
// rarer one; a roll beyond every range (up to 1000001) keeps the previous opening's outcome.
void OpenBox::Outcome() {
    const float roll = Shans;
    auto in = [roll](float low, float high) { return roll >= low && roll <= high; };
    if (in(MinPoin, MaxPoin)) TipLutta = 1;
    if (in(MinRare, MaxRare)) TipLutta = 2;
    if (in(MinSuper, MaxSuper)) TipLutta = 3;
    if (in(MinEpic, MaxEpic)) TipLutta = 4;
    if (in(MinMyfic, MaxMyfic)) TipLutta = 5;
    if (in(MinLegendary, MaxLegendary)) TipLutta = 6;
    if (in(MinStar, MaxStar)) TipLutta = 7;
}

void OpenBox::PointsGift(const Kind& kind, size_t slot) {
    detail::Show(LResurces, false);
    detail::Show(Lpoint, true);
    if (ScocPoint == 0) {
        ScocPoint = static_cast<float>(Rand().Range(kind.pointsMin, kind.pointsMax));
        Checkpoint();  // the amount is drawn once per gift: a resumed gift gives this one
    }
    if (Ani == 0) {
        if (Poitos && Poitos->Anime) Poitos->Anime->Play();
        Ani = 1;
    }
    if (slot >= Spritec.size() || slot >= Fray.size() || slot >= Pointos.size()) return;
    Spritec[slot] = Poitos && Poitos->Icon ? Poitos->Icon->sprite : nullptr;
    Fray[slot] = Poitos ? Poitos->Rande : 0;
    Pointos[slot] = ScocPoint;
}

void OpenBox::CharacterGift() {
    if (TipLutta == 7)
        SlotGift(Lstar, StarFray);
    else if (TipLutta >= 2 && TipLutta <= 6)
        SlotGift(LnewFray, everFray);
}

template <class Giver>
void OpenBox::SlotGift(host::Node* panel, const Giver* giver) {
    detail::Show(LResurces, false);
    detail::Show(Lpoint, false);
    detail::Show(panel, true);
    if (!giver || kCharacterSlot >= Spritec.size() || kCharacterSlot >= Fray.size()) return;
    Spritec[kCharacterSlot] = giver->Icon ? giver->Icon->sprite : nullptr;
    Fray[kCharacterSlot] = giver->Rande;
}

void OpenBox::RunSummary() {
    detail::Show(LResurces, false);
    detail::Show(Lpoint, false);
    detail::Show(Lstar, false);
    detail::Show(LnewFray, false);
    detail::Show(Final, true);
    Scip = 0;
    for (size_t i = 0; i < 7 && i < OpFinal.size(); ++i) detail::Show(OpFinal[i], !IsEmpty(detail::At(Spritec, i)));
    // Each of the two last cards follows its own outcome, so a card shown by an earlier opening
    // never stays up beside the other one.
    const bool character = !IsEmpty(detail::At(Spritec, kCharacterSlot));
    detail::Show(detail::At(OpFinal, 7), character && TipLutta > 1 && TipLutta < 7);
    detail::Show(detail::At(OpFinal, 8), character && TipLutta == 7);
    for (size_t i = 0; i < 7 && i < Fin1.size(); ++i) {
        FinalPoint* card = Fin1[i];
        if (!card) continue;
        detail::SetSprite(card->icon, detail::At(Spritec, i));
        card->Rande = detail::At(Fray, i);
        m_cardPoints[i].Show(card->PoitTxt, detail::At(Pointos, i), host::FormatGeneral);
    }
}

// The capsule's outcome, from the one table of its chances: every matching interval overwrites the
// one before, so a roll on a bound gets the higher outcome number (75 a big box, 20 power points).
// The box is open above and the power points below, as a roll outside 0..100 would fall.
int OpenBox::CapsuleOutcome(float roll) {
    const int first = kCapsuleChances.front().shot;
    const int last = kCapsuleChances.back().shot;
    if (std::isnan(roll)) return 0;
    int shot = 0;
    for (const CapsuleBonus& bonus : kCapsuleChances) {
        const bool aboveLow = bonus.shot == last || roll >= static_cast<float>(CapsuleLow(bonus.shot));
        const bool belowHigh = bonus.shot == first || roll <= static_cast<float>(CapsuleHigh(bonus.shot));
        if (aboveLow && belowHigh) shot = bonus.shot;
    }
    return shot;
}

// The capsule opens like a box (a tap, then the opening effect), shows one result and pays it on
// the next tap. The roll is redrawn in every closed frame; the one drawn in the frame the effect
// ends is shown and paid. A box outcome leaves the effect's end flag set, so the box it starts
// skips its closed state and opens at once.
void OpenBox::RunCapsule() {
    Shot = static_cast<float>(CapsuleOutcome(WatShot));
    const int shot = static_cast<int>(Shot);
    // The steps follow the state the frame began in, so the first result frame already shows the
    // outcome of the roll that opened the capsule.
    const int taps = Taps;

    if (taps == 2) {
        if (CapsulaObj) {
            CapsulaObj->EditLocalPosition() = {kBoxPlace.x * host::kPixelsPerUnit, kBoxPlace.y * host::kPixelsPerUnit,
                                               kBoxPlace.z};
            CapsulaObj->SetActive(true);
        }
        if (AniCapsula && AniCapsula->GetFloat("OpenCapsula") == 1) {
            detail::Show(Sps, true);
            if (SpsAni) SpsAni->Play();
        }
        if (Spas1 && Spas1->Spas == 1) Taps = 1;
        host::Random& random = Rand();
        WatShot = random.Range(0.0f, 100.0f);
        CapGold = static_cast<float>(random.Range(60, 200));
        CapGem = static_cast<float>(random.Range(5, 20));
        CapJet = static_cast<float>(random.Range(100, 350));
        CapOps = static_cast<float>(random.Range(25, 75));
    }

    if (taps == 1) {
        static constexpr const char* kPictures[7] = {"Вознагрождение_2", "Вознагрождение_3", "Вознагрождение_4",
                                                     "Вознагрождение_6", "Вознагрождение_1", "all_38",
                                                     "Вознагрождение_5"};
        detail::Show(Sps, false);
        if (shot >= 1) detail::SetSprite(ImCaps, Sprites().Get(kPictures[shot - 1]));
        if (shot >= 1 && shot <= 3) detail::Show(TextAllObj, false);
        if (shot >= 4) {
            const float amounts[4] = {CapGold, CapGem, CapJet, CapOps};
            if (Spas1) Spas1->Spas = 0;
            detail::Show(TextAllObj, true);
            detail::SetText(TextAll, host::FormatGeneral(amounts[shot - 4]));
        }
        detail::Show(ShotReward, true);
    }

    if (Taps == 0) PayCapsule(shot);
}

void OpenBox::PayCapsule(int shot) {
    host::PrefStore& store = Store();
    RecordCapsule(shot);
    detail::Show(But, false);
    detail::Show(ShotReward, false);
    Scip = 0;
    if (AniCapsula) AniCapsula->SetFloat("OpenCapsula", 0);
    detail::Show(CapsulaObj, false);

    auto startBox = [this](int kind, int taps, Stat opened) {
        NoteSource(BoxSource::Capsule);
        Shot = 0;
        OpBox = kind;
        Taps = taps;
        ProfilStation::AddStatistic(Statis, opened, 1);
    };
    switch (shot) {
    case 1:
        startBox(1, 4, Stat::Boxes);
        return;
    case 2:
        startBox(2, 5, Stat::BigBoxes);
        return;
    case 3:
        startBox(3, 10, Stat::MegaBoxes);
        return;
    case 4:
        ProfilStation::AddStatistic(Statis, Stat::CoinsEarned, CapGold);
        stats::AddEarned(store, Currency::Coins, Earned::Capsules, CapGold);
        if (Games) Games->AddSaved("RealMani", CapGold);
        break;
    case 5:
        ProfilStation::AddStatistic(Statis, Stat::GemsEarned, CapGem);
        stats::AddEarned(store, Currency::Gems, Earned::Capsules, CapGem);
        if (Games) Games->AddSaved("RealGems", CapGem);
        break;
    case 6:
        store.WriteFloat("2xJeton", store.ReadFloat("2xJeton") + CapJet);
        break;
    case 7:
        // The pick list holds them in memory only; the save keeps them until a pick is taken.
        store.WriteFloat(RewardTrofei::kCapsulePickKey, CapOps);
        HandOutCapsulePick(CapOps);
        break;
    default:
        // A roll that is no number names no outcome; the capsule still closes rather than wait
        // for ever on a payout that cannot come.
        break;
    }
    OpBox = 0;
    Shot = 0;
}

void OpenBox::Finish() {
    host::PrefStore& store = Store();
    RecordBox();
    if (Ad) {
        Ad->AdFullImageBox += 1;
        store.WriteInt("AdFullImageBox", Ad->AdFullImageBox);
    } else {
        store.WriteInt("AdFullImageBox", store.ReadInt("AdFullImageBox") + 1);
    }

    OpBox = 0;
    Taps = 0;
    if (Start) Start->Start = 0;
    PadarocRezer = 0;
    Scip = 0;
    if (everFray) everFray->Tips = 0;
    if (StarFray) StarFray->Lolic = 0;

    const host::Sprite* empty = Sprites().Get(detail::kEmptySlot);
    if (Poitos) detail::SetSprite(Poitos->Icon, empty);
    std::fill(Spritec.begin(), Spritec.end(), empty);

    for (size_t i = 0; i < 7; ++i) {
        detail::Show(detail::At(OpFinal, i), true);
        if (FinalPoint* card = detail::At(Fin1, i); card && card->Ani) card->Ani->Play();
    }
    detail::Show(But, false);
    detail::Show(Final, false);

    if (Rewarde && Rewarde->SobytieCase == 1) {
        Rewarde->Activ = 0;
        Rewarde->SobytieCase = 0;
        Rewarde->LvlReawerd += 1;
    }
}

void OpenBox::BoxerTaps() {
    // The first tap on a closed container starts its opening animation.
    for (const Kind& kind : kKinds) {
        host::Animator* animator = this->*kind.animator;
        if (OpBox == kind.id && Taps == kind.coinsStep + 1 && animator && animator->GetFloat(kind.parameter) == 0)
            animator->SetFloat(kind.parameter, 1);
    }
    if (OpBox == 4 && Taps == 2 && AniCapsula && AniCapsula->GetFloat("OpenCapsula") == 0)
        AniCapsula->SetFloat("OpenCapsula", 1);
    // Capsule taps are not held back by a count of power points. Only the result state takes one:
    // a tap past the payout would reach -1, which ends a box and counts it for the interstitial.
    if (OpBox == 4 && Taps == 1 && Scip == 0) {
        Scip = 1;
        Taps -= 1;
        return;
    }

    const bool opened = (OpBox == 1 && Taps <= 3) || (OpBox == 2 && Taps <= 4) || (OpBox == 3 && Taps <= 9);
    const bool counting = Poitos && Poitos->RespecPoint > 0;
    if (!opened || counting || Scip != 0) return;
    NextStep();
}

void OpenBox::NextStep() {
    Ani = 0;
    Taps -= 1;
    if (Poitos) {
        Poitos->Rande = 0;
        Poitos->full = 0;
        Poitos->Taps = 0;
    }
    Padaroc -= 1;
    ScocPoint = 0;
    rarpoit = 0;
    activFray = 0;
    Scip = 1;
    // In the handler, before any panel starts the next gift: the record holds the gifts so far.
    ClearGiftNote();
    Checkpoint();
}

}  // namespace game
