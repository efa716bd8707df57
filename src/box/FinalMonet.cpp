/*
 * Shows the opener's current Gold each frame and, through its two handlers, plays a sound and
 * advances the counter that the later cards poll.
 */
#include "box/FinalMonet.h"

#include "box/FinOpetS.h"
#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "host/NumberFormat.h"

namespace game {

HOST_DEFINE_FIELDS(FinalMonet, MonTxt, Oper, Fins, Audio, Clips)
HOST_DEFINE_HANDLERS(FinalMonet, Stats, pisk)

void FinalMonet::Update() {
    if (Oper) m_coins.Show(MonTxt, Oper->Gold, host::FormatGeneral);
}

void FinalMonet::Stats() {
    if (Fins) Fins->Start += 1;
}

void FinalMonet::pisk() { detail::PlayOnce(Audio, Clips); }

}  // namespace game
