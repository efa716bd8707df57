#include "trophy/BonusReward.h"

#include "host/AudioSource.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/Text.h"
#include "trophy/RewardTrofei.h"

namespace game {

HOST_DEFINE_FIELDS(BonusReward, Reward, Tips, RewarFloaty, Icon, But, RewardTxt, Clips, Audio)
HOST_DEFINE_HANDLERS(BonusReward, Botreward, pusk)

void BonusReward::Update() {}

void BonusReward::Botreward() {}

void BonusReward::pusk() {}

}  // namespace game
