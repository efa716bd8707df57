/*
 * Lists the counter's one field for the host, without handlers.
 */
#include "box/FinOpetS.h"

namespace game {

HOST_DEFINE_FIELDS(FinOpetS, Start)
HOST_DEFINE_NO_HANDLERS(FinOpetS)

}  // namespace game
