#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/Behaviour.h"
#include "host/PrefStore.h"

namespace host {
class Text;
}

namespace game {

class Game;
class ProfilStation;
enum class Stat : size_t;

// The collection's timed income: every frame it sums the rates the character cards saved
// ("<R>Jet", "<R>Man", "<R>Gem") and shows the totals; three routines credit a sixtieth of each
// total per second to the saved currency and to the profile's earned statistics.
//
// It sits on the never-hidden "Система" node: a routine pauses while its owner is hidden, and the
// income must keep flowing on every screen. Each credit reads the total of that moment, so a new
// rate counts from the next credit without restarting anything; the routines are started once per
// run and never stopped.
class TimeResurcesFray final : public host::Behaviour {
public:
    HOST_REFLECTED(TimeResurcesFray)

    float Jeton = 0;
    float Mani = 0;
    float Gem = 0;
    std::vector<float> Activ = std::vector<float>(4, 0.0f);  // started: [0] tokens, [1] coins, [2] gems
    float StopCorutine = 0;  // set by others when a rate changes; nothing needs to act on it
    host::Text* JetonTex = nullptr;
    host::Text* ManiTex = nullptr;
    host::Text* GemTex = nullptr;
    Game* Gam = nullptr;
    ProfilStation* Station = nullptr;
    // The host owns running routines; what is kept of each is its place in the start order (1, 2,
    // 3; 0 while not started), which nothing uses to stop it.
    std::vector<int> Resurces = std::vector<int>(3, 0);

    void Update() override;

private:
    host::Routine TokenIncome();
    host::Routine CoinIncome();
    host::Routine GemIncome();
    void Launch(size_t slot, host::Routine routine);
    void Credit(std::string_view currency, Stat statistic, float perMinute);

    void Sum();

    int m_started = 0;
    // The rate keys, resolved once, and what the totals were last summed from.
    std::vector<host::PrefStore::Handle> m_tokenKeys, m_coinKeys, m_gemKeys;
    const host::PrefStore* m_keysOf = nullptr;
    uint64_t m_summedAt = 0;
    uint32_t m_summedBits[3] = {};
    bool m_summed = false;
};

}  // namespace game
