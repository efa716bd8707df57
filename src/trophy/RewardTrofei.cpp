#include "trophy/RewardTrofei.h"

#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "core/Game.h"
#include "host/Image.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/Slider.h"
#include "host/SpriteBank.h"
#include "host/Text.h"
#include "pass/PassTables.h"
#include "profile/ProfilStation.h"
#include "rewards/NevFray.h"
#include "rewards/PointFray.h"
#include "rewards/PointRewrdFloat.h"
#include "trophy/BonusReward.h"
#include "trophy/RoadTable.h"

namespace game {

HOST_DEFINE_FIELDS(RewardTrofei, TrofeiReturn, NewFray, OpBox, Bonus, PoitReward, Poinf, Stas, Sobytie, SobytieMani,
                   SobytieCase, SobytieBonus, SobytiePoit, MaxTrofeiReaward, GrozTrofeiReaward, Mani, LvlReawerd, Activ,
                   Capsul, Icon, ObjectFrayNew, ObjectMani, RewerdGo, RewerdBonus, RewerdPoint, Recrut, MaxTrofeiTxt,
                   Slid)
HOST_DEFINE_HANDLERS(RewardTrofei, ActivReward)

namespace {

// A reward screen follows its event field: shown from 1 (road) or 2 (pass), hidden at 0.
void Follow(host::Node* screen, float event) {
    if (event >= 1) detail::Show(screen, true);
    if (event == 0) detail::Show(screen, false);
}

struct BoxKind {
    int opBox;
    int taps;
};

BoxKind BoxOf(RoadReward::Kind kind) {
    switch (kind) {
    case RoadReward::Kind::BigBox:
        return {2, 5};
    case RoadReward::Kind::MegaBox:
        return {3, 10};
    default:
        return {1, 4};
    }
}

}  // namespace

void RewardTrofei::Update() {
    host::PrefStore& store = Store();
    const bool boxOpen = OpBox && OpBox->OpBox != 0;
    const float trophies = TrofeiReturn ? TrofeiReturn->RealTrofei : 0;

    const host::PrefStore::Handle level = m_level.In(store);
    if (!store.Contains(level)) LvlReawerd = 1;

    if (!boxOpen) {
        Follow(ObjectFrayNew, Sobytie);
        Follow(ObjectMani, SobytieMani);
        Follow(RewerdBonus, SobytieBonus);
    }

    if (SobytiePoit == 1 && !boxOpen && (!Poinf || Poinf->PointReward == 0)) {
        detail::Show(RewerdPoint, true);
        Activ = 0;
    }
    if (SobytiePoit == 0 && !boxOpen) {
        detail::Show(RewerdPoint, false);
        Capsul = 0;
    }

    if (LvlReawerd == 0) LvlReawerd = store.ReadFloat(level);
    // Saved every frame: this is also how the deliverers' advances reach the store.
    store.WriteFloat(level, LvlReawerd);

    detail::SetText(MaxTrofeiTxt, host::FormatGeneral(MaxTrofeiReaward));
    detail::Show(RewerdGo, trophies >= MaxTrofeiReaward && LvlReawerd <= kRoadLevels);

    // Past the end no level applies; the last level's values stay, which after a restart with the
    // road complete means level 165's, as the player last saw them.
    const RoadStep* step = RoadLevel(LvlReawerd);
    const RoadStep* shown = step ? step : LvlReawerd > kRoadLevels ? RoadLevel(kRoadLevels) : nullptr;
    if (shown) {
        const float level = step ? LvlReawerd : static_cast<float>(kRoadLevels);
        if (shown != m_iconOf) {
            m_icon = Sprites().Get(RoadIcon(shown->reward));
            m_iconOf = shown;
        }
        detail::SetSprite(Icon, m_icon);
        MaxTrofeiReaward = shown->threshold;
        if (const RoadStep* before = RoadLevel(level - 1)) GrozTrofeiReaward = before->threshold;
    }

    if (step && trophies >= MaxTrofeiReaward && Activ == 1) HandOut(step->reward);

    if (LvlReawerd > kRoadLevels) detail::Show(Recrut, false);

    if (Activ == 1) {
        if (SobytieMani == 1) Activ = 2;
        if (SobytieCase == 1 && OpBox && OpBox->OpBox >= 1 && OpBox->OpBox <= 3) {
            // Box kinds 1..3 count in the slots of the boxes, big boxes and mega boxes opened.
            ProfilStation::AddStatistic(Stas, static_cast<Stat>(OpBox->OpBox - 1), 1);
            Activ = 2;
        }
    }

    if (Slid) {
        Slid->maxValue = MaxTrofeiReaward - GrozTrofeiReaward;
        Slid->value = trophies - GrozTrofeiReaward;
    }
}

// Repeated every frame while Activ stays 1 (character, bonus) with the same values, so a repeat
// changes nothing; a box is started only once, guarded by SobytieCase until it ends.
void RewardTrofei::HandOut(const RoadReward& reward) {
    switch (reward.kind) {
    case RoadReward::Kind::Box:
    case RoadReward::Kind::BigBox:
    case RoadReward::Kind::MegaBox:
        if (SobytieCase == 0 && OpBox) {
            const BoxKind box = BoxOf(reward.kind);
            OpBox->OpBox = box.opBox;
            OpBox->Taps = box.taps;
            SobytieCase = 1;
        }
        break;
    case RoadReward::Kind::Points:
        if (PoitReward) PoitReward->Point = reward.amount;
        SobytiePoit = 1;
        break;
    case RoadReward::Kind::Coins:
        Mani = reward.amount;
        SobytieMani = 1;
        break;
    case RoadReward::Kind::Bonus:
        if (Bonus) {
            Bonus->Tips = 1;
            Bonus->RewarFloaty = reward.amount;
        }
        SobytieBonus = 1;
        break;
    case RoadReward::Kind::Character:
        if (NewFray) {
            NewFray->Rande = 1;
            NewFray->IdFray = reward.amount;
        }
        Sobytie = 1;
        break;
    }
}

// Only a level of the road can be collected, and only once its own threshold is reached: a press
// that set Activ without a hand-out to follow (at 166, or in the first frame, before the level's
// threshold is in MaxTrofeiReaward) would never be cleared, and the shell would stay hidden.
void RewardTrofei::ActivReward() {
    const RoadStep* step = RoadLevel(LvlReawerd);
    if (!TrofeiReturn || !step) return;
    const float trophies = TrofeiReturn->RealTrofei;
    if (trophies >= MaxTrofeiReaward && trophies >= step->threshold && Activ == 0) Activ = 1;
}

void RewardTrofei::Taken(float event, int passKind) {
    host::PrefStore& store = Store();
    if (event == 1) {
        LvlReawerd += 1;
        store.WriteFloat("LvlReawerd", LvlReawerd);
    } else if (event == 2 && pass::PendingKind(store.ReadInt(pass::kPendingKey)) == passKind) {
        store.WriteInt(pass::kPendingKey, 0);
    }
}

void RewardTrofei::PickTaken() {
    host::PrefStore& store = Store();
    if (Capsul == 0) {
        Taken(1, pass::kPowerPoints);
    } else if (Capsul == 1 && store.Contains(kCapsulePickKey)) {
        store.Erase(kCapsulePickKey);
    } else {
        Taken(2, pass::kPowerPoints);
    }
}

}  // namespace game
