#include "rewards/PointRewrdFloat.h"

#include <array>

#include "box/Helpers.h"
#include "core/Roster.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "rewards/PointFray.h"
#include "trophy/RewardTrofei.h"

namespace game {

HOST_DEFINE_FIELDS(PointRewrdFloat, PointTxt, Point, ScocFray, ContectFray, Frays, Rewerd, Empty)
HOST_DEFINE_HANDLERS(PointRewrdFloat, NoPick)

namespace {

// Row k holds for more than 2k eligible characters (row 0 for any at all). The last two rows do
// not follow the step of the others; the list was laid out with these values.
constexpr std::array<float, 21> kHeights{270,      532.35f,  794.7f,   1057.05f, 1319.4f,  1581.75f, 1844.1f,
                                         2106.45f, 2368.8f,  2631.15f, 2893.5f,  3155.85f, 3418.2f,  3680.55f,
                                         3942.9f,  4205.25f, 4467.6f,  4729.95f, 4992.3f,  5244.65f, 5507};

}  // namespace

float PointRewrdFloat::ContentHeight(float eligible) {
    float height = 0;
    if (eligible > 0) height = kHeights[0];
    for (size_t row = 1; row < kHeights.size(); ++row)
        if (eligible > static_cast<float>(2 * row)) height = kHeights[row];
    return height;
}

void PointRewrdFloat::Update() {
    detail::SetText(PointTxt, host::FormatGeneral(Point));
    float eligible = 0;
    for (int tier = 1; tier <= 7; ++tier) eligible += Store().ReadFloat(host::Key("Rare", tier));
    ScocFray = eligible;
    if (ScocFray > 0 && ContectFray) ContectFray->SetSize({587, ContentHeight(ScocFray)});
    detail::Show(Empty, !AnyoneEligible());
}

// Read from the characters themselves, not from the tier counts: a list with no card to press
// must never be mistaken for one with a card.
bool PointRewrdFloat::AnyoneEligible() {
    host::PrefStore& store = Store();
    for (const RosterEntry& entry : Roster())
        if (store.ReadInt(CharacterKey(entry.tier, entry.number, "Activate")) == 1 &&
            store.ReadFloat(CharacterKey(entry.tier, entry.number, "MAXopet")) < PointFray::kCap)
            return true;
    return false;
}

void PointRewrdFloat::NoPick() {
    if (!Rewerd || Rewerd->SobytiePoit != 1 || AnyoneEligible()) return;
    Rewerd->PickTaken();  // no one can take the points: they are dropped, once
    Rewerd->SobytiePoit = 0;
    Rewerd->Activ = 0;
    Point = 0;
}

}  // namespace game
