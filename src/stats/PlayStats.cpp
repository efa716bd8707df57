/*
 * Counts play in the preference store: Update gathers frame time and adds it in whole seconds, and
 * the stats functions read or raise one saved total per key. Reads are filtered so that a negative
 * saved value gives 0, and the adding functions start from that filtered reading.
 */
#include "stats/PlayStats.h"

#include <algorithm>
#include <cmath>

#include "host/Key.h"
#include "host/PrefStore.h"

namespace game {

namespace {

constexpr std::string_view kPlayed = "StatPlayed";
constexpr std::string_view kTaps = "StatTaps";

float Positive(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }

host::Key EarnedKey(Currency currency, Earned from) {
    return host::Key(currency == Currency::Coins ? "StatCoins" : "StatGems", stats::EarnedName(from));
}

}  // namespace

void PlayStats::Update() {
    const float dt = DeltaTime();
    // Written as a negated test so that NaN is refused along with 0 and negative times.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    // A frame time beyond a minute is a stall or a suspended process, not play.
    m_unsaved += std::min(dt, 60.0f);
    if (m_unsaved < 1) return;
    // With 1.25 seconds gathered, 1 goes to the store and 0.25 stays for later frames.
    const double whole = std::floor(m_unsaved);
    m_unsaved -= whole;
    host::PrefStore& store = Store();
    store.WriteFloat(kPlayed, stats::PlayedSeconds(store) + static_cast<float>(whole));
}

namespace stats {

float PlayedSeconds(const host::PrefStore& store) { return Positive(store.ReadFloat(kPlayed)); }

int Taps(const host::PrefStore& store) { return std::max(0, store.ReadInt(kTaps)); }

void AddTap(host::PrefStore& store) { store.WriteInt(kTaps, Taps(store) + 1); }

void AddEarned(host::PrefStore& store, Currency currency, Earned from, float amount) {
    if (!(amount > 0) || !std::isfinite(amount)) return;
    const host::Key key = EarnedKey(currency, from);
    store.WriteFloat(key, EarnedFrom(store, currency, from) + amount);
}

float EarnedFrom(const host::PrefStore& store, Currency currency, Earned from) {
    return Positive(store.ReadFloat(EarnedKey(currency, from)));
}

std::string_view EarnedName(Earned from) {
    // Indexed by the value of Earned, so both orders must match. The names are part of the saved
    // keys: renaming one would leave its old total behind.
    static constexpr std::string_view kNames[kEarnedSources] = {"Boxes", "Capsules", "Rewards",
                                                                "Ads",   "Income",   "Store"};
    const int i = static_cast<int>(from);
    return i >= 0 && i < kEarnedSources ? kNames[i] : kNames[0];
}

}  // namespace stats

}  // namespace game
