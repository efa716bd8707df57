#include "rewards/PowerPoinReward.h"

#include "box/Helpers.h"
#include "core/Roster.h"
#include "host/Image.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/Slider.h"
#include "host/SpriteBank.h"
#include "host/Text.h"
#include "rewards/PointFray.h"
#include "rewards/PointRewrdFloat.h"
#include "trophy/RewardTrofei.h"

namespace game {

HOST_DEFINE_FIELDS(PowerPoinReward, Point, PointFloat, RewerdTrof, Rande, IdFray, Icon, Bg, SlidBg, OpPoint, Name, Slid,
                   Spase, PoitFray)
HOST_DEFINE_HANDLERS(PowerPoinReward, ActivPower)

namespace {

// The list's grid: two cards a row, rows as far apart as the list's content height steps.
constexpr float kCellW = 290;
constexpr float kCellH = 262.35f;
constexpr float kInsetX = 6;
constexpr float kInsetY = 8;

bool Eligible(host::PrefStore& store, int tier, int number) {
    if (!IsCharacter(tier, number)) return false;
    return store.ReadInt(CharacterKey(tier, number, "Activate")) == 1 &&
           store.ReadFloat(CharacterKey(tier, number, "MAXopet")) < PointFray::kCap;
}

}  // namespace

void PowerPoinReward::Update() {
    host::PrefStore& store = Store();
    if (const TierInfo* tier = game::Tier(Rande)) detail::SetSprite(Bg, Sprites().Get(tier->frameSprite));
    if (IsCharacter(Rande, IdFray)) detail::SetSprite(Icon, Sprites().Get(CharacterKey(Rande, IdFray, "")));

    detail::Show(Spase, Eligible(store, Rande, IdFray));

    const float have = store.ReadFloat(CharacterKey(Rande, IdFray, "RealOpet"));
    const float need = store.ReadFloat(CharacterKey(Rande, IdFray, "MaxOpet"));
    if (Slid) {
        Slid->maxValue = need;
        Slid->value = have;
    }
    detail::SetText(OpPoint, host::FormatGeneral(have) + "/" + host::FormatGeneral(need));
    if (SlidBg) {
        SlidBg->sprite =
            Sprites().Get(have >= need ? "Очки полного меню шкалаV2" : "Очки полного меню шкала ОчкиСилыV2");
        SlidBg->color = {1, 1, 1, 1};
    }
    Place();
}

// An ineligible card makes room: each card takes the place after the eligible cards before it in
// the list. The cards run in list order, so those before this one have decided this frame.
void PowerPoinReward::Place() {
    if (!PointFloat || !node()) return;
    int before = 0;
    for (host::Node* card : PointFloat->Frays) {
        if (card == node()) break;
        const PowerPoinReward* other = card ? card->Get<PowerPoinReward>() : nullptr;
        if (other && other->Spase && other->Spase->activeSelf()) ++before;
    }
    const float column = static_cast<float>(before % 2);
    const float row = static_cast<float>(before / 2);
    const host::Vec2 size = node()->rect().size;
    node()->SetLocalPosition(
        {kInsetX + column * kCellW + size.x / 2, -(kInsetY + row * kCellH + size.y / 2), node()->localPosition().z});
}

void PowerPoinReward::ActivPower() {
    // Only an eligible character can take the pick: the panel could neither count nor close one
    // that is not.
    if (!Eligible(Store(), Rande, IdFray)) return;
    if (Point) {
        Point->Point = 0;
        Point->PointReward = 1;
        Point->Rande = static_cast<float>(Rande);
        Point->IdFray = static_cast<float>(IdFray);
    }
    detail::Show(PoitFray, true);
    detail::Show(Spase, true);
    if (PointFloat)
        for (host::Node* card : PointFloat->Frays) detail::Show(card, true);
}

}  // namespace game
