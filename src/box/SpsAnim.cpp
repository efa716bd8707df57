/*
 * Two handlers that each raise a flag and never lower it.
 */
#include "box/SpsAnim.h"

namespace game {

HOST_DEFINE_FIELDS(SpsAnim, Spas, Audios)
HOST_DEFINE_HANDLERS(SpsAnim, SpasAnims, SafeSong)

void SpsAnim::SpasAnims() { Spas = 1; }
void SpsAnim::SafeSong() { Audios = 1; }

}  // namespace game
