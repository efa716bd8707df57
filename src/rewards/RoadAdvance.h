#pragma once

namespace game {

class RewardTrofei;

// Moves the trophy road to its next reward (its level + 1). The senders of road rewards call this
// once their reward has been taken.
void AdvanceRoad(RewardTrofei* road);

}  // namespace game
