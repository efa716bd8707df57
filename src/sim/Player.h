#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {
class Button;
class Runtime;
}  // namespace host

namespace platform::headless {
class Driver;
}

namespace game {
class AdRewards;
class Navigation;
class OpenBox;
class PowerPoinReward;
class Store;
}  // namespace game

// The player model of `fray sim`: what it wants (a profile) and how it gets it (presses, one at a
// time, through the runtime's hit test, as a finger would).
namespace sim {

// Coin and gem sinks, tried in the profile's order; the first that can be paid is bought.
enum class CoinSink { Upgrades, Trophies, Gems };
enum class GemSink { GoldPass, PassLevels, MegaBoxes };
// Whom a power point pick goes to.
enum class PickRule { LowestLevel, NearestUpgrade, HighestTier };

struct Profile {
    std::string name = "steady";
    float tapsPerSecond = 5;   // on the main screen's frayer
    float sessionMinutes = 0;  // a day's play, ending in a relaunch; 0 plays without a break
    bool buyBoxes = true;      // boxes from the store with tokens (and big boxes with star tokens)
    float passShare = 0.25f;   // of the tokens spent, the share put into pass coins while the pass is open
    std::vector<CoinSink> coins{CoinSink::Upgrades, CoinSink::Trophies};
    float coinReserve = 0;  // coins kept back from trophies and gem packs (upgrades may use them)
    std::vector<GemSink> gems{GemSink::GoldPass, GemSink::MegaBoxes};
    PickRule pick = PickRule::LowestLevel;
    bool collectRoad = true;
    bool collectPass = true;
    bool watchAds = false;  // the store's three rewarded advertisements whenever they are free
    float skipAds = 0;      // the share of advertisements (rewarded or between boxes) skipped before their end
};

// A whole text read as a finite number; nothing for an empty, partial or infinite one.
std::optional<double> Number(std::string_view text);

// The built-in profiles by name; false for an unknown one.
bool BuiltInProfile(std::string_view name, Profile& profile);
// A profile file: one JSON object, e.g. {"tapsPerSecond": 4, "coins": "upgrades,trophies"}; its
// settings start from `steady`'s. False with `error` set for an unknown key or a bad value.
bool ParseProfile(std::string_view json, Profile& profile, std::string& error);
// The settings a profile file may hold, for --help.
extern const char* const kProfileHelp;

// What the player sees when it decides, and what it decides.
struct View {
    float tokens = 0, coins = 0, gems = 0, starTokens = 0;
    float boxPrice = 150, bigBoxPrice = 4, megaBoxPrice = 80;
    bool roadReady = false;      // the road's reward button shows
    bool adFree[3] = {};         // a rewarded slot can be asked for
    bool passOpen = false;       // the pass button takes taps (player level 5)
    int passLevel = 0;           // 0..70
    bool passGold = false;       // the paid pass of this season is owned
    int passCell = -1;           // the lowest cell with a reward to collect, else -1
    bool passDone = false;       // at level 70 with nothing left to collect: the season can end
    float passCoinsToLevel = 0;  // pass coins still needed for the next level
    float tokensOnBoxes = 0, tokensOnPass = 0;
    int upgradeTier = 0, upgradeNumber = 0;  // the cheapest upgrade that can be paid now, if any
    float upgradePrice = 0;
    int trophyTier = 0, trophyNumber = 0;  // the owned frayer with the cheapest trophy, if any
    float trophyPrice = 0;
    unsigned blocked = 0;  // bit k: the act of ActKind k failed a moment ago and waits
};

enum class ActKind {
    None,
    Road,
    Ad,
    PassCell,
    PassNextSeason,
    Upgrade,
    Trophies,
    GemPack,
    GoldPass,
    PassLevel,
    MegaBox,
    PassCoins,
    Box,
    BigBox
};
struct Act {
    ActKind kind = ActKind::None;
    int a = 0, b = 0;  // the ad slot, pass cell (2 x cell + 1 when paid), frayer (tier, number), gem pack
    int n = 1;         // how many: trophies, pass coins
    bool operator==(const Act&) const = default;
};

// The next act by the profile's rules, in this order: the road's reward, a free advertisement, a
// pass reward, then coins, gems and tokens by their rules.
Act Decide(const Profile& profile, const View& view);

// A frayer on the power point pick list, as its card shows it.
struct PickCandidate {
    int tier = 0, number = 0;
    float level = 1, points = 0;
};
// The index of the card the rule picks (the first of equals); -1 for an empty list.
int ChoosePick(PickRule rule, const std::vector<PickCandidate>& candidates);

// Spending by sink, in the currency each takes.
struct Spent {
    float tokensBoxes = 0, tokensPass = 0, coinsUpgrades = 0, coinsTrophies = 0, coinsGems = 0, gemsPass = 0,
          gemsLevels = 0, gemsMegaBoxes = 0, starBigBoxes = 0;
};

// Plays one game: call Frame before each frame the game runs.
class Player {
public:
    Player(platform::headless::Driver& driver, const Profile& profile, uint64_t seed);
    ~Player();

    // Acts (at most one press every quarter second) and taps the frayer while the main screen
    // takes taps. `t` is the game time in seconds.
    void Frame(double t, double dt);
    // A new launch: every button found before is gone.
    void Relaunched();

    const Spent& spent() const { return m_spent; }
    int adsWatched() const { return m_adsWatched; }
    int adsSkipped() const { return m_adsSkipped; }

private:
    struct Step {
        std::string selector;
        int times = 1;
        bool optional = false;  // a step that may not be there (a panel that shows only sometimes)
    };

    void Find();
    host::Button* ButtonFor(const std::string& selector);
    // One press as a finger's; true when it reached an interactable, enabled button.
    bool Press(const std::string& selector, bool scroll);
    bool PressOverlay();
    bool Pick();
    View Look();
    void Plan(const Act& act);
    void Charge(float tokens, float coins, float gems, float star);

    platform::headless::Driver& m_driver;
    Profile m_profile;
    std::mt19937_64 m_random;  // the player's own choices; the game's random numbers stay the game's
    host::Runtime* m_runtime = nullptr;
    game::OpenBox* m_box = nullptr;
    game::Navigation* m_nav = nullptr;
    game::Store* m_boxTile = nullptr;
    game::AdRewards* m_ads = nullptr;
    std::vector<game::PowerPoinReward*> m_cards;
    host::Button* m_tap = nullptr;
    std::unordered_map<std::string, host::Button*> m_buttons;
    std::vector<Step> m_plan;
    size_t m_next = 0;
    ActKind m_acting = ActKind::None;
    Act m_planned, m_done;  // the act planned last, and the last one whose every press was made
    double m_nextThink = 0, m_tapCredit = 0;
    Spent m_spent;
    std::array<double, 16> m_blocked{};  // by ActKind: not tried again before this time
    int m_scrolls = 0;
    bool m_touching = false;  // a finger rests on a list it scrolled
    bool m_skipping = false;  // the result the advertisements shown from now on get
    int m_adsWatched = 0, m_adsSkipped = 0;
};

}  // namespace sim
