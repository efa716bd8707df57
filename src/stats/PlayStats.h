#pragma once

#include <string_view>

#include "host/Behaviour.h"

namespace host {
class PrefStore;
}

namespace game {

// Where coins and gems came from, for the profile's statistics.
enum class Earned { Boxes, Capsules, Rewards, Ads, Income, Store };
inline constexpr int kEarnedSources = 6;
enum class Currency { Coins, Gems };

// Time played: sits on the never-hidden system node and adds the frame time to "StatPlayed"
// (float seconds), written once per whole second so an idle game does not keep the store busy;
// at most a second is lost with the process.
class PlayStats final : public host::Behaviour {
public:
    HOST_TYPE(PlayStats)
    HOST_NO_FIELDS()

    void Update() override;

private:
    double m_unsaved = 0;
};

// Read-only statistics beside the eight totals of ProfilStation, kept in their own keys:
// "StatPlayed", "StatTaps", "StatCoins<source>", "StatGems<source>".
namespace stats {

float PlayedSeconds(const host::PrefStore& store);
int Taps(const host::PrefStore& store);
void AddTap(host::PrefStore& store);
void AddEarned(host::PrefStore& store, Currency currency, Earned from, float amount);
float EarnedFrom(const host::PrefStore& store, Currency currency, Earned from);
std::string_view EarnedName(Earned from);

}  // namespace stats

}  // namespace game
