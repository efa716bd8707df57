#include "rewards/PowerPoinReward.h"

#include "host/Image.h"
#include "host/Slider.h"
#include "host/Text.h"
#include "rewards/PointFray.h"
#include "rewards/PointRewrdFloat.h"
#include "trophy/RewardTrofei.h"

namespace game {

HOST_DEFINE_FIELDS(PowerPoinReward, Point, PointFloat, RewerdTrof, Rande, IdFray, Icon, Bg, SlidBg, OpPoint, Name, Slid,
                   Spase, PoitFray)
HOST_DEFINE_HANDLERS(PowerPoinReward, ActivPower)

void PowerPoinReward::Update() {}

void PowerPoinReward::ActivPower() {}

}  // namespace game
