#include "characters/TimeResurcesFray.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Game.h"
#include "core/Roster.h"
#include "core/Widgets.h"
#include "host/Bits.h"
#include "host/Log.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/Text.h"
#include "profile/ProfilStation.h"
#include "stats/PlayStats.h"

namespace game {

using widgets::SetText;

HOST_DEFINE_FIELDS(TimeResurcesFray, Jeton, Mani, Gem, Activ, StopCorutine, JetonTex, ManiTex, GemTex, Gam, Station,
                   Resurces)
HOST_DEFINE_NO_HANDLERS(TimeResurcesFray)

namespace {

// Only the first starting character and tiers 4 to 7 ever earn gems, so only their keys are summed.
const std::vector<const std::string*>& GemEarners() {
    static const std::vector<const std::string*> keys = [] {
        std::vector<const std::string*> out;
        for (size_t i = 0; i < kRosterSize; ++i) {
            const RosterEntry& entry = Roster()[i];
            if ((entry.tier == 1 && entry.number == 1) || entry.tier >= 4) out.push_back(&RosterKeys()[i]);
        }
        return out;
    }();
    return keys;
}

constexpr size_t kTokenSlot = 0, kCoinSlot = 1, kGemSlot = 2;

}  // namespace

void TimeResurcesFray::Update() {
    // The totals follow the store alone: summed again only once it has changed (or someone else
    // set them).
    const host::PrefStore& store = Store();
    const uint32_t bits[3] = {host::FloatBits(Jeton), host::FloatBits(Mani), host::FloatBits(Gem)};
    if (!m_summed || m_keysOf != &store || store.Version() != m_summedAt || !std::equal(bits, bits + 3, m_summedBits))
        Sum();

    // Tokens flow from the first frame, whatever the total; coins and gems once a total reaches
    // 0.1, and then for the rest of the run even if it falls again.
    if (Activ[kTokenSlot] == 0) Launch(kTokenSlot, TokenIncome());
    if (static_cast<double>(Mani) >= 0.1 && Activ[kCoinSlot] == 0) Launch(kCoinSlot, CoinIncome());
    if (static_cast<double>(Gem) >= 0.1 && Activ[kGemSlot] == 0) Launch(kGemSlot, GemIncome());
}

void TimeResurcesFray::Sum() {
    host::PrefStore& store = Store();
    if (m_keysOf != &store) {
        m_tokenKeys.clear();
        m_coinKeys.clear();
        m_gemKeys.clear();
        for (const std::string& key : RosterKeys()) {
            m_tokenKeys.push_back(store.Resolve(host::Key(key, "Jet")));
            m_coinKeys.push_back(store.Resolve(host::Key(key, "Man")));
        }
        for (const std::string* key : GemEarners()) m_gemKeys.push_back(store.Resolve(host::Key(*key, "Gem")));
        m_keysOf = &store;
    }
    // Single-precision sums in the canonical order, from the first term on.
    float tokens = 0, coins = 0, gems = 0;
    for (host::PrefStore::Handle key : m_tokenKeys) tokens += store.ReadFloat(key);
    for (host::PrefStore::Handle key : m_coinKeys) coins += store.ReadFloat(key);
    for (host::PrefStore::Handle key : m_gemKeys) gems += store.ReadFloat(key);
    Jeton = tokens;
    Mani = coins;
    Gem = gems;

    SetText(JetonTex, host::FormatRate(Jeton));
    SetText(ManiTex, host::FormatRate(Mani));
    SetText(GemTex, host::FormatRate(Gem));

    m_summedAt = store.Version();
    m_summedBits[0] = host::FloatBits(Jeton);
    m_summedBits[1] = host::FloatBits(Mani);
    m_summedBits[2] = host::FloatBits(Gem);
    m_summed = true;
}

void TimeResurcesFray::Launch(size_t slot, host::Routine routine) {
    StartRoutine(std::move(routine));
    if (Resurces.size() <= slot) Resurces.resize(slot + 1, 0);
    Resurces[slot] = ++m_started;
    Activ[slot] = 1;
}

// The cards only ever save table rates, but a damaged save can hold any rate, and one that is not
// a number, infinite or negative would spoil the wallet and the statistics for good. Such a total
// credits nothing until the rates are good again.
void TimeResurcesFray::Credit(std::string_view currency, Stat statistic, float perMinute) {
    const float amount = perMinute / 60;
    if (!std::isfinite(amount) || amount < 0) return;
    host::PrefStore& store = Store();
    const float credited = store.ReadFloat(currency) + amount;
    if (!std::isfinite(credited)) return;
    store.WriteFloat(currency, credited);
    ProfilStation::AddStatistic(Station, statistic, amount);
    if (statistic == Stat::CoinsEarned) stats::AddEarned(store, Currency::Coins, Earned::Income, amount);
    if (statistic == Stat::GemsEarned) stats::AddEarned(store, Currency::Gems, Earned::Income, amount);
}

host::Routine TimeResurcesFray::TokenIncome() {
    for (;;) {
        co_await host::Wait(1.0f);
        Logger().Write("h");
        Credit("RealJeton", Stat::TokensEarned, Jeton);
    }
}

host::Routine TimeResurcesFray::CoinIncome() {
    for (;;) {
        co_await host::Wait(1.0f);
        Logger().Write("m");
        Credit("RealMani", Stat::CoinsEarned, Mani);
    }
}

host::Routine TimeResurcesFray::GemIncome() {
    for (;;) {
        co_await host::Wait(1.0f);
        Logger().Write("g");
        Credit("RealGems", Stat::GemsEarned, Gem);
    }
}

}  // namespace game
