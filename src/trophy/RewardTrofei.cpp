#include "trophy/RewardTrofei.h"

#include "box/OpenBox.h"
#include "core/Game.h"
#include "host/Image.h"
#include "host/Slider.h"
#include "host/Text.h"
#include "profile/ProfilStation.h"
#include "rewards/NevFray.h"
#include "rewards/PointFray.h"
#include "rewards/PointRewrdFloat.h"
#include "trophy/BonusReward.h"

namespace game {

HOST_DEFINE_FIELDS(RewardTrofei, TrofeiReturn, NewFray, OpBox, Bonus, PoitReward, Poinf, Stas, Sobytie, SobytieMani,
                   SobytieCase, SobytieBonus, SobytiePoit, MaxTrofeiReaward, GrozTrofeiReaward, Mani, LvlReawerd, Activ,
                   Capsul, Icon, ObjectFrayNew, ObjectMani, RewerdGo, RewerdBonus, RewerdPoint, Recrut, MaxTrofeiTxt,
                   Slid)
HOST_DEFINE_HANDLERS(RewardTrofei, ActivReward)

void RewardTrofei::Update() {}

void RewardTrofei::ActivReward() {}

}  // namespace game
