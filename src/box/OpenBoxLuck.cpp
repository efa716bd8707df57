// The opening's entry in the luck history. It is written in the frame the opening ends, the same
// frame whose batch drops the opening's record (OpenBoxResume.cpp), so an opening cut short and
// resumed is recorded once, when it really ends. Recording reads the opening and never draws from
// the random source or changes a field the rules use.
#include <algorithm>
#include <cmath>

#include "box/CapsuleChances.h"
#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "box/ShansVapodaniy.h"
#include "core/Roster.h"
#include "host/PrefStore.h"
#include "stats/PlayStats.h"
#include "trophy/RewardTrofei.h"

namespace game {

namespace {

// The character a slot's portrait names, if any.
const RosterEntry* FromPortrait(const host::Sprite* sprite) {
    if (!sprite) return nullptr;
    return EntryOfKey(detail::SpriteName(sprite));
}

}  // namespace

void OpenBox::NoteSource(BoxSource from) { luck::NoteSource(Store(), from); }

void OpenBox::NoteRollChances() {
    if (!Prochent) return;
    const ShansVapodaniy& p = *Prochent;
    luck::NoteChances(Store(), {p.PowerPointsProz, p.RareFrayProz, p.SuperFrayProz, p.EpicFrayProz, p.MythicFrayProz,
                                p.LegendaryFrayProz, p.StarFrayProz});
}

void OpenBox::RecordBox() {
    if (OpBox < 1 || OpBox > 3) return;
    host::PrefStore& store = Store();
    Opening o;
    o.when = stats::PlayedSeconds(store);
    o.kind = OpBox;
    o.from = Rewarde && Rewarde->SobytieCase == 1 ? BoxSource::Road : luck::PendingSource(store);
    o.chances = luck::PendingChances(store);
    o.outcome = TipLutta >= 1 && TipLutta <= 7 ? static_cast<int>(TipLutta) : 1;
    o.amount = std::isfinite(Gold) ? Gold : 0;
    const float given = std::isfinite(PadarocRezer) ? std::clamp(PadarocRezer, 0.0f, 8.0f) : 0.0f;
    o.lostGifts = std::max(0, GiftCount(OpBox, TipLutta, 7) - static_cast<int>(given));
    o.cutPoints = luck::PendingCut(store);
    for (size_t i = 0; i < Spritec.size() && i < 8; ++i) {
        const RosterEntry* who = FromPortrait(Spritec[i]);
        if (!who) continue;
        const float points = i < 7 ? detail::At(Pointos, i) : 0.0f;
        o.gifts.push_back({who->tier, who->number, std::isfinite(points) && points > 0 ? points : 0.0f});
    }
    luck::Record(store, o);
    luck::ClearPending(store);
}

void OpenBox::RecordCapsule(int shot) {
    if (shot < 1 || shot > 7) return;
    host::PrefStore& store = Store();
    Opening o;
    o.when = stats::PlayedSeconds(store);
    o.kind = 4;
    o.from = luck::PendingSource(store);
    for (size_t i = 0; i < kCapsuleChances.size(); ++i) o.chances[i] = static_cast<float>(kCapsuleChances[i].percent);
    o.outcome = shot;
    const float amounts[4] = {CapGold, CapGem, CapJet, CapOps};
    o.amount = shot >= 4 ? amounts[shot - 4] : 0;
    luck::Record(store, o);
    luck::ClearPending(store);
}

}  // namespace game
