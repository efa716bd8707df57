#include "rewards/NevFray.h"

#include <array>
#include <string>

#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "characters/TimeResurcesFray.h"
#include "core/Roster.h"
#include "host/Button.h"
#include "host/PrefStore.h"
#include "host/Random.h"
#include "host/SpriteBank.h"
#include "pass/PassTables.h"
#include "trophy/RewardTrofei.h"

namespace game {

HOST_DEFINE_FIELDS(NevFray, Icon, Bg, open, ReawardTrof, Times, Activ, Rande, IdFray, Tips, Plus, Plus1, Pusc, Audio,
                   Clips)
HOST_DEFINE_HANDLERS(NevFray, Activs, Scip, Scroll, Range)

namespace {

// What an unlock writes, by tier 1..7. Tiers 1 and 7 have no unlocked count; tiers 1 and 2 write
// no coin rate.
struct UnlockRow {
    const char* unlockedCount;
    float jet;
    float man;  // < 0: not written
};
constexpr std::array<UnlockRow, 7> kUnlock{{
    {nullptr, 0.1f, -1},
    {"RareFray", 0.2f, -1},
    {"SuperFray", 0.4f, 0.1f},
    {"EpicFray", 0.6f, 0.2f},
    {"MythicFray", 1, 0.5f},
    {"LegendaryFray", 1.3f, 1},
    {nullptr, 1.3f, 0.5f},
}};

}  // namespace

void NevFray::Update() {
    host::PrefStore& store = Store();
    m_recorded = Tips == 1 || m_emptied;
    m_emptied = false;
    const bool boxOpen = open && open->OpBox > 0;

    const int tier = detail::WholeTier(Rande);
    if (const TierInfo* info = game::Tier(tier)) detail::SetSprite(Bg, Sprites().Get(info->fullFrameSprite));
    const int number = detail::Whole(IdFray);
    if (IsCharacter(tier, number)) detail::SetSprite(Icon, Sprites().Get(CharacterKey(tier, number, "")));

    const std::string key(detail::SpriteName(Icon));
    const RosterEntry* shown = EntryOfKey(key);
    // Only a character of the panel's own tier is unlocked: a portrait left over from another
    // tier (or a picture that is no character) would otherwise raise the wrong tier's counters.
    const bool candidate = shown && shown->tier == tier;
    const bool owned = store.ReadInt(host::Key(key, "Activate")) == 1;
    if (candidate && !owned && Tips == 0) {
        Unlock(tier, key);
        if (Times) Times->StopCorutine = 1;
        Tips = 1;
    }
    if (Tips == 0 && (owned || (boxOpen && !candidate))) IdFray = 0;
    if (!boxOpen) Tips = 0;

    const int outcome = open ? detail::WholeTier(open->TipLutta) : 0;
    if (boxOpen && outcome >= 2 && outcome <= 6) {
        Rande = static_cast<float>(outcome);
        if (Tips == 0 && !TierHasLocked(outcome)) {
            // Nothing left to unlock in this tier (a roll beyond every range keeps the previous
            // box's outcome): the slot stays empty and the box moves on.
            IdFray = 0;
            detail::SetSprite(Icon, Sprites().Get(detail::kEmptySlot));
            m_emptied = true;
            m_releaseAsked = true;
        } else if (IdFray == 0) {
            IdFray = static_cast<float>(Rand().Range(1, TierSize(outcome)));
        }
    }

    // The collect button belongs to the road's and the pass's character reward; in a box the tap
    // control continues instead, so the button is shown only while such a reward is pending.
    const bool reward = ReawardTrof && ReawardTrof->Sobytie >= 1;
    if (Activ) {
        Activ->interactable = reward;
        detail::Show(Activ->node(), reward);
    }
    ReleaseIfRecorded();
}

void NevFray::Unlock(int tier, std::string_view key) {
    host::PrefStore& store = Store();
    const UnlockRow& row = kUnlock[static_cast<size_t>(tier - 1)];
    const host::Key tierCount("Rare", tier);
    Plus = (row.unlockedCount ? store.ReadFloat(row.unlockedCount) : 0) + 1;
    Plus1 = store.ReadFloat(tierCount) + 1;
    store.WriteInt(host::Key(key, "Activate"), 1);
    if (row.unlockedCount) store.WriteFloat(row.unlockedCount, Plus);
    store.WriteFloat(host::Key(key, "Jet"), row.jet);
    if (row.man >= 0) store.WriteFloat(host::Key(key, "Man"), row.man);
    store.WriteFloat(tierCount, Plus1);
    store.WriteFloat(host::Key(key, "MaxOpet"), 20);
    if (open) open->GiftSaved(key, 0);
    // The pass's character is credited here, not by the button: its mark ends with the unlock.
    if (ReawardTrof && ReawardTrof->Sobytie == 2) ReawardTrof->Taken(2, pass::kSeasonCharacter);
}

bool NevFray::TierHasLocked(int tier) {
    for (int number = 1; number <= TierSize(tier); ++number)
        if (Store().ReadInt(CharacterKey(tier, number, "Activate")) == 0) return true;
    return false;
}

// A release asked for before the opener has recorded the new character waits for the next frame
// step; outside a box there is no lock to keep.
void NevFray::ReleaseIfRecorded() {
    if (!m_releaseAsked || !open) return;
    if (open->OpBox > 0 && !m_recorded) return;
    open->Scip = 0;
    m_releaseAsked = false;
}

void NevFray::Activs() {
    if (!ReawardTrof) return;
    if (!(ReawardTrof->Sobytie > 0)) return;
    ReawardTrof->Taken(ReawardTrof->Sobytie, pass::kSeasonCharacter);
    ReawardTrof->Sobytie = 0;
    ReawardTrof->Activ = 0;
}

void NevFray::Scip() {
    m_releaseAsked = true;
    ReleaseIfRecorded();
}

void NevFray::Scroll() { detail::PlayOnce(Audio, detail::At(Clips, 0)); }

void NevFray::Range() {
    const int tier = detail::WholeTier(Rande);
    static constexpr std::array<size_t, 8> kSound{0, 1, 2, 2, 3, 3, 4, 0};  // by tier; 0 = none
    if (const size_t clip = kSound[static_cast<size_t>(tier)]) detail::PlayOnce(Audio, detail::At(Clips, clip));
}

}  // namespace game
