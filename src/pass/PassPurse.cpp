/*
 * Writes both stored balances into their labels, rounded down so that a balance of 9.7 reads 9; a
 * label left null is skipped.
 */
#include "pass/PassPurse.h"

#include <cmath>

#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/Text.h"

namespace game {

HOST_DEFINE_FIELDS(PassPurse, GemsTxt, JetonTxt)
HOST_DEFINE_NO_HANDLERS(PassPurse)

void PassPurse::Update() {
    const host::PrefStore& store = Store();
    if (GemsTxt) GemsTxt->text = host::FormatGeneral(std::floor(store.ReadFloat("RealGems")));
    if (JetonTxt) JetonTxt->text = host::FormatGeneral(std::floor(store.ReadFloat("RealJeton")));
}

}  // namespace game
