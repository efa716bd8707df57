// How an opening outlives its launch. The box is paid for before it opens, and its coins, its
// experience and each gift are saved as they happen; what lives only in OpenBox's fields (the
// step, the roll, the coins still to be taken over, the gifts recorded so far) is lost with the
// process. So the opening keeps a record of itself in the save, written in the same frames as the
// changes it describes: every frame's writes reach the save together, so the record and the gifts
// never disagree, whenever the game is quit, crashes or is killed.
//
// The record is a snapshot at the opening's boundaries (the closed box, the coins step, each
// accepted tap, each drawn amount), plus a note that a gift panel writes in the very step that
// saves a gift. A launch that finds a record resumes the opening at its step: a gift not yet given
// is given as if the step had just begun (with the amount already drawn); a gift given in part is
// completed at once; a gift given whole is not given again, and the opening moves on to the next
// step as the player's next tap would have.
#include <array>
#include <cmath>
#include <string>

#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "core/Roster.h"
#include "host/Animator.h"
#include "host/Log.h"
#include "host/PrefStore.h"
#include "host/SpriteBank.h"
#include "rewards/PointFray.h"
#include "rewards/PointRewrdFloat.h"
#include "trophy/RewardTrofei.h"

namespace game {

namespace {

constexpr std::string_view kKind = "OpenBoxKind";  // int, 0 or absent: no opening
constexpr std::string_view kTaps = "OpenBoxTaps";
constexpr std::string_view kGold = "OpenBoxGold";
constexpr std::string_view kShans = "OpenBoxShans";
constexpr std::string_view kOutcome = "OpenBoxTipLutta";
constexpr std::string_view kGifts = "OpenBoxPadaroc";
constexpr std::string_view kGiftCount = "OpenBoxPadarocRezer";
constexpr std::string_view kPoints = "OpenBoxScocPoint";
constexpr std::string_view kRoad = "OpenBoxRoad";              // int: the trophy road's box
constexpr std::string_view kGiftStep = "OpenBoxGiftStep";      // int: the step whose gift was saved
constexpr std::string_view kGiftTo = "OpenBoxGiftTo";          // string: the receiver's roster key
constexpr std::string_view kGiftLeft = "OpenBoxGiftLeft";      // float: its power points still to count
constexpr std::string_view kRare = "OpenBoxRare";              // + 1..7
constexpr std::string_view kSlot = "OpenBoxSlot";              // + 0..7: the portrait's name
constexpr std::string_view kSlotTier = "OpenBoxSlotTier";      // + 0..7
constexpr std::string_view kSlotPoints = "OpenBoxSlotPoints";  // + 0..7
constexpr std::string_view kCapsuleRoll = "OpenBoxWatShot";    // the capsule's roll and amounts
constexpr std::string_view kCapsuleCoins = "OpenBoxCapGold";
constexpr std::string_view kCapsuleGems = "OpenBoxCapGem";
constexpr std::string_view kCapsuleDoubler = "OpenBoxCapJet";
constexpr std::string_view kCapsulePoints = "OpenBoxCapOps";
constexpr int kCapsule = 4;
constexpr size_t kSlots = 8;
constexpr size_t kCharacterSlot = 7;
constexpr int kNoStep = -100;

// The slot of a power point gift at a step; -1 for the character's step or no gift step.
int PointsSlot(int kind, int taps, float outcome) {
    const bool pointsOnly = outcome == 1;
    switch (kind) {
    case 1:
        return pointsOnly && (taps == 2 || taps == 1) ? 2 - taps : -1;
    case 2:
        return taps >= 2 && taps <= 3 ? 3 - taps : taps == 1 && pointsOnly ? 2 : -1;
    case 3:
        return taps >= 2 && taps <= 8 ? 8 - taps : -1;
    default:
        return -1;
    }
}

}  // namespace

const OpenBox::Keys& OpenBox::KeysFor(host::PrefStore& store) {
    if (m_keys.store == &store) return m_keys;
    Keys& k = m_keys;
    k.store = &store;
    for (size_t i = 0; i < k.eligible.size(); ++i) k.eligible[i] = store.Resolve(host::Key("Rare", i + 1));
    k.kind = store.Resolve(kKind);
    k.taps = store.Resolve(kTaps);
    k.gold = store.Resolve(kGold);
    k.shans = store.Resolve(kShans);
    k.outcome = store.Resolve(kOutcome);
    k.gifts = store.Resolve(kGifts);
    k.giftCount = store.Resolve(kGiftCount);
    k.points = store.Resolve(kPoints);
    k.road = store.Resolve(kRoad);
    k.capsuleRoll = store.Resolve(kCapsuleRoll);
    k.capsuleCoins = store.Resolve(kCapsuleCoins);
    k.capsuleGems = store.Resolve(kCapsuleGems);
    k.capsuleDoubler = store.Resolve(kCapsuleDoubler);
    k.capsulePoints = store.Resolve(kCapsulePoints);
    for (size_t i = 0; i < k.rare.size(); ++i) k.rare[i] = store.Resolve(host::Key(kRare, i + 1));
    for (size_t i = 0; i < kSlots; ++i) {
        k.slotTier[i] = store.Resolve(host::Key(kSlotTier, i));
        k.slotPoints[i] = store.Resolve(host::Key(kSlotPoints, i));
    }
    return m_keys;
}

int OpenBox::CoinsStep(int kind) { return kind == 1 ? 3 : kind == 2 ? 4 : kind == 3 ? 9 : 0; }

void OpenBox::Checkpoint() {
    host::PrefStore& store = Store();
    const Keys& k = KeysFor(store);  // written every frame of an opening
    if (OpBox == kCapsule) {
        // The capsule's result is rolled while it is closed and paid in the frame after the tap
        // on its result: its roll and amounts are all there is to keep. A closed capsule draws
        // them again in every frame, a resumed one too before they are shown, so the record keeps
        // them from the frame it opens on, and the store does not change in every closed frame.
        store.WriteInt(k.kind, OpBox);
        store.WriteInt(k.taps, Taps);
        m_recordedTaps = Taps;
        const bool closed = Taps == 2;
        store.WriteFloat(k.capsuleRoll, closed ? 0.0f : WatShot);
        store.WriteFloat(k.capsuleCoins, closed ? 0.0f : CapGold);
        store.WriteFloat(k.capsuleGems, closed ? 0.0f : CapGem);
        store.WriteFloat(k.capsuleDoubler, closed ? 0.0f : CapJet);
        store.WriteFloat(k.capsulePoints, closed ? 0.0f : CapOps);
        return;
    }
    if (OpBox < 1 || OpBox > 3) {
        if (!store.Contains(k.kind)) return;
        // The opening has ended in this frame: its record goes with the same batch as its end.
        for (std::string_view key :
             {kKind, kTaps, kGold, kShans, kOutcome, kGifts, kGiftCount, kPoints, kRoad, kGiftStep, kGiftTo, kGiftLeft})
            store.Erase(key);
        for (size_t i = 0; i < kSlots; ++i) {
            if (i < 7) store.Erase(host::Key(kRare, i + 1));
            store.Erase(host::Key(kSlot, i));
            store.Erase(host::Key(kSlotTier, i));
            store.Erase(host::Key(kSlotPoints, i));
        }
        return;
    }
    store.WriteInt(k.kind, OpBox);
    store.WriteInt(k.taps, Taps);
    m_recordedTaps = Taps;
    // A closed box draws its coins and its roll again in every frame, and a resumed one draws them
    // again before they are used: the record keeps them from the coins step on, so the store does
    // not change in every closed frame.
    const bool closed = Taps == CoinsStep(OpBox) + 1;
    store.WriteFloat(k.gold, closed ? 0.0f : Gold);
    store.WriteFloat(k.shans, closed ? 0.0f : Shans);
    store.WriteFloat(k.outcome, TipLutta);
    store.WriteFloat(k.gifts, Padaroc);
    store.WriteFloat(k.giftCount, PadarocRezer);
    store.WriteFloat(k.points, ScocPoint);
    store.WriteInt(k.road, Rewarde && Rewarde->SobytieCase == 1 ? 1 : 0);
    for (size_t i = 0; i < 7; ++i) store.WriteFloat(k.rare[i], detail::At(rares, i));
    for (size_t i = 0; i < kSlots; ++i) {
        store.WriteString(host::Key(kSlot, i), detail::SpriteName(detail::At(Spritec, i)));
        store.WriteFloat(k.slotTier[i], detail::At(Fray, i));
        store.WriteFloat(k.slotPoints[i], detail::At(Pointos, i));
    }
}

void OpenBox::ClearGiftNote() { Store().WriteInt(kGiftStep, kNoStep); }

void OpenBox::GiftSaved(std::string_view receiver, float pointsLeft) {
    if (OpBox < 1 || OpBox > 3) return;
    host::PrefStore& store = Store();
    store.WriteInt(kGiftStep, Taps);
    store.WriteString(kGiftTo, receiver);
    store.WriteFloat(kGiftLeft, pointsLeft);
}

void OpenBox::HandOutCapsulePick(float points) {
    if (Pointes) Pointes->Point = points;
    if (Rewarde) {
        Rewarde->SobytiePoit = 1;
        Rewarde->Capsul = 1;
    }
}

void OpenBox::Resume() {
    host::PrefStore& store = Store();
    const int kind = store.ReadInt(kKind);
    if (kind == 0) {
        // A capsule's power points that no pick took before the launch ended.
        const float points = store.ReadFloat(RewardTrofei::kCapsulePickKey);
        if (points >= 25 && points <= 75) {
            Logger().Write("box: the capsule's power points come back to the pick list");
            HandOutCapsulePick(points);
        } else if (store.Contains(RewardTrofei::kCapsulePickKey)) {
            store.Erase(RewardTrofei::kCapsulePickKey);  // not an amount a capsule gives
        }
        return;
    }
    if (kind == kCapsule) {
        ResumeCapsule();
        return;
    }
    const int coins = CoinsStep(kind);
    const int taps = store.ReadInt(kTaps);
    // A record the game did not write (a damaged or edited save) is dropped, not followed.
    if (coins == 0 || taps < -1 || taps > coins + 1) {
        Logger().Write("box: the saved opening (kind " + std::to_string(kind) + ", step " + std::to_string(taps) +
                       ") is not one the game writes; dropped");
        OpBox = 0;
        Checkpoint();
        return;
    }

    OpBox = kind;
    Taps = taps;
    Gold = std::max(0.0f, store.ReadFloat(kGold));
    Shans = store.ReadFloat(kShans);
    TipLutta = store.ReadFloat(kOutcome);
    if (!(TipLutta >= 1 && TipLutta <= 7)) TipLutta = 1;
    Padaroc = store.ReadFloat(kGifts);
    PadarocRezer = store.ReadFloat(kGiftCount);
    ScocPoint = std::max(0.0f, store.ReadFloat(kPoints));
    for (size_t i = 0; i < 7 && i < rares.size(); ++i) rares[i] = store.ReadFloat(host::Key(kRare, i + 1));
    host::SpriteBank& sprites = Sprites();
    for (size_t i = 0; i < kSlots; ++i) {
        const std::string& name = store.ReadString(host::Key(kSlot, i));
        // Only a character's portrait or the empty mark: the names are the game's own.
        const bool known = name == detail::kEmptySlot || EntryOfKey(name);
        if (i < Spritec.size()) Spritec[i] = sprites.Get(known ? std::string_view(name) : detail::kEmptySlot);
        if (i < Fray.size()) Fray[i] = store.ReadFloat(host::Key(kSlotTier, i));
        if (i < Pointos.size()) Pointos[i] = store.ReadFloat(host::Key(kSlotPoints, i));
    }
    // A box from the trophy road moves the road on when it ends; the road's own fields are not
    // saved, so they are put back as they stand while its box is open (reward in progress, its
    // box statistic counted).
    if (Rewarde && store.ReadInt(kRoad) == 1) {
        Rewarde->SobytieCase = 1;
        Rewarde->Activ = 2;
    }
    Logger().Write("box: resuming the opening cut short (kind " + std::to_string(kind) + ", step " +
                   std::to_string(taps) + ")");

    if (Taps == coins + 1) return;  // closed: the player taps it open again
    Scip = 0;
    if (Taps == coins) {
        m_keepOutcome = true;  // the roll was made; the chances of this launch must not redraw it
        return;
    }
    if (Taps < 1) return;  // the summary, or its end

    // A gift step. Its gift is given as the step begins unless the record says it was saved.
    Scip = 1;
    Ani = 0;
    if (store.ReadInt(kGiftStep) != Taps) return;
    const std::string receiver = store.ReadString(kGiftTo);
    const RosterEntry* entry = EntryOfKey(receiver);
    const int slot = PointsSlot(kind, Taps, TipLutta);
    if (entry && slot >= 0) {
        CompletePoints(receiver, entry->tier, store.ReadFloat(kGiftLeft));
        const size_t i = static_cast<size_t>(slot);
        if (i < Spritec.size()) Spritec[i] = sprites.Get(receiver);
        if (i < Fray.size()) Fray[i] = static_cast<float>(entry->tier);
        if (i < Pointos.size()) Pointos[i] = ScocPoint;
        if (static_cast<size_t>(entry->tier - 1) < rares.size()) rares[static_cast<size_t>(entry->tier - 1)] -= 1;
    } else if (entry) {
        if (kCharacterSlot < Spritec.size()) Spritec[kCharacterSlot] = sprites.Get(receiver);
        if (kCharacterSlot < Fray.size()) Fray[kCharacterSlot] = static_cast<float>(entry->tier);
    }
    // Given: on to the next step, as the tap after it would have gone.
    Scip = 0;
    NextStep();
}

// A capsule closed (it draws until it opens, as before the cut) or showing its result (the same
// roll is shown and paid on the next tap).
void OpenBox::ResumeCapsule() {
    host::PrefStore& store = Store();
    const int taps = store.ReadInt(kTaps);
    if (taps != 1 && taps != 2) {
        Logger().Write("box: the saved capsule (step " + std::to_string(taps) +
                       ") is not one the game writes; dropped");
        OpBox = 0;
        Checkpoint();
        return;
    }
    auto amount = [&store](std::string_view key, float low, float high) {
        const float value = store.ReadFloat(key);
        return value >= low && value <= high ? value : low;
    };
    OpBox = kCapsule;
    Taps = taps;
    WatShot = amount(kCapsuleRoll, 0, 100);
    CapGold = amount(kCapsuleCoins, 60, 200);
    CapGem = amount(kCapsuleGems, 5, 20);
    CapJet = amount(kCapsuleDoubler, 100, 350);
    CapOps = amount(kCapsulePoints, 25, 75);
    Scip = 0;
    Logger().Write("box: resuming the capsule cut short (step " + std::to_string(taps) + ")");
}

// The rest of a power point gift that was being counted in, all at once: the count, the lifetime
// cap and the tier count that a character leaves at the cap, as the panel's skip gives them.
void OpenBox::CompletePoints(const std::string& receiver, int tier, float left) {
    host::PrefStore& store = Store();
    if (!(left > 0)) return;
    left = std::min(left, ScocPoint > 0 ? ScocPoint : left);
    const float lifetime = store.ReadFloat(receiver + "MAXopet");
    if (!(lifetime < PointFray::kCap)) return;
    const float given = std::min(left, PointFray::kCap - lifetime);
    store.WriteFloat(receiver + "RealOpet", store.ReadFloat(receiver + "RealOpet") + given);
    store.WriteFloat(receiver + "MAXopet", lifetime + given);
    if (lifetime + given >= PointFray::kCap) {
        const host::Key tierKey("Rare", tier);
        store.WriteFloat(tierKey, store.ReadFloat(tierKey) - 1);
    }
    GiftSaved(receiver, 0);
}

}  // namespace game
