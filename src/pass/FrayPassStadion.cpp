#include "pass/FrayPassStadion.h"

#include "host/Node.h"

namespace game {

HOST_DEFINE_FIELDS(FrayPassStadion, PanelNextLvlObj, PanelBuyFpObj, WarbingObj, PanelBlocInt, ScrollBollDefault)
HOST_DEFINE_NO_HANDLERS(FrayPassStadion)

}  // namespace game
