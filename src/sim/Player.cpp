/*
 * Plays the game through the headless driver, pressing buttons as a person would and adding up
 * what each kind of purchase cost. A Profile holds the wishes. Frame clears overlays first, then
 * continues the current plan, then returns to the main screen; there Look gathers a View, Decide
 * picks an Act from it and Plan turns that into button presses. While no plan is pending it taps
 * the frayer. Pointers and buttons are cached for one Runtime and found again when it changes.
 * Blocked kinds and the last finished act stop it from repeating what had no effect.
 */
#include "sim/Player.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <span>
#include <sstream>

#include "box/OpenBox.h"
#include "characters/CharacterTables.h"
#include "core/Roster.h"
#include "host/Button.h"
#include "host/Node.h"
#include "host/PrefStore.h"
#include "host/Runtime.h"
#include "pass/FrayPassStadion.h"
#include "pass/PassTables.h"
#include "platform/headless/Driver.h"
#include "platform/headless/DriverError.h"
#include "platform/headless/Readout.h"
#include "platform/headless/Resolver.h"
#include "rewards/PowerPoinReward.h"
#include "shell/Navigation.h"
#include "shop/AdRewards.h"
#include "shop/Store.h"

namespace sim {

namespace {

constexpr double kThinkEvery = 0.25;  // a press at most every quarter second, as a quick finger
// Limits one trophies plan, so that the balance and the cheapest frayer are looked at again after
// at most 20 presses.
constexpr int kMostTrophiesAtOnce = 20;
constexpr double kBlockedFor = 30;  // an act that could not be done is not tried again for so long
// Both rows share the pack index: pack 1 costs 500 coins and gives 55 gems. Decide judges by the
// price here, while Plan finds the tile by its gems, so both must agree with the shop tiles.
constexpr float kGemPackPrice[3] = {200, 500, 1000};
constexpr int kGemPackGems[3] = {20, 55, 125};
const std::string kPass = "/Canvas/Shell/FrayPass/";

struct Named {
    std::string_view name;
    int value;
};
// These words are what a profile may write; ParseProfile refuses others. The enum values are kept
// as int so that one Lookup serves all three tables.
constexpr Named kCoinSinks[] = {{"upgrades", static_cast<int>(CoinSink::Upgrades)},
                                {"trophies", static_cast<int>(CoinSink::Trophies)},
                                {"gems", static_cast<int>(CoinSink::Gems)}};
constexpr Named kGemSinks[] = {{"goldPass", static_cast<int>(GemSink::GoldPass)},
                               {"passLevels", static_cast<int>(GemSink::PassLevels)},
                               {"megaBoxes", static_cast<int>(GemSink::MegaBoxes)}};
constexpr Named kPickRules[] = {{"lowestLevel", static_cast<int>(PickRule::LowestLevel)},
                                {"nearestUpgrade", static_cast<int>(PickRule::NearestUpgrade)},
                                {"highestTier", static_cast<int>(PickRule::HighestTier)}};

std::optional<int> Lookup(std::span<const Named> names, std::string_view word) {
    for (const Named& n : names)
        if (n.name == word) return n.value;
    return std::nullopt;
}

// "a,b" (or "" for none) into the sinks it names, in that order.
template <class Sink>
bool Sinks(std::span<const Named> names, const std::string& text, std::vector<Sink>& sinks) {
    // An unknown or repeated word makes the whole list invalid, and the sinks read before it stay
    // in the vector. An empty text or "none" gives an empty list, which switches that spending
    // off.
    sinks.clear();
    std::stringstream parts(text);
    for (std::string word; std::getline(parts, word, ',');) {
        // For a word of blanks the search returns npos, so this erases the whole word. The next
        // line then adds 1 to npos, which wraps to 0, and erasing from 0 is harmless on the empty
        // word.
        word.erase(0, word.find_first_not_of(' '));
        word.erase(word.find_last_not_of(' ') + 1);
        if (word.empty() || word == "none") continue;
        auto v = Lookup(names, word);
        if (!v || std::find(sinks.begin(), sinks.end(), static_cast<Sink>(*v)) != sinks.end()) return false;
        sinks.push_back(static_cast<Sink>(*v));
    }
    return true;
}

}  // namespace

// Accepts the text only if strtod uses all of it and the value is finite: "1e3" gives 1000, while
// "5x", "inf" and an empty text give nothing.
std::optional<double> Number(std::string_view s) {
    if (s.empty()) return std::nullopt;
    // The copy supplies the terminating zero that strtod needs and a string_view need not have.
    const std::string text(s);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

const char* const kProfileHelp =
    "A profile file is one JSON object; what it leaves out is steady's:\n"
    "  \"tapsPerSecond\": 0..30      taps on the frayer while the main screen shows (steady 5)\n"
    "  \"sessionMinutes\": M         a day's play, each ending in a relaunch; 0 plays on (steady 0)\n"
    "  \"buyBoxes\": true|false      tokens buy boxes, star tokens big boxes (steady true)\n"
    "  \"passShare\": 0..1           the share of spent tokens put into pass coins (steady 0.25)\n"
    "  \"coins\": \"upgrades,trophies,gems\"   coin sinks in order: frayer upgrades, trophies for\n"
    "                              the frayer of the lowest rank, gem packs (steady upgrades,trophies)\n"
    "                              (a sink wanted but not yet paid for keeps its price from the\n"
    "                              later ones: the player saves up for it)\n"
    "  \"coinReserve\": C            coins kept back from trophies and gem packs (steady 0)\n"
    "  \"gems\": \"goldPass,passLevels,megaBoxes\"   gem sinks in order, saved for the same way\n"
    "                              (steady goldPass,megaBoxes)\n"
    "  \"pick\": \"lowestLevel|nearestUpgrade|highestTier\"   whom a power point pick goes to\n"
    "  \"collectRoad\", \"collectPass\": true|false   collect the road's and the pass's rewards\n"
    "  \"watchAds\": true|false      the store's rewarded advertisements whenever free (ads: true)\n"
    "  \"skipAds\": 0..1             the share of advertisements skipped before the end (ads: 0.2)\n"
    "Built in: steady (the above), casual (3 taps a second, 30 minutes a day, no pass coins, gems\n"
    "on mega boxes, picks nearest an upgrade), ads (steady watching every advertisement, a fifth\n"
    "of them skipped).\n";

// Resets p to the defaults before looking at the name, so each built-in profile sets only what
// differs from steady. An unknown name returns false and leaves p at those defaults.
bool BuiltInProfile(std::string_view name, Profile& p) {
    p = Profile{};
    if (name == "steady") return true;
    if (name == "casual") {
        p.name = "casual";
        p.tapsPerSecond = 3;
        p.sessionMinutes = 30;
        p.passShare = 0;
        p.gems = {GemSink::MegaBoxes};
        p.pick = PickRule::NearestUpgrade;
        return true;
    }
    if (name == "ads") {
        p.name = "ads";
        p.watchAds = true;
        p.skipAds = 0.2f;
        return true;
    }
    return false;
}

// Applies the settings to p in the order they are found, so a key left out keeps the value p came
// with and a repeated key takes its last value. The first bad key or value stops the reading with
// a message in error; settings applied before it remain in p.
bool ParseProfile(std::string_view json, Profile& p, std::string& error) {
    const std::string text(json);
    // Group 1 is the key, group 2 the value with its quotes if it has them, group 3 the text
    // between the quotes. Being static, the pattern is built once.
    static const std::regex kPair(R"re("(\w+)"\s*:\s*("([^"]*)"|[-+0-9.eE]+|true|false))re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPair); it != std::sregex_iterator(); ++it) {
        const std::string key = (*it)[1], raw = (*it)[2], word = (*it)[3];
        const bool quoted = raw.front() == '"';
        // A quoted number is not taken as a number, so "5" in quotes fails for a numeric setting.
        const std::optional<double> number = quoted ? std::nullopt : Number(raw);
        auto flag = [&](bool& field) {
            if (raw != "true" && raw != "false") return false;
            field = raw == "true";
            return true;
        };
        // Both bounds are allowed values, and the field is left alone when the check fails.
        auto amount = [&](float& field, double low, double high) {
            if (!number || *number < low || *number > high) return false;
            field = static_cast<float>(*number);
            return true;
        };
        bool ok = false;
        if (key == "tapsPerSecond")
            ok = amount(p.tapsPerSecond, 0, 30);
        else if (key == "sessionMinutes")
            ok = amount(p.sessionMinutes, 0, 1440);
        else if (key == "buyBoxes")
            ok = flag(p.buyBoxes);
        else if (key == "passShare")
            ok = amount(p.passShare, 0, 1);
        else if (key == "coins")
            ok = quoted && Sinks(kCoinSinks, word, p.coins);
        else if (key == "coinReserve")
            ok = amount(p.coinReserve, 0, 1e12);
        else if (key == "gems")
            ok = quoted && Sinks(kGemSinks, word, p.gems);
        else if (key == "pick") {
            auto rule = quoted ? Lookup(kPickRules, word) : std::nullopt;
            if (rule) p.pick = static_cast<PickRule>(*rule);
            ok = rule.has_value();
        } else if (key == "collectRoad")
            ok = flag(p.collectRoad);
        else if (key == "collectPass")
            ok = flag(p.collectPass);
        else if (key == "watchAds")
            ok = flag(p.watchAds);
        else if (key == "skipAds")
            ok = amount(p.skipAds, 0, 1);
        else {
            error = "unknown setting '" + key + "'";
            return false;
        }
        if (!ok) {
            error = "'" + key + "' cannot be " + raw;
            return false;
        }
    }
    return true;
}

// Depends on nothing but the profile and the view, and returns the first act that applies. The
// order of the tests is therefore the order of preference: road, advertisements, pass rewards,
// coin sinks, gem sinks, pass coins, boxes. If none applies the act is empty.
Act Decide(const Profile& p, const View& v) {
    // Frame sets bit k of blocked while act kind k is waiting after a failure; a kind with its bit
    // set is passed over.
    auto free = [&v](ActKind k) { return !(v.blocked >> static_cast<unsigned>(k) & 1u); };
    if (p.collectRoad && v.roadReady && free(ActKind::Road)) return {ActKind::Road};
    if (p.watchAds)
        for (int s = 0; s < 3; ++s)
            if (v.adFree[s] && free(ActKind::Ad)) return {ActKind::Ad, s};
    if (p.collectPass && v.passOpen) {
        if (v.passCell >= 0 && free(ActKind::PassCell)) return {ActKind::PassCell, v.passCell};
        if (v.passDone && free(ActKind::PassNextSeason)) return {ActKind::PassNextSeason};
    }
    // A sink listed earlier that is wanted but not yet paid for keeps its price: the later ones
    // get only what lies above it, so a player saves up for what comes first.
    float held = 0;
    for (CoinSink sink : p.coins) {
        // Upgrades may use the reserve, the other coin sinks may not. With 500 coins, 100 held and
        // a reserve of 50, trophies see 350 and upgrades would see 400.
        const float spare = v.coins - held - (sink == CoinSink::Upgrades ? 0 : p.coinReserve);
        if (sink == CoinSink::Upgrades && free(ActKind::Upgrade) && v.upgradeTier > 0) {
            if (spare >= v.upgradePrice) return {ActKind::Upgrade, v.upgradeTier, v.upgradeNumber};
            // With 400 coins and an upgrade costing 500, a later sink sees -100 and buys nothing.
            // A blocked upgrade holds nothing back, so the later sinks are not stalled by it.
            held += v.upgradePrice;
        }
        // The trophy button takes taps only while the coins are above the price.
        if (sink == CoinSink::Trophies && free(ActKind::Trophies) && v.trophyTier > 0 && v.trophyPrice > 0 &&
            spare > v.trophyPrice) {
            // Counts the presses made while the balance is still above the price. With 100 to
            // spare at a price of 20 it is 5 - 1 = 4, since the fifth would find exactly 20; with
            // 105 it is 6 - 1 = 5.
            const int most = static_cast<int>(std::ceil(spare / v.trophyPrice)) - 1;
            return {ActKind::Trophies, v.trophyTier, v.trophyNumber, std::clamp(most, 1, kMostTrophiesAtOnce)};
        }
        if (sink == CoinSink::Gems && free(ActKind::GemPack))
            for (int pack = 2; pack >= 0; --pack)
                if (spare >= kGemPackPrice[pack]) return {ActKind::GemPack, pack};
    }
    // The tally starts again because gems are a separate purse from the coins held above.
    held = 0;
    for (GemSink sink : p.gems) {
        const float spare = v.gems - held;
        if (sink == GemSink::GoldPass && free(ActKind::GoldPass) && v.passOpen && !v.passGold) {
            if (spare >= game::FrayPassStadion::kPassPrice) return {ActKind::GoldPass};
            // Until the gold pass can be paid for, later gem sinks see only what exceeds its
            // price. Once the pass is owned, or while the act is blocked, nothing is held for it.
            held += game::FrayPassStadion::kPassPrice;
        }
        if (sink == GemSink::PassLevels && free(ActKind::PassLevel) && v.passOpen &&
            v.passLevel < game::pass::kMaxLevel && spare >= game::FrayPassStadion::kSkipPrice)
            return {ActKind::PassLevel};
        if (sink == GemSink::MegaBoxes && free(ActKind::MegaBox) && spare >= v.megaBoxPrice) return {ActKind::MegaBox};
    }
    const float coin = game::FrayPassStadion::kCoinPrice;
    // The box price is added as if the next box were already bought, so the share can be reached
    // from a start of zero. With passShare 0.25, a box price of 100, 300 tokens on boxes and none
    // on the pass, 0 is below 100 and the pass is due; with 100 on the pass and 200 on boxes, 100
    // is not below 100 and a box comes next.
    const bool passWants = v.passOpen && p.passShare > 0 && v.passLevel < game::pass::kMaxLevel &&
                           v.tokensOnPass < p.passShare * (v.tokensOnPass + v.tokensOnBoxes + v.boxPrice);
    // Pass coins in batches: the rest of a level, or a box's worth, so the screen is not opened
    // for every few tokens.
    const float batch = coin * std::min(v.passCoinsToLevel, std::floor(v.boxPrice / coin));
    if (passWants && free(ActKind::PassCoins) && v.passCoinsToLevel > 0 && v.tokens >= batch) {
        // Suppose a coin costs 10, a box 100 and 25 coins are missing from the level: the batch is
        // 100 tokens, and 130 tokens then buy 13 coins. The count never goes past the end of the
        // level.
        const float coins = std::min(v.passCoinsToLevel, std::floor(v.tokens / coin));
        return {ActKind::PassCoins, 0, 0, static_cast<int>(coins)};
    }
    if (p.buyBoxes && free(ActKind::Box) && v.tokens >= v.boxPrice) return {ActKind::Box};
    if (p.buyBoxes && free(ActKind::BigBox) && v.starTokens >= v.bigBoxPrice) return {ActKind::BigBox};
    return {};
}

// Returns an index into candidates, or -1 for an empty list. The highest score wins and a tie
// keeps the earlier candidate; the first one is accepted whatever its score, so scores may be
// negative.
int ChoosePick(PickRule rule, const std::vector<PickCandidate>& candidates) {
    int best = -1;
    double bestScore = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const PickCandidate& c = candidates[i];
        double score = 0;
        switch (rule) {
        case PickRule::LowestLevel:
            // The level outweighs the points as long as points stay below 10000: level 2 with 50
            // points scores -20050 and beats level 3 with none at -30000. On equal levels the
            // fewer points win.
            score = -(c.level * 10000 + c.points);
            break;
        case PickRule::NearestUpgrade: {
            // The smallest shortfall first; one that can already upgrade, then one past the
            // bought levels, only when nobody is short.
            const auto step = game::LevelStepAt(c.level);
            // Shortfalls of 5 and 30 score -5 and -30, so the frayer missing 5 is chosen.
            const float short_ = step ? step->powerPoints - c.points : 0;
            score = !step ? -2e9 : short_ > 0 ? -short_ : -1e9;
            break;
        }
        case PickRule::HighestTier:
            // Tier 3 number 2 scores 298 and beats tier 2 number 1 at 199. Within a tier the lower
            // number wins; the order by tier holds while numbers stay below 100.
            score = c.tier * 100 - c.number;
            break;
        }
        if (best < 0 || score > bestScore) best = static_cast<int>(i), bestScore = score;
    }
    return best;
}

Player::Player(platform::headless::Driver& driver, const Profile& profile, uint64_t seed)
    : m_driver(driver), m_profile(profile), m_random(seed * 0x9e3779b97f4a7c15ull + 1) {}

Player::~Player() = default;

// Forgetting the runtime makes the next Frame call Find even if the new one happens to have the
// same address.
void Player::Relaunched() { m_runtime = nullptr; }

// Returns the first behaviour of type T, in the runtime's order, that the optional test accepts,
// or null if there is none.
template <class T>
T* FindOne(host::Runtime& runtime, bool (*accept)(T&) = nullptr) {
    for (host::Behaviour* b : runtime.Behaviours())
        if (auto* t = dynamic_cast<T*>(b); t && (!accept || accept(*t))) return t;
    return nullptr;
}

// Needs m_runtime set to the new launch. The behaviours and buttons remembered so far belong to
// the previous one, so they are dropped before anything is looked up, and the unfinished plan goes
// with them.
void Player::Find() {
    host::Runtime& runtime = *m_runtime;
    m_buttons.clear();
    m_plan.clear();
    m_next = 0;
    m_box = FindOne<game::OpenBox>(runtime);
    m_nav = FindOne<game::Navigation>(runtime);
    m_ads = FindOne<game::AdRewards>(runtime);
    // Look takes the price of a box from this tile, so Decide follows the tile's price without a
    // constant of its own.
    m_boxTile = FindOne<game::Store>(
        runtime, +[](game::Store& s) { return !s.AdBool && s.Tips == 1; });
    m_cards.clear();
    for (host::Behaviour* b : runtime.Behaviours())
        if (auto* card = dynamic_cast<game::PowerPoinReward*>(b)) m_cards.push_back(card);
    m_tap = ButtonFor("Game.Clickes");
}

// Found as `press` finds it, once a launch; a selector that names no single button is remembered
// as none.
host::Button* Player::ButtonFor(const std::string& selector) {
    // The entry goes in as null before the search. If the search throws, the null stays and later
    // calls return it without resolving the selector again.
    auto [it, added] = m_buttons.try_emplace(selector, nullptr);
    if (!added) return it->second;
    try {
        platform::headless::Resolver resolver(*m_runtime);
        auto named = resolver.ResolveFieldOrHandler(selector);
        if (auto* handler = std::get_if<platform::headless::HandlerRef>(&named)) {
            auto buttons = resolver.ButtonsCalling(*handler);
            if (buttons.size() == 1) it->second = buttons.front();
        } else {
            it->second = &platform::headless::inspect::ButtonOf(std::get<platform::headless::Target>(named));
        }
    } catch (const platform::headless::DriverError&) {
    }
    return it->second;
}

// True means that the button was tapped. False covers a selector without a button, a button out of
// reach and a look spent on scrolling; Frame tells the last case apart by the growth of m_scrolls.
bool Player::Press(const std::string& selector, bool scroll) {
    host::Button* button = ButtonFor(selector);
    if (!button) return false;
    using R = host::Runtime::TapResult;
    const R reach = m_runtime->Reach(*button).result;
    // Scrolled into view, it is pressed on a later look, once the list has moved. The finger
    // rests on the list meanwhile, which stops a glide the list may be making elsewhere.
    if (scroll && reach == R::Covered && button->node()->activeInHierarchy() && m_scrolls < 10) {
        // At most ten scrolls are spent on a button; after that a covered one counts as a plain
        // failure. Frame sets the count back to 0 when a step succeeds or is given up.
        ++m_scrolls;
        m_driver.Execute("touch begin");
        m_touching = true;
        m_driver.Execute("scroll " + button->node()->Path());
        return false;
    }
    if (reach != R::Pressed) return false;
    host::PrefStore& store = m_driver.Host().Store();
    // The saved balances are read on both sides of the tap, and the difference is its cost. This
    // works because a purchase such as Store's saves its keys within the press.
    const float tokens = store.ReadFloat("RealJeton"), coins = store.ReadFloat("RealMani"),
                gems = store.ReadFloat("RealGems"), star = store.ReadFloat("RealStarJeton");
    m_runtime->TapButton(*button);
    Charge(tokens - store.ReadFloat("RealJeton"), coins - store.ReadFloat("RealMani"),
           gems - store.ReadFloat("RealGems"), star - store.ReadFloat("RealStarJeton"));
    return true;
}

// Books a press under the act being carried out, m_acting, and only in the currency which that act
// pays with. Gains arrive as negative amounts and are cut to 0: a gem pack for 200 coins gives
// coins 200 and gems -20, and only the 200 is booked.
void Player::Charge(float tokens, float coins, float gems, float star) {
    tokens = std::max(tokens, 0.0f);
    coins = std::max(coins, 0.0f);
    gems = std::max(gems, 0.0f);
    star = std::max(star, 0.0f);
    Spent& s = m_spent;
    switch (m_acting) {
    case ActKind::Box:
        s.tokensBoxes += tokens;
        break;
    case ActKind::BigBox:
        s.starBigBoxes += star;
        break;
    case ActKind::PassCoins:
        s.tokensPass += tokens;
        break;
    case ActKind::Upgrade:
        s.coinsUpgrades += coins;
        break;
    case ActKind::Trophies:
        s.coinsTrophies += coins;
        break;
    case ActKind::GemPack:
        s.coinsGems += coins;
        break;
    case ActKind::GoldPass:
        s.gemsPass += gems;
        break;
    case ActKind::PassLevel:
        s.gemsLevels += gems;
        break;
    case ActKind::MegaBox:
        s.gemsMegaBoxes += gems;
        break;
    default:
        break;
    }
}

// What lies on top of everything takes the next tap: a box, a reward card, the pick list.
bool Player::PressOverlay() {
    if (m_box && m_box->OpBox != 0) {
        Press("OpenBox.BoxerTaps", false);
        return true;  // between taps the box plays; the player waits for it
    }
    // The first of these that can be tapped uses up this look; if more than one is up, the next
    // waits for a later look.
    for (const char* sel : {"NevFray.Activs", "Mani.RewardMonet", "BonusReward.Botreward", "PickContinue.Continue"})
        if (Press(sel, false)) return true;
    // A pick list with nobody left to take points offers only its way out.
    return Pick() || Press("PointRewrdFloat.NoPick", false);
}

// Offers ChoosePick the cards now on display and presses the chosen one. The result is false when
// no card is shown, and also when the press did not go in.
bool Player::Pick() {
    host::PrefStore& store = m_driver.Host().Store();
    std::vector<PickCandidate> shown;
    for (game::PowerPoinReward* card : m_cards) {
        // Cards stay in m_cards for the whole launch, so whether one is on display is judged by
        // its Spase node being active along with its parents.
        if (!card->Spase || !card->Spase->activeInHierarchy()) continue;
        shown.push_back({card->Rande, card->IdFray,
                         store.ReadFloat(game::CharacterKey(card->Rande, card->IdFray, "Lvl")),
                         store.ReadFloat(game::CharacterKey(card->Rande, card->IdFray, "RealOpet"))});
    }
    const int chosen = ChoosePick(m_profile.pick, shown);
    if (chosen < 0) return false;
    const PickCandidate& c = shown[static_cast<size_t>(chosen)];
    return Press(
        "PowerPoinReward[Rande=" + std::to_string(c.tier) + ",IdFray=" + std::to_string(c.number) + "].ActivPower",
        true);
}

// Collects what Decide needs, from the saved keys for balances and progress and from the live
// buttons for what can be pressed. It presses nothing itself and leaves the blocked bits for Frame
// to fill in.
View Player::Look() {
    host::PrefStore& store = m_driver.Host().Store();
    View v;
    v.tokens = store.ReadFloat("RealJeton");
    v.coins = store.ReadFloat("RealMani");
    v.gems = store.ReadFloat("RealGems");
    v.starTokens = store.ReadFloat("RealStarJeton");
    if (m_boxTile) v.boxPrice = m_boxTile->price;
    using R = host::Runtime::TapResult;
    // Asks whether a tap would land, without making one. A button that cannot be resolved counts
    // as out of reach.
    auto reachable = [&](const char* sel) {
        host::Button* b = ButtonFor(sel);
        return b && m_runtime->Reach(*b).result == R::Pressed;
    };
    v.roadReady = reachable("RewardTrofei.ActivReward");
    if (m_ads && m_ads->AdZabloc.size() >= 3 && m_ads->idAds.size() >= 3)
        for (size_t s = 0; s < 3; ++s) v.adFree[s] = m_ads->AdZabloc[s] == 0 && m_ads->idAds[s] == 0;
    v.passOpen = reachable("Game.PassBut");
    // The clamped season and level keep the keys built below within the pass tables whatever
    // numbers were saved.
    const int season = std::clamp(store.ReadInt("LvlFrayPass"), 0, game::pass::kSeasons - 1);
    v.passLevel = std::clamp(store.ReadInt("LvlRewardPass"), 0, game::pass::kMaxLevel);
    v.passGold = store.ReadInt(host::Key("FrayPass", season, "Gold")) == 1;
    v.passCoinsToLevel = std::max(0, store.ReadInt("PassCoinMax") - store.ReadInt("PassCoin"));
    // Finds the lowest cell with a reward waiting, the free one before the paid one. One number
    // holds both parts: cell 3 is 6 for its free reward and 7 for its paid one, and Plan takes it
    // apart by dividing by 2.
    for (int c = 0; c <= v.passLevel && v.passCell < 0; ++c) {
        if (store.ReadInt(host::Key("Point", c, "FP", season, "Free")) == 1) v.passCell = c * 2;
        // The paid reward of the last cell ends the season; it is collected as the season's end.
        else if (c < game::pass::kMaxLevel && store.ReadInt(host::Key("Point", c, "FP", season, "Pass")) == 1)
            v.passCell = c * 2 + 1;
    }
    // The season may end only once no reward is left to collect, and not in the last season, which
    // has no next one.
    v.passDone = v.passLevel == game::pass::kMaxLevel && season < game::pass::kSeasons - 1 && v.passCell < 0;
    v.tokensOnBoxes = m_spent.tokensBoxes;
    v.tokensOnPass = m_spent.tokensPass;

    float cheapestUpgrade = 0, cheapestTrophy = 0;
    // One pass over the roster finds both the cheapest upgrade and the cheapest trophy among the
    // activated frayers. A tier of 0 means none found yet, so the first match is taken at any
    // price; on equal prices the earlier entry stays.
    for (const game::RosterEntry& e : game::Roster()) {
        if (store.ReadInt(game::CharacterKey(e.tier, e.number, "Activate")) != 1) continue;
        const float level = store.ReadFloat(game::CharacterKey(e.tier, e.number, "Lvl"));
        const auto step = game::LevelStepAt(level);
        // Only a frayer that already has the power points for its next step is a candidate, so
        // coins are not saved for an upgrade that still lacks points.
        if (step && store.ReadFloat(game::CharacterKey(e.tier, e.number, "RealOpet")) >= step->powerPoints &&
            (v.upgradeTier == 0 || step->coins < cheapestUpgrade)) {
            v.upgradeTier = e.tier, v.upgradeNumber = e.number, cheapestUpgrade = step->coins;
        }
        // The rank serves as the price of one trophy press: rank 3 is reckoned as 3 coins. Frayers
        // at the trophy limit or with a rank below 1 are left out.
        const float rank = store.ReadFloat(game::CharacterKey(e.tier, e.number, "Rang"));
        if (store.ReadFloat(game::CharacterKey(e.tier, e.number, "Trofei")) < game::kMostTrophies && rank >= 1 &&
            (v.trophyTier == 0 || rank < cheapestTrophy)) {
            v.trophyTier = e.tier, v.trophyNumber = e.number, cheapestTrophy = rank;
        }
    }
    v.upgradePrice = cheapestUpgrade;
    v.trophyPrice = cheapestTrophy;
    return v;
}

// Lists the presses that carry out an act, each with a selector, a number of presses and whether
// it may be missing. Nothing is pressed here; Frame takes the steps in order. Setting m_acting
// tells Charge where the costs belong.
void Player::Plan(const Act& act) {
    m_plan.clear();
    m_next = 0;
    m_acting = act.kind;
    const std::string store = "Navigation.NavigatinButton(7)", list = "Navigation.NavigatinButton(1)",
                      pass = "Game.PassBut";
    // A frayer's button is found by the fields of its component, so its place in the list does not
    // matter.
    auto frayer = [&](int tier, int number) {
        return "FrayersID[Rage=" + std::to_string(tier) + ",FrayID=" + std::to_string(number) + "].StatsFrays";
    };
    auto cell = [&](int c, bool paid) {
        return kPass + "ScrollBarr/ScrollContent/Пункт (" + std::to_string(c) + ")/" + (paid ? "Pass" : "Free");
    };
    switch (act.kind) {
    case ActKind::None:
        break;
    case ActKind::Road:
        m_plan = {{"RewardTrofei.ActivReward"}};
        break;
    case ActKind::Ad:
        // Slots count from 0 in the act and from 1 on the tiles, so slot 2 is the tile with All 3.
        m_plan = {{store}, {"Store[Tips=6,All=" + std::to_string(act.a + 1) + "].RefordActiv"}};
        break;
    case ActKind::PassCell:
        m_plan = {{pass}, {cell(act.a / 2, act.a % 2 == 1)}};
        break;
    case ActKind::PassNextSeason:
        // The paid reward of the last cell leads on to the next season. The confirmation after it
        // is optional: if it cannot be pressed, the plan counts as finished.
        m_plan = {{pass}, {cell(game::pass::kMaxLevel, true)}, {kPass + "WarbingObj/Карточка/WarningBuy2", 1, true}};
        break;
    case ActKind::Upgrade:
        m_plan = {{list}, {frayer(act.a, act.b)}, {"InforFrayers.BuiUpgraid"}};
        break;
    case ActKind::Trophies:
        // The last step carries the number of trophies, and Frame presses it once a frame until
        // that count is used up.
        m_plan = {{list}, {frayer(act.a, act.b)}, {"InforFrayers.BuiTrofei", act.n}};
        break;
    case ActKind::GemPack:
        m_plan = {{store}, {"Store[Tips=5,All=" + std::to_string(kGemPackGems[act.a]) + "].RefordActiv"}};
        break;
    case ActKind::GoldPass:
        m_plan = {{pass}, {kPass + "activObj"}, {kPass + "PanelBuyFpObj/Карточка/Пропуск/BuyFrayPass"}};
        break;
    case ActKind::PassLevel:
        m_plan = {{pass}, {kPass + "ПанельМонет/ButtonNextLvl"}, {kPass + "PanelNextLvlObj/Карточка/GemNextLvl"}};
        break;
    case ActKind::MegaBox:
        m_plan = {{store}, {"Store[Tips=4].RefordActiv"}};
        break;
    case ActKind::PassCoins:
        m_plan = {{pass}, {kPass + "ПанельМонет/PassCoinAdd", act.n}};
        break;
    case ActKind::Box:
        m_plan = {{store}, {"Store[Tips=1].RefordActiv"}};
        break;
    case ActKind::BigBox:
        m_plan = {{store}, {"Store[Tips=2].RefordActiv"}};
        break;
    }
}

// Runs one frame at time t, with dt since the last, in two halves. The first makes at most one
// planned or overlay press per look; the second taps the frayer, provided the main screen is up
// and no step is waiting.
void Player::Frame(double t, double dt) {
    host::Runtime* runtime = m_driver.Host().Runtime();
    if (!runtime) return;
    if (runtime != m_runtime) {
        m_runtime = runtime;
        Find();
    }
    // A step that repeats (trophies, pass coins) takes one press a frame, as a finger held there.
    const bool repeating = m_next < m_plan.size() && m_plan[m_next].times > 1;
    if (t >= m_nextThink || repeating) {
        m_nextThink = t + kThinkEvery;
        // The finger laid on the list for a scroll is lifted at the next look, before anything is
        // pressed.
        if (m_touching) {
            m_driver.Execute("touch end");
            m_touching = false;
        }
        // The advertisements shown since the last look were answered with the result set then.
        for (const std::string& shown : m_driver.Host().Ads().TakeShown()) {
            (void)shown;
            // Here m_skipping still holds the previous draw, the one these advertisements were
            // answered with, so the counting has to come before the new draw.
            ++(m_skipping ? m_adsSkipped : m_adsWatched);
        }
        // Whether the next advertisement is watched to its end, drawn before anything may show one.
        m_skipping = std::uniform_real_distribution<float>(0, 1)(m_random) < m_profile.skipAds;
        // The draw is made on each look, whether or not a video follows. With skipAds 0.2 about
        // one look in five sets the skipped answer; with 0 none does, as the draw is not below 0.
        m_driver.Host().Ads().SetResult(m_skipping ? host::AdResult::Skipped : host::AdResult::Finished);
        // When an overlay takes the look, the plan keeps its place and goes on once the overlay is
        // gone.
        if (PressOverlay()) {
        } else if (m_next < m_plan.size()) {
            Step& step = m_plan[m_next];
            const int scrolls = m_scrolls;
            const bool pressed = Press(step.selector, true);
            if (pressed) m_scrolls = 0;
            // A step with presses left stays current: with times at 4, the fourth press brings it
            // to 0 and the plan moves on.
            if (pressed && --step.times > 0) {
            } else if (pressed) {
                if (++m_next == m_plan.size()) m_done = m_planned;
            } else if (m_scrolls > scrolls) {
                // looked again after the scroll, or once a panel has come in
            } else if (step.optional) {
                m_scrolls = 0;
                if (++m_next == m_plan.size()) m_done = m_planned;
            } else {
                m_scrolls = 0;
                // A required step that failed gives up the whole plan and blocks its kind of act
                // for 30 seconds, so that Decide turns to something else instead of choosing it
                // again at once.
                m_blocked[static_cast<size_t>(m_acting)] = t + kBlockedFor;
                m_plan.clear();  // not there or not affordable any more: back to the main screen
                m_next = 0;
            }
        } else if (m_nav && m_nav->NavigationInt != 0) {
            // With no plan left, an open screen is closed before the next decision, which is made
            // on the main screen. Clearing m_acting keeps this press out of the spending totals.
            m_acting = ActKind::None;
            Press("Navigation.NavigationZad", false);
        } else if (m_nav && m_box && m_box->OpBox == 0) {
            m_acting = ActKind::None;
            View view = Look();
            auto decide = [&] {
                // Expired blocks need no clearing, since only times still ahead set a bit. The
                // second call below also sees the block added just before it.
                for (size_t k = 0; k < m_blocked.size(); ++k)
                    if (t < m_blocked[k]) view.blocked |= 1u << k;
                return Decide(m_profile, view);
            };
            Act act = decide();
            // A collection wanted again right after it was done did nothing: it waits, and
            // the rest of the rules get their turn.
            const bool once =
                act.kind == ActKind::PassCell || act.kind == ActKind::PassNextSeason || act.kind == ActKind::GoldPass;
            if (once && act == m_done) {
                m_blocked[static_cast<size_t>(act.kind)] = t + kBlockedFor;
                act = decide();
            }
            // Only the act finished directly before this decision counts as a repeat; after any
            // other plan the same act may be chosen again.
            m_done = {};
            Plan(act);
            m_planned = act;
        }
    }
    if (!m_tap || !m_nav || m_nav->NavigationInt != 0 || (m_box && m_box->OpBox != 0) || m_next < m_plan.size()) {
        // Credit is dropped while the frayer cannot be tapped, so time spent in menus or boxes is
        // not made up for by a burst of taps.
        m_tapCredit = 0;
        return;
    }
    // Fractions carry over between frames: 5 taps a second with a dt of 0.05 add 0.25, which makes
    // one tap every fourth frame, and a dt of 0.5 adds 2.5, giving two taps and leaving 0.5.
    m_tapCredit += m_profile.tapsPerSecond * dt;
    // A tap that does not reach the frayer ends this frame's taps and keeps no credit.
    for (; m_tapCredit >= 1; m_tapCredit -= 1) {
        if (m_runtime->TapButton(*m_tap).result != host::Runtime::TapResult::Pressed) {
            m_tapCredit = 0;
            break;
        }
    }
}

}  // namespace sim
