/*
 * Runs one cell of the pass: derives its free and paid states from the saved level, shows them,
 * and hands claimed rewards to the objects that deliver them. Update compares a Snapshot of the
 * cell with the one taken after the last step and may skip Step when nothing moved. Step draws
 * from the states as loaded and then saves the ones it derives, so a change is drawn by a later
 * step. ButtonReward saves a reward as collected before HandOver passes it on. For some kinds
 * HandOver also leaves a mark in the store, from which KeepPending can repeat the handover after a
 * restart.
 */
#include "pass/FrayPassPoint.h"

#include <cassert>
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

#include "box/OpenBox.h"
#include "core/Game.h"
#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Bits.h"
#include "host/Image.h"
#include "host/Node.h"
#include "host/Outline.h"
#include "host/PrefStore.h"
#include "host/QuietSteps.h"
#include "host/Text.h"
#include "pass/FrayPassStadion.h"
#include "pass/PassTables.h"
#include "profile/ProfilStation.h"
#include "rewards/NevFray.h"
#include "rewards/PointRewrdFloat.h"
#include "trophy/BonusReward.h"
#include "trophy/RewardTrofei.h"

namespace game {

HOST_DEFINE_FIELDS(FrayPassPoint, FreeTransform, PassTransform, TxtLvlReward, ImFree, ImFreeReward, ImFreeReur, ImPoint,
                   ImPass, ImPassReward, ImPassResur, PassActiv, PointOut, ObjPass, ObjPassResuc, ObjPassBlocc,
                   ObjFreeResuc, ObjGalFree, ObjGalPass, LvlReward, LvlFrayPass, FrayPassActivGold, LvlRewardPass,
                   TipRewardPass, TipRewardStadionPass, TipRewardFree, TipRewardStadionFree, RewardValueFree,
                   RewardValuePass, PlayAnimsFree, PlayAnimsPass, PassSprit, FreeSprit, RewardSprit, RewardFraySprit,
                   PointSprit, ResurSprite, Games, OperBox, Pointes, Rewarde, FPStadion, Statis, TfRewards, aniFree,
                   aniFreeBuls, aniPass, aniPassBuls, Clips, Source)
HOST_DEFINE_HANDLERS(FrayPassPoint, ButtonReward)

namespace {

// The numbers are what the store holds and also the index into FreeSprit and PassSprit, so
// renumbering them would break both.
enum State : int { kLocked = 0, kAvailable = 1, kCollected = 2 };

// The kinds the road's screens deliver, which a restart would otherwise lose.
bool ThroughTheRoad(int kind) {
    return (kind >= pass::kCoins && kind <= pass::kDoubler) || kind == pass::kSeasonCharacter;
}

// Level, season and side are all part of the key, so a new season reads its own states and the
// last season's collected ones do not carry over.
host::Key StateKey(int level, int season, bool paid) {
    return host::Key("Point", level, "FP", season, paid ? "Pass" : "Free");
}

// A state as saved; anything but 0, 1 and 2 (a damaged store) is taken as locked, so the cell
// derives it again from the level instead of keeping a reward out of reach for good.
int ValidState(int state) { return state >= kLocked && state <= kCollected ? state : kLocked; }

template <class T>
T At(const std::vector<T>& list, int index) {
    // An index outside the list gives a null pointer, which SetPicture stores as no picture; T
    // must therefore be a pointer type.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

void Show(host::Node* node, bool shown) {
    if (node && node->activeSelf() != shown) node->SetActive(shown);
}

void SetPicture(host::Image* image, const host::Sprite* sprite) {
    if (image) image->sprite = sprite;
}

void Place(host::Node* node, host::Vec2 size, float y) {
    if (!node) return;
    // Most frames find the picture in place already; the setters would only compare as well.
    const host::Vec2 now = node->rect().size;
    const host::Vec3 at = node->localPosition();
    if (now.x == size.x && now.y == size.y && at.x == 0 && at.y == y) return;
    node->SetSize(size);
    node->SetLocalPosition({0, y, node->localPosition().z});
}

}  // namespace

// Must match the node names in the tree exactly, since LookUp and FrayPassLocal search by it:
// level 12 gives "Пункт (12)".
std::string FrayPassPoint::CellName(int level) { return "Пункт (" + std::to_string(level) + ")"; }

void FrayPassPoint::LookUp() {
    // Set before the node is tested, so the search is made once even if it finds nothing; a
    // missing picture stays null and Place passes over it.
    m_lookedUp = true;
    host::Node* self = node();
    if (!self) return;
    PointOut = self->Get<host::Outline>();
    const std::string name = CellName(LvlReward);
    host::Node* parent = self->Parent();
    FreeTransform = parent ? parent->Find(name + "/Free/Image") : nullptr;
    PassTransform = parent ? parent->Find(name + "/Pass/Image") : nullptr;
}

void FrayPassPoint::Highlight(host::Animation* animation, bool on, const char* play, const char* stop) {
    // Asking for the clip that plays already changes nothing (clip names are unique).
    const char* clip = on ? play : stop;
    if (animation && !animation->IsPlaying(clip)) animation->Play(clip);
}

// On the paid side a kind outside the listed ones leaves the picture as it is, while on the free
// side every other kind falls to the smallest size.
void FrayPassPoint::Size(host::Node* picture, int kind, bool paid) {
    if (paid) {
        if (kind >= pass::kBox && kind <= pass::kCapsule)
            Place(picture, {193, 184}, 7.61f);
        else if (kind >= pass::kCoins && kind <= pass::kDoubler)
            Place(picture, {154, 147}, 6);
        else if (kind == pass::kSeasonEnd || kind == pass::kSeasonCharacter)
            Place(picture, {172, 130}, 0);
        return;
    }
    if (kind >= pass::kBox && kind <= pass::kCapsule)
        Place(picture, {142, 139}, 0);
    else if (kind == pass::kPowerPoints)
        Place(picture, {129, 126}, 0);
    else
        Place(picture, {105, 103}, 0);
}

void FrayPassPoint::Badge(host::Node* badge, host::Image* image, int kind) {
    const bool currency = kind >= pass::kCoins && kind <= pass::kPowerPoints;
    Show(badge, currency);
    // ResurSprite starts at the coins, so kCoins takes entry 0 and the kind after it entry 1. A
    // hidden badge keeps its last picture.
    if (currency) SetPicture(image, At(ResurSprite, kind - pass::kCoins));
}

void FrayPassPoint::NameSeasonKeys(int season) {
    if (m_keysSeason == season && m_keysCell == LvlReward) return;
    m_keysSeason = season;
    m_keysCell = LvlReward;
    m_free.Name(StateKey(LvlReward, season, false));
    m_paid.Name(StateKey(LvlReward, season, true));
    m_gold.Name(host::Key("FrayPass", season, "Gold"));
}

// Update skips Step on the strength of this comparison, so a new value that Step depends on must
// be added here, or its changes go unnoticed while the cell is settled.
FrayPassPoint::Snapshot FrayPassPoint::Take() {
    static_assert(std::has_unique_object_representations_v<Snapshot>);
    Snapshot s;
    const host::Image* images[] = {ImFree, ImPass, ImPassReward, ImFreeReward, ImPoint, ImPassResur, ImFreeReur};
    host::TakeQuietHead(s, Store(), images, s.pictures);
    s.clips[0] = host::AddressBits(aniFree ? aniFree->Current() : nullptr);
    s.clips[1] = host::AddressBits(aniPass ? aniPass->Current() : nullptr);
    // Each yes-or-no input has a bit of its own, so different combinations give different numbers:
    // looked up and PassActiv, with nothing else, is 1 + 8 = 9.
    const int flags = (m_lookedUp ? 1 : 0) | (m_handedOver[0] ? 2 : 0) | (m_handedOver[1] ? 4 : 0) |
                      (PassActiv ? 8 : 0) | (aniFreeBuls ? 16 : 0) | (aniPassBuls ? 32 : 0) |
                      (Input().KeyHeld(host::KeyCode::LeftControl) ? 64 : 0);
    const int ints[] = {LvlReward,
                        LvlFrayPass,
                        FrayPassActivGold,
                        LvlRewardPass,
                        TipRewardPass,
                        TipRewardFree,
                        TipRewardStadionPass,
                        TipRewardStadionFree,
                        RewardValueFree,
                        RewardValuePass,
                        PlayAnimsFree,
                        PlayAnimsPass,
                        flags,
                        0,
                        0,
                        0};
    static_assert(std::size(ints) == std::size(Snapshot{}.ints));
    std::copy(std::begin(ints), std::end(ints), s.ints);
    // Four numbers for each picture, then four for the outline's colour: PassTransform, at i = 1,
    // fills 4 to 7. A missing object leaves zeros.
    float floats[12] = {};
    const host::Node* pictures[] = {FreeTransform, PassTransform};
    for (size_t i = 0; i < std::size(pictures); ++i) {
        if (!pictures[i]) continue;
        floats[4 * i] = pictures[i]->rect().size.x;
        floats[4 * i + 1] = pictures[i]->rect().size.y;
        floats[4 * i + 2] = pictures[i]->localPosition().x;
        floats[4 * i + 3] = pictures[i]->localPosition().y;
    }
    if (PointOut) {
        floats[8] = PointOut->color.r;
        floats[9] = PointOut->color.g;
        floats[10] = PointOut->color.b;
        floats[11] = PointOut->color.a;
    }
    // Kept as bits so that a NaN equals itself; compared as a float it would differ every time and
    // the cell would never settle.
    for (size_t i = 0; i < std::size(floats); ++i) s.floats[i] = host::FloatBits(floats[i]);
    return s;
}

void FrayPassPoint::Update() {
    const Snapshot before = Take();
    // Both must hold: the last step changed nothing in the Snapshot, and nothing in it has changed
    // since. After a level is gained, one step changes the cell, another has to find it unchanged,
    // and the third is the earliest that may be skipped.
    const bool skip = m_settled && before == m_after;
    if (skip && host::QuietSteps::Skip()) return;
#ifndef NDEBUG
    const std::string number = TxtLvlReward ? TxtLvlReward->text : std::string();
#endif
    const bool pending = Step();
    m_after = Take();
    // A pending reward keeps the cell stepping, because the receivers it waits for are not among
    // the fields that Take gathers.
    m_settled = !pending && m_after == before;
    assert((!skip || (m_settled && number == (TxtLvlReward ? TxtLvlReward->text : std::string()))) &&
           "a pass cell's step changed something while all it reads stayed the same");
}

bool FrayPassPoint::Step() {
    if (!m_lookedUp) LookUp();
    const int N = LvlReward;
    if (N > 0 && TxtLvlReward) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, N).ptr;
        const std::string_view shown(digits, static_cast<size_t>(end - digits));
        if (TxtLvlReward->text != shown) TxtLvlReward->text = shown;
    }

    host::PrefStore& store = Store();
    // The desktop reset of the pass; the platform reports the key only with the developer keys on.
    if (Input().KeyHeld(host::KeyCode::LeftControl)) {
        store.WriteInt("LvlFrayPass", 0);
        store.WriteInt("LvlRewardPass", 0);
        // LvlFrayPass still holds the season read by the previous step, so that season's keys are
        // cleared although the saved season is already 0. Coming from season 2, the first step
        // with the key held clears season 2 and the next one clears season 0.
        store.WriteInt(StateKey(N, LvlFrayPass, true), 0);
        store.WriteInt(StateKey(N, LvlFrayPass, false), 0);
        store.WriteInt(host::Key("FrayPass", LvlFrayPass, "Gold"), 0);
        store.WriteInt("FreeAnims", 0);
        store.WriteInt("PassAnims", 0);
    }

    // The keys are resolved once per store and season: 71 cells read them every frame.
    LvlFrayPass = pass::ClampSeason(store.ReadInt(m_season.In(store)));
    NameSeasonKeys(LvlFrayPass);
    const host::PrefStore::Handle free = m_free.In(store), paid = m_paid.In(store);
    LvlRewardPass = pass::ClampLevel(store.ReadInt(m_level.In(store)));
    // The raw values are kept beside the checked ones so that a damaged state is overwritten: a
    // saved 7 counts as locked, and on a reached free reward the derived 1 differs from 7 and is
    // saved.
    const int savedFree = store.ReadInt(free);
    const int savedPaid = store.ReadInt(paid);
    TipRewardStadionFree = ValidState(savedFree);
    TipRewardStadionPass = ValidState(savedPaid);
    FrayPassActivGold = store.ReadInt(m_gold.In(store));
    PlayAnimsFree = store.ReadInt(m_freeAnims.In(store));
    PlayAnimsPass = store.ReadInt(m_passAnims.In(store));

    SetPicture(ImFree, At(FreeSprit, TipRewardStadionFree));
    SetPicture(ImPass, At(PassSprit, TipRewardStadionPass));

    // FreeAnims and PassAnims hold the number of the cell to highlight. A collected cell passes
    // the number on: cell 12 writes 13, and cell 13, if it was collected earlier, then writes 14.
    const bool freeNext = PlayAnimsFree == N;
    const bool paidNext = PlayAnimsPass == N;
    Highlight(aniFree, freeNext && TipRewardStadionFree == kAvailable, "PsFree", "PsFreeStop");
    if (freeNext && TipRewardStadionFree == kCollected) store.WriteInt(m_freeAnims.In(store), PlayAnimsFree + 1);
    Highlight(aniPass, paidNext && TipRewardStadionPass == kAvailable, "PsPass", "PsPassStop");
    if (paidNext && TipRewardStadionPass == kCollected) store.WriteInt(m_passAnims.In(store), PlayAnimsPass + 1);
    aniPassBuls = false;

    Size(PassTransform, TipRewardPass, true);
    Size(FreeTransform, TipRewardFree, false);

    // The season end belongs to everyone who reaches it, so a player without the paid pass can
    // leave a finished season too; every other paid reward waits for the pass.
    const bool seasonEnd = TipRewardPass == pass::kSeasonEnd;
    const bool paidOpen = FrayPassActivGold == 1 || seasonEnd;
    Show(ObjPassBlocc, !paidOpen);
    Show(ObjGalFree, TipRewardStadionFree == kCollected);
    Show(ObjGalPass, TipRewardStadionPass == kCollected);

    SetPicture(ImPassReward, TipRewardPass == pass::kSeasonCharacter ? At(RewardFraySprit, LvlFrayPass)
                                                                     : At(RewardSprit, TipRewardPass));
    SetPicture(ImFreeReward, At(RewardSprit, TipRewardFree));

    // The states this frame derives, saved once each and only when they change: 71 cells do this
    // every frame.
    int nextFree = savedFree, nextPaid = savedPaid;
    // A cell is reached at its own number: at level 5, cell 5 is open and cell 6 is locked, even
    // if its saved state said collected.
    if (LvlRewardPass < N) {
        SetPicture(ImPoint, At(PointSprit, 0));
        if (PointOut) PointOut->color = {0, 0, 0, 1};
        nextFree = kLocked;
        nextPaid = kLocked;
    } else {
        SetPicture(ImPoint, At(PointSprit, 1));
        if (PointOut) PointOut->color = {0.9411765f, 0.454902f, 0.1411765f, 1};
        if (TipRewardStadionFree != kCollected) nextFree = kAvailable;
        // Without the pass, a reached paid reward keeps its saved state; it turns available in the
        // first step that finds the pass active.
        if (paidOpen && TipRewardStadionPass != kCollected) nextPaid = kAvailable;
    }
    if (!PassActiv) {
        Show(ObjPass, false);
        // A cell with no paid reward counts as collected so that PassAnims can move over it;
        // ButtonReward accepts only available rewards and so ignores it.
        nextPaid = kCollected;
    }
    if (nextFree != savedFree) store.WriteInt(free, nextFree);
    if (nextPaid != savedPaid) store.WriteInt(paid, nextPaid);

    Badge(ObjPassResuc, ImPassResur, TipRewardPass);
    Badge(ObjFreeResuc, ImFreeReur, TipRewardFree);
    const bool pending = KeepPending();
    // Fills the reward fields after this step has used them, so the first step draws from their
    // earlier values and the table's values show from the next one on.
    ApplyTable();
    return pending;
}

// HandOver writes straight into these fields, so repeating a handover while one is in use could
// overwrite a reward still on its way. A receiver that is not set counts as idle.
bool FrayPassPoint::ReceiversIdle() const {
    if (OperBox && OperBox->OpBox != 0) return false;
    for (const RewardTrofei* road : {TfRewards, Rewarde}) {
        if (!road) continue;
        if (road->Activ != 0 || road->Sobytie != 0 || road->SobytieMani != 0 || road->SobytieBonus != 0 ||
            road->SobytiePoit != 0 || road->Mani != 0)
            return false;
        if (road->Bonus && road->Bonus->RewarFloaty != 0) return false;
    }
    return !Pointes || Pointes->Point == 0;
}

// Only hands out: the receiver that credits the reward ends the mark in that same step.
bool FrayPassPoint::KeepPending() {
    host::PrefStore& store = Store();
    const int code = store.ReadInt(m_pending.In(store));
    // Almost every frame, no mark names this cell.
    if (code != pass::PendingCode(LvlReward, false) && code != pass::PendingCode(LvlReward, true)) return false;
    const pass::CellRewards* row = pass::CellAt(LvlReward);
    if (!row) return true;
    for (const bool paid : {false, true}) {
        // m_handedOver is kept in memory, not in the store, so after a restart the mark is found
        // with the flag unset and the reward is handed over again. With the flag set it is already
        // on its way and the cell just waits.
        if (code != pass::PendingCode(LvlReward, paid) || m_handedOver[paid ? 1 : 0]) continue;
        const pass::Reward& reward = paid ? row->paid : row->free;
        NameSeasonKeys(pass::ClampSeason(store.ReadInt(m_season.In(store))));
        // A mark the game never leaves (a kind the screens do not deliver, a reward not collected)
        // is dropped rather than followed.
        if (!ThroughTheRoad(reward.kind) || store.ReadInt((paid ? m_paid : m_free).In(store)) != kCollected) {
            store.WriteInt(m_pending.In(store), 0);
            return true;
        }
        if (!ReceiversIdle()) return true;
        HandOver(reward.kind, reward.amount, paid);
    }
    return true;
}

void FrayPassPoint::ApplyTable() {
    const pass::CellRewards* row = pass::CellAt(LvlReward);
    if (!row) return;
    TipRewardFree = row->free.kind;
    if (row->free.amount) RewardValueFree = row->free.amount;
    if (row->paid.kind == pass::kNone) {
        PassActiv = false;
        return;
    }
    TipRewardPass = row->paid.kind;
    if (row->paid.amount) RewardValuePass = row->paid.amount;
}

// Kinds 0..7 on either side (the power points name their source) and the paid character.
void FrayPassPoint::HandOver(int kind, int amount, bool paid) {
    const float value = static_cast<float>(amount);
    if (ThroughTheRoad(kind)) {
        // The mark is saved before a receiver gets the reward, so the one that credits it finds a
        // mark to end.
        Store().WriteInt(pass::kPendingKey, pass::PendingCode(LvlReward, paid));
        m_handedOver[paid ? 1 : 0] = true;
    }
    auto box = [&](int opBox, int taps, Stat opened) {
        if (OperBox) {
            OperBox->OpBox = opBox;
            OperBox->Taps = taps;
            OperBox->NoteSource(BoxSource::Pass);
        }
        ProfilStation::AddStatistic(Statis, opened, 1);
    };
    auto bonus = [&](float tips) {
        if (!TfRewards) return;
        TfRewards->SobytieBonus = 2;
        if (TfRewards->Bonus) TfRewards->Bonus->Tips = tips;
        TfRewards->Activ = 2;
        // Gems and doublers share this field, told apart by Tips; the amount is added to what the
        // field still holds rather than replacing it.
        if (TfRewards->Bonus) TfRewards->Bonus->RewarFloaty += value;
    };
    switch (kind) {
    case pass::kBox:
        box(1, 4, Stat::Boxes);
        return;
    case pass::kBigBox:
        box(2, 5, Stat::BigBoxes);
        return;
    case pass::kMegaBox:
        box(3, 10, Stat::MegaBoxes);
        return;
    case pass::kCapsule:
        box(4, 2, Stat::Capsules);
        return;
    case pass::kCoins:
        if (TfRewards) {
            TfRewards->Mani = value;
            TfRewards->SobytieMani = 2;
            TfRewards->Activ = 2;
        }
        return;
    case pass::kGems:
        bonus(2);
        return;
    case pass::kPowerPoints:
        if (Pointes) Pointes->Point = value;
        if (Rewarde) {
            Rewarde->SobytiePoit = 1;
            Rewarde->Capsul = paid ? 1 : 2;
        }
        return;
    case pass::kDoubler:
        bonus(1);
        return;
    case pass::kSeasonCharacter:
        if (!Rewarde) return;
        if (Rewarde->NewFray) {
            Rewarde->NewFray->Rande = 7;  // the chromatic tier, number season + 1
            // Season 2 gives character 3, the one FrayPassLocal names in the cell's caption.
            Rewarde->NewFray->IdFray = static_cast<float>(pass::ClampSeason(Store().ReadInt("LvlFrayPass")) + 1);
        }
        Rewarde->Sobytie = 2;
        Rewarde->Activ = 2;
        return;
    default:
        return;
    }
}

void FrayPassPoint::ButtonReward(int Id) {
    if (Id != 0 && Id != 1) return;
    const bool paid = Id == 1;
    host::PrefStore& store = Store();
    const int season = pass::ClampSeason(store.ReadInt("LvlFrayPass"));
    const host::Key key = StateKey(LvlReward, season, paid);
    // Read from the store rather than from the field, so a second press before the next step finds
    // the reward collected and does nothing.
    if (store.ReadInt(key) != kAvailable) return;
    if (FPStadion) FPStadion->PanelBlocInt = 5;
    // Called before HandOver in both places, because KeepPending drops a mark whose reward is not
    // saved as collected.
    auto collected = [&] {
        store.WriteInt(key, kCollected);
        if (Source && Clips) Source->PlayOneShot(Clips);
    };

    const int kind = paid ? TipRewardPass : TipRewardFree;
    const int amount = paid ? RewardValuePass : RewardValueFree;
    if (kind >= pass::kBox && kind <= pass::kDoubler) {
        collected();
        HandOver(kind, amount, paid);
        return;
    }
    if (!paid) return;
    if (kind == pass::kSeasonEnd) {
        // Step moves these counters only past collected rewards, so they tell without a scan of
        // the cells whether anything is unclaimed. The season end itself is not saved as collected
        // here, so PassAnims stops at its cell.
        const bool everything =
            store.ReadInt("PassAnims") == pass::kMaxLevel && store.ReadInt("FreeAnims") == pass::kCells;
        if (!everything) {
            if (FPStadion) Show(FPStadion->WarbingObj, true);
        } else if (season <= pass::kSeasons - 2 && FPStadion) {
            FPStadion->StartNextSeason();
        }
        return;
    }
    if (kind == pass::kSeasonCharacter) {
        collected();
        HandOver(kind, 0, paid);
    }
}

}  // namespace game
