/*
 * Plays the game headless, one run per seed with a Player pressing its buttons, and turns the runs
 * into CSV tables, JSON and Markdown summaries and SVG charts. ParseArguments must accept the
 * options before Run gets them, because PlaySeed takes the names in `until` as valid. Run hands
 * the seeds to worker threads; PlaySeed builds its own Driver and Player, follows progress through
 * the game's saved keys and returns a SeedRun with its CSV rows already formatted. After the
 * threads are joined, Run merges the results in the order of the seed list, takes percentiles of
 * the milestone hours and, given a pacing file, lets the medians decide the exit code.
 */
#include "sim/Sim.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

#include "box/OpenBox.h"
#include "box/ShansVapodaniy.h"
#include "characters/CharacterTables.h"
#include "core/Roster.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/Runtime.h"
#include "pass/PassTables.h"
#include "platform/headless/Driver.h"
#include "platform/headless/Resolver.h"
#include "scene/Scene.h"
#include "shell/Navigation.h"
#include "shop/Store.h"
#include "stats/LuckHistory.h"
#include "stats/PlayStats.h"
#include "trophy/RoadTable.h"

namespace sim {

namespace {

namespace fs = std::filesystem;

// The frayers owned at which a milestone is noted, and its name.
constexpr int kOwnedMilestones[] = {5, 10, 20, 30, 41};
// The last milestone breaks the pattern: 30 gives "owned30" but 41 gives "all41", so "owned41" is
// not a name that Milestone knows.
std::string OwnedName(int n) { return n == 41 ? "all41" : "owned" + std::to_string(n); }

// Six significant digits without trailing zeros: 0.25 stays "0.25", while 1234567 becomes
// "1.23457e+06". A NaN would print as text, so the summary code replaces it before calling this.
std::string Num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// Binary mode keeps the bytes as they are on disk. `text` is left untouched when the file cannot
// be opened.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

// Fills `profile` from a file and puts the path in front of the parser's own message on failure.
// `profile` may be half changed when this returns false, so the caller has to give up on it.
bool ReadProfile(const std::string& path, Profile& profile, std::string& error) {
    std::string text;
    if (!ReadFile(path, text)) {
        error = "cannot read the profile " + path;
        return false;
    }
    // The caller's profile may still hold what an earlier --profile set. Starting again from
    // "steady" keeps those settings out of this one.
    BuiltInProfile("steady", profile);
    profile.name = fs::path(path).stem().string();
    if (!ParseProfile(text, profile, error)) {
        error = "the profile " + path + ": " + error;
        return false;
    }
    return true;
}

// Where a game stands, for its milestones.
struct Standing {
    // Frayers whose "Activate" key is 1, over tiers 1 to 7.
    int owned = 0;
    int road = 0;    // road rewards collected
    int season = 0;  // 1..4 once the pass is open, else 0
    int passLevel = 0;
};

// A milestone's rule, from its name: owned5 .. all41, road1 .. road165, pass1 .. pass4, passS.L.
std::optional<std::function<bool(const Standing&)>> Milestone(const std::string& name) {
    // Each rule captures its threshold by value, so it can outlive this call; PlaySeed keeps the
    // rules for a whole run.
    for (int n : kOwnedMilestones)
        if (name == OwnedName(n)) return [n](const Standing& s) { return s.owned >= n; };
    // Built once and then only read, which matters because PlaySeed calls this from several
    // threads. The digit limits keep std::stoi within range, and the range checks below refuse
    // what the patterns let through, such as road0 or road999.
    static const std::regex kRoad(R"(road(\d{1,3}))"), kPassRule(R"(pass([1-4])(?:\.(\d{1,2}))?)");
    std::smatch m;
    if (std::regex_match(name, m, kRoad)) {
        const int n = std::stoi(m[1]);
        if (n < 1 || n > game::kRoadLevels) return std::nullopt;
        return [n](const Standing& s) { return s.road >= n; };
    }
    if (std::regex_match(name, m, kPassRule)) {
        const int season = std::stoi(m[1]);
        // Without a level the rule asks for level 0, so "pass2" holds as soon as season 2 is open.
        const int level = m[2].matched ? std::stoi(m[2]) : 0;
        if (level > game::pass::kMaxLevel) return std::nullopt;
        return [season, level](const Standing& s) {
            // Seasons count before levels, since the level starts low again in a new season. For
            // "pass2.10", season 2 at level 10 passes, season 2 at level 9 does not, and season 3
            // passes at level 0.
            return s.season > season || (s.season == season && s.passLevel >= level);
        };
    }
    return std::nullopt;
}

// The milestones every summary lists, then those --until adds.
const std::vector<std::string> kListed = {"first_nobody", "owned5",  "owned10", "owned20", "owned30", "all41", "road50",
                                          "road100",      "road165", "pass1",   "pass2",   "pass3",   "pass4"};

// Reads single seeds and ranges: "1-3,7" gives 1, 2, 3, 7. Repeated seeds are kept and play again.
// Empty text gives no seeds and is refused, as is an empty part between two commas.
bool ParseSeeds(std::string_view text, std::vector<int>& seeds) {
    seeds.clear();
    std::string s(text);
    std::stringstream parts(s);
    for (std::string part; std::getline(parts, part, ',');) {
        const size_t dash = part.find('-');
        // With no dash, `dash` is npos and substr takes the whole part, so a single seed is a
        // range from itself to itself. "-5" has its dash at 0, which leaves an empty first number
        // and is refused. The last test also caps one range at 10001 seeds.
        auto first = Number(part.substr(0, dash));
        auto last = dash == std::string::npos ? first : Number(part.substr(dash + 1));
        if (!first || !last || *first < 0 || *last < *first || *last - *first > 10000) return false;
        for (int seed = static_cast<int>(*first); seed <= static_cast<int>(*last); ++seed) seeds.push_back(seed);
    }
    return !seeds.empty();
}

// One row of events.csv. The name and detail are written without quoting, so neither may hold a
// line break, and a comma in the detail reads as a further column.
struct Event {
    double seconds;
    std::string name, detail;
};

// What one seed's run hands back to Run. `timeline` and `boxes` are finished CSV lines without a
// header, so that Run can simply append them; `played` is in game seconds, while milestones and
// chart points are in hours.
struct SeedRun {
    int seed = 0;
    std::string timeline, boxes;
    std::vector<Event> events;
    std::map<std::string, double> milestones;                          // name -> hours
    std::vector<std::pair<double, double>> owned, opened, road, pass;  // (hours, value) once a row
    double played = 0;
};

// The first behaviour of type T in the runtime's order, or null when there is none. The pointer
// belongs to the runtime and should not be kept over a relaunch.
template <class T>
T* Find(host::Runtime& runtime) {
    for (host::Behaviour* b : runtime.Behaviours())
        if (auto* t = dynamic_cast<T*>(b)) return t;
    return nullptr;
}

// The column order is the order in which PlaySeed appends to `row`. A column added, moved or
// removed here needs the same change there.
constexpr const char* kTimelineHeader =
    "seed,minute,tokens,coins,gems,star_tokens,tokens_per_min,coins_per_min,income_tokens_per_min,"
    "income_coins_per_min,income_gems_per_min,owned_t1,owned_t2,owned_t3,owned_t4,owned_t5,owned_t6,owned_t7,"
    "can_take_points,trophies,road_level,pass_season,pass_level,pass_gold,player_level,boxes_opened,"
    "chance_points,chance_rare,chance_super,chance_epic,chance_mythic,chance_legendary,chance_star,coins_boxes,"
    "coins_capsules,coins_rewards,coins_ads,coins_income,gems_store,gems_ads,gems_capsules,gems_income,"
    "spent_tokens_boxes,spent_tokens_pass,spent_coins_upgrades,spent_coins_trophies,spent_coins_gems,"
    "spent_gems_pass,spent_gems_levels,spent_gems_mega_boxes,spent_star_big_boxes,ads_watched,ads_skipped,"
    "gifts_to_nobody,points_to_nobody\n";

// Plays one seed until the hours are used up or every --until milestone is reached. Each pass of
// the loop lets the player act, runs one game frame, then reads the saved keys; the box log is
// read every frame, standings about once a game second, and a timeline row is written every
// `every` seconds. Runs on a worker thread and adds to framesDone for the progress line.
SeedRun PlaySeed(const Options& o, int seed, std::atomic<long>& framesDone) {
    using platform::headless::Driver;
    platform::headless::HeadlessOptions options;
    options.seed = static_cast<uint64_t>(seed);
    options.dt = o.dt;
    Driver d(options, game::BuildScene);
    // A relaunch may give the game a new store object; it is looked up again after one.
    host::PrefStore* saved = &d.Host().Store();
    // The settings and first frames come before the Player is made, so they are not part of the
    // played time: `t` starts at 0 after them.
    d.Run("set float StartGame 1\nset int ReducedMotion 1\nset string PlayerName Sim" + std::to_string(seed) +
          "\nframes 1\nwait 3");
    Player player(d, o.profile, static_cast<uint64_t>(seed));

    SeedRun run;
    run.seed = seed;
    const double dt = o.dt;
    // Rounded up so a part of a frame still counts: one hour at a dt of 0.25 is 14400 frames.
    const long frames = static_cast<long>(std::ceil(o.hours * 3600 / dt));
    double t = 0, nextRow = 0, session = 0, nextCount = 0;
    float lastTokens = saved->ReadFloat("RealJeton"), lastCoins = saved->ReadFloat("RealMani");
    // Starts at the log's present position, so entries written before the run are not reported as
    // boxes of this run.
    int recorded = saved->ReadInt("LuckLogNext");
    bool nobodySeen = false;
    // Every call adds an event, but only the first one with a given name sets the milestone's
    // hour. `t` is captured by reference, so the event gets the time of the current frame.
    auto note = [&](std::string name, std::string detail) {
        run.events.push_back({t, name, detail});
        if (!run.milestones.count(name)) run.milestones[name] = t / 3600;
    };
    // Holds `saved` by reference, not by value, so it follows the pointer when a relaunch replaces
    // the store.
    auto owned = [&saved](int tier) {
        int n = 0;
        for (const game::RosterEntry& e : game::Roster())
            if (e.tier == tier && saved->ReadInt(game::CharacterKey(e.tier, e.number, "Activate")) == 1) ++n;
        return n;
    };
    // Every milestone this run looks for, with its rule.
    std::vector<std::pair<std::string, std::function<bool(const Standing&)>>> watched;
    // "first_nobody" has no rule and drops out here; it is noted from the box log instead.
    for (const std::string& name : kListed)
        if (auto rule = Milestone(name)) watched.emplace_back(name, *rule);
    // Names already in kListed are watched by the loop above. The dereference relies on
    // ParseArguments having refused names that Milestone does not know.
    for (const std::string& name : o.until)
        if (std::find(kListed.begin(), kListed.end(), name) == kListed.end())
            watched.emplace_back(name, *Milestone(name));
    auto untilReached = [&] {
        // An empty list has to be caught first: the loop below would find nothing missing and end
        // the run before its first frame.
        if (o.until.empty()) return false;
        for (const std::string& m : o.until)
            if (!run.milestones.count(m)) return false;
        return true;
    };

    Standing now;
    for (long frame = 0; frame < frames && !untilReached(); ++frame, t += dt) {
        // The player has to press before the frame runs, so that the frame can react to it.
        player.Frame(t, dt);
        d.Host().Frames(1);
        ++framesDone;
        session += dt;
        // A sessionMinutes of 0 never relaunches. The commands in this block advance neither `t`
        // nor framesDone, so the time they take is not counted as play.
        if (o.profile.sessionMinutes > 0 && session >= o.profile.sessionMinutes * 60) {
            session = 0;
            d.Execute("restart");
            player.Relaunched();  // a new launch's tree may sit where the old one was
            d.Execute("frames 1");
            d.Execute("wait 3");
            // Must come before the log is read below, since the old pointer may refer to a store
            // that is gone.
            saved = &d.Host().Store();
            note("relaunch", "");
            // A relaunch stays in the events but is not a milestone. Erasing it also lets the next
            // one go through `note` in the same way.
            run.milestones.erase("relaunch");
        }

        // Every box closed since the last frame, from the luck history.
        for (const int next = saved->ReadInt("LuckLogNext"); recorded < next; ++recorded) {
            // LuckLogNext keeps counting up while the entries sit in a ring of kKept slots, so the
            // remainder finds the slot. With 50 slots, for example, entry 53 would be in slot 3.
            auto entry = game::luck::Decode(saved->ReadString(host::Key("LuckLog", recorded % game::luck::kKept)));
            // An entry that cannot be decoded is left out, but the loop still steps `recorded`
            // past it, so it is not tried again.
            if (!entry) continue;
            std::string line = std::to_string(seed) + "," + Num(t) + "," +
                               std::string(game::luck::KindName(entry->kind)) + "," +
                               std::string(game::luck::SourceName(entry->from)) + "," + std::to_string(entry->outcome);
            // From here the order has to match the header of boxes.csv in Run: the chances, the
            // amount, the lost gifts, the cut points, then the gifts.
            for (float c : entry->chances) line += "," + Num(c);
            line +=
                "," + Num(entry->amount) + "," + std::to_string(entry->lostGifts) + "," + Num(entry->cutPoints) + ",";
            // Gifts are joined by spaces, each as key+points, so that a box with several stays in
            // one CSV column.
            for (size_t i = 0; i < entry->gifts.size(); ++i)
                line += (i ? " " : "") + game::RosterKey(entry->gifts[i].tier, entry->gifts[i].number) + "+" +
                        Num(entry->gifts[i].points);
            run.boxes += line + "\n";
            if (entry->lostGifts > 0 || entry->cutPoints > 0) {
                note("points_to_nobody",
                     std::to_string(entry->lostGifts) + " gifts, " + Num(entry->cutPoints) + " points");
                // points_to_nobody is noted for every such box, first_nobody only for the first,
                // which the flag takes care of.
                if (!nobodySeen) note("first_nobody", "");
                nobodySeen = true;
            }
        }
        // The rest of the loop scans the roster several times and runs about once a game second.
        // Milestone times from the standings are therefore exact to about a second, and a timeline
        // row can only be written on one of these passes.
        if (t < nextCount) continue;
        nextCount = t + 1;
        // Counts from 0 here, as the keys do; the clamp keeps a stored value past the last season
        // from naming a season that does not exist. Milestones and CSV columns use season + 1.
        const int season = std::clamp(saved->ReadInt("LvlFrayPass"), 0, game::pass::kSeasons - 1);
        now.owned = 0;
        for (int tier = 1; tier <= 7; ++tier) now.owned += owned(tier);
        // The saved value is one ahead of the rewards collected: 1 means none and 51 means 50,
        // which reaches road50.
        now.road = std::clamp(static_cast<int>(saved->ReadFloat("LvlReawerd")) - 1, 0, game::kRoadLevels);
        // Until player level 5 the season is 0, so no pass rule can hold, not even pass1, whatever
        // the saved season says.
        now.season = saved->ReadFloat("Lvl") >= 5 ? season + 1 : 0;
        now.passLevel = saved->ReadInt("LvlRewardPass");
        for (const auto& [name, rule] : watched)
            if (!run.milestones.count(name) && rule(now))
                note(name, std::to_string(now.owned) + " frayers, road " + std::to_string(now.road) + ", pass " +
                               std::to_string(now.season) + "." + std::to_string(now.passLevel));

        // `t` is a sum of many small steps and may land a hair under the row's time. Without the
        // slack such a row would wait for the next pass, about a second later.
        if (t + 1e-9 >= nextRow) {
            nextRow += o.every;
            const game::LuckTotals totals = game::luck::Totals(*saved);
            const float tokens = saved->ReadFloat("RealJeton"), coins = saved->ReadFloat("RealMani");
            // The two rates are the net change of the balance, not earnings, so spending can make
            // them negative: with a row every 600 s, going from 200 to 150 tokens gives -5 a
            // minute.
            const double minutes = o.every / 60;
            std::string row = std::to_string(seed) + "," + Num(t / 60) + "," + Num(tokens) + "," + Num(coins) + "," +
                              Num(saved->ReadFloat("RealGems")) + "," + Num(saved->ReadFloat("RealStarJeton")) + "," +
                              Num((tokens - lastTokens) / minutes) + "," + Num((coins - lastCoins) / minutes);
            lastTokens = tokens;
            lastCoins = coins;
            // The collection's timed income, from the frayers' levels.
            game::Income income{0, 0, 0};
            float trophies = 0;
            for (const game::RosterEntry& e : game::Roster()) {
                // Added before the ownership test, so trophies are summed over the whole roster,
                // while income counts owned frayers only.
                trophies += saved->ReadFloat(game::CharacterKey(e.tier, e.number, "Trofei"));
                if (saved->ReadInt(game::CharacterKey(e.tier, e.number, "Activate")) != 1) continue;
                if (auto in = game::IncomeAt(e.tier, saved->ReadFloat(game::CharacterKey(e.tier, e.number, "Lvl")))) {
                    income.tokens += in->tokens;
                    income.coins += in->coins;
                    income.gems += in->gems;
                }
            }
            row += "," + Num(income.tokens) + "," + Num(income.coins) + "," + Num(income.gems);
            for (int tier = 1; tier <= 7; ++tier) row += "," + std::to_string(owned(tier));
            float eligible = 0;
            for (int tier = 1; tier <= 7; ++tier) eligible += saved->ReadFloat(host::Key("Rare", tier));
            row += "," + Num(eligible) + "," + Num(trophies) + "," + std::to_string(now.road) + "," +
                   std::to_string(season + 1) + "," + std::to_string(now.passLevel) + "," +
                   std::to_string(saved->ReadInt(host::Key("FrayPass", season, "Gold"))) + "," +
                   Num(saved->ReadFloat("Lvl")) + "," + std::to_string(totals.Openings());
            host::Runtime* runtime = d.Host().Runtime();
            // Looked up anew for each row because a relaunch replaces the scene's objects. With no
            // runtime or no such behaviour the seven chances are written as 0, which keeps the
            // columns in place.
            const game::ShansVapodaniy* c = runtime ? Find<game::ShansVapodaniy>(*runtime) : nullptr;
            for (float v : {c ? c->PowerPointsProz : 0, c ? c->RareFrayProz : 0, c ? c->SuperFrayProz : 0,
                            c ? c->EpicFrayProz : 0, c ? c->MythicFrayProz : 0, c ? c->LegendaryFrayProz : 0,
                            c ? c->StarFrayProz : 0})
                row += "," + Num(v);
            using game::Currency, game::Earned;
            for (Earned e : {Earned::Boxes, Earned::Capsules, Earned::Rewards, Earned::Ads, Earned::Income})
                row += "," + Num(game::stats::EarnedFrom(*saved, Currency::Coins, e));
            for (Earned e : {Earned::Store, Earned::Ads, Earned::Capsules, Earned::Income})
                row += "," + Num(game::stats::EarnedFrom(*saved, Currency::Gems, e));
            const Spent& s = player.spent();
            for (float v : {s.tokensBoxes, s.tokensPass, s.coinsUpgrades, s.coinsTrophies, s.coinsGems, s.gemsPass,
                            s.gemsLevels, s.gemsMegaBoxes, s.starBigBoxes})
                row += "," + Num(v);
            row += "," + std::to_string(player.adsWatched()) + "," + std::to_string(player.adsSkipped()) + "," +
                   std::to_string(totals.lostGifts) + "," + Num(totals.nobodyPoints);
            run.timeline += row + "\n";
            // Chart points are taken only with a row, so --every also sets how fine the charts
            // are.
            run.owned.push_back({t / 3600, now.owned});
            run.opened.push_back({t / 3600, totals.Openings()});
            run.road.push_back({t / 3600, now.road});
            // Each past season adds kCells, so the curve keeps climbing when the level starts over
            // in a new season.
            run.pass.push_back({t / 3600, season * game::pass::kCells + now.passLevel});
        }
    }
    // Less than the hours asked for when --until ended the run early.
    run.played = t;
    return run;
}

// The nearest-rank percentile, always one of the given values and never a mean of two. For four
// values, p = 0.5 gives ceil(2) - 1 = index 1, the lower of the middle pair, and p = 0.9 gives
// ceil(3.6) - 1 = index 3. `v` is a copy, so sorting it leaves the caller's order alone. NaN for
// an empty list.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const size_t i = static_cast<size_t>(
        std::clamp(std::ceil(p * static_cast<double>(v.size())) - 1, 0.0, static_cast<double>(v.size() - 1)));
    return v[i];
}

// A line chart of one value per seed against hours, drawn as plain SVG.
std::string Chart(const std::string& title, const std::vector<const std::vector<std::pair<double, double>>*>& series,
                  double ymax) {
    constexpr double kW = 720, kH = 400, kL = 56, kB = 40, kT = 36, kR = 16;
    // Points are added in time order, so a series' last point has its greatest hour. The two
    // limits below fall back to 1 so that the scaling never divides by zero.
    double xmax = 0;
    for (auto* s : series)
        if (!s->empty()) xmax = std::max(xmax, s->back().first);
    if (xmax <= 0) xmax = 1;
    if (ymax <= 0) ymax = 1;
    // The plot is 648 wide and 324 high inside the margins. SVG's y grows downwards, so value 0
    // lies at 360 and ymax at 36.
    auto x = [&](double v) { return kL + v / xmax * (kW - kL - kR); };
    auto y = [&](double v) { return kH - kB - v / ymax * (kH - kB - kT); };
    static constexpr const char* kColours[] = {"#ffc928", "#2fc8ff", "#3ef2b0", "#ff8a2b",
                                               "#b88cff", "#ff0020", "#2edd1c", "#fff11e"};
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(kW) + "\" height=\"" + Num(kH) +
                      "\" font-family=\"sans-serif\" font-size=\"13\">\n<rect width=\"100%\" height=\"100%\" "
                      "fill=\"#101a4a\"/>\n<text x=\"" +
                      Num(kL) + "\" y=\"22\" fill=\"#ffffff\" font-size=\"16\">" + title + "</text>\n";
    // Five grid lines, at 0, 1/4, 1/2, 3/4 and the whole of each axis, with their labels.
    for (int i = 0; i <= 4; ++i) {
        const double gy = y(ymax * i / 4), gx = x(xmax * i / 4);
        svg += "<line x1=\"" + Num(kL) + "\" x2=\"" + Num(kW - kR) + "\" y1=\"" + Num(gy) + "\" y2=\"" + Num(gy) +
               "\" stroke=\"#24357f\"/>\n<text x=\"" + Num(kL - 6) + "\" y=\"" + Num(gy + 4) +
               "\" fill=\"#c9d6ff\" text-anchor=\"end\">" + Num(ymax * i / 4) + "</text>\n<text x=\"" + Num(gx) +
               "\" y=\"" + Num(kH - kB + 18) + "\" fill=\"#c9d6ff\" text-anchor=\"middle\">" + Num(xmax * i / 4) +
               " h</text>\n";
    }
    for (size_t s = 0; s < series.size(); ++s) {
        std::string points;
        for (const auto& [px, py] : *series[s]) points += Num(x(px)) + "," + Num(y(py)) + " ";
        // Colours repeat after eight, so the ninth seed is drawn in the first one's colour.
        svg += "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"" + std::string(kColours[s % 8]) + "\" points=\"" +
               points + "\"/>\n";
    }
    return svg + "</svg>\n";
}

// Replaces what the file held before. A folder that does not exist makes the open fail and gives
// false.
bool Write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

// Reads flag and value pairs into `o`, and stops at the first bad one with `error` set. A flag
// given twice takes its last value, except --until, which adds to its list. On failure `o` may
// hold the settings read so far.
bool ParseArguments(const std::vector<std::string_view>& args, Options& o, std::string& error) {
    bool days = false;
    // Below zero means that neither --hours nor --days was given; 0 itself is a valid amount.
    double amount = -1;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? std::string(args[i + 1]) : std::string();
        auto number = [&](double low, double high) -> std::optional<double> {
            auto v = Number(value);
            if (!v || *v < low || *v > high) {
                error =
                    std::string(a) + " wants a number from " + Num(low) + " to " + Num(high) + ", not '" + value + "'";
                return std::nullopt;
            }
            return v;
        };
        // Every flag takes a value, so this comes before the flag is looked at. An unknown flag in
        // last place is therefore reported as wanting a value.
        if (!hasValue) {
            error = std::string(a) + " wants a value";
            return false;
        }
        ++i;
        if (a == "--profile") {
            // A built-in name wins over a file of the same name; only a name that is not built in
            // is read as a path.
            if (!BuiltInProfile(value, o.profile) && !ReadProfile(value, o.profile, error)) return false;
        } else if (a == "--seeds") {
            if (!ParseSeeds(value, o.seeds)) {
                error = "--seeds wants N, A-B or a list of them, not '" + value + "'";
                return false;
            }
        } else if (a == "--hours" || a == "--days") {
            auto v = number(0, 100000);
            if (!v) return false;
            amount = *v;
            days = a == "--days";
        } else if (a == "--until") {
            std::stringstream parts(value);
            for (std::string m; std::getline(parts, m, ',');) {
                // PlaySeed dereferences the rule for these names without looking, so a name
                // without one has to be refused here.
                if (!Milestone(m)) {
                    error =
                        "--until knows owned5, owned10, owned20, owned30, all41, road1..road165, pass1..pass4 "
                        "and passS.L (level L of season S), not '" +
                        m + "'";
                    return false;
                }
                o.until.push_back(m);
            }
        } else if (a == "--jobs") {
            auto v = number(1, 64);
            if (!v) return false;
            o.jobs = static_cast<int>(*v);
        } else if (a == "--out") {
            o.out = value;
        } else if (a == "--every") {
            auto v = number(1, 86400);
            if (!v) return false;
            o.every = *v;
        } else if (a == "--dt") {
            auto v = number(0.001, 0.25);
            if (!v) return false;
            o.dt = static_cast<float>(*v);
        } else if (a == "--check") {
            o.check = value;
        } else {
            error = "unknown argument '" + std::string(a) + "'";
            return false;
        }
    }
    if (o.out.empty()) {
        error = "--out DIR is needed";
        return false;
    }
    if (amount < 0) {
        error = "--hours H or --days D is needed";
        return false;
    }
    // A day is a session for a player who plays in sessions, else a whole day.
    o.hours = days ? amount * (o.profile.sessionMinutes > 0 ? o.profile.sessionMinutes / 60 : 24) : amount;
    return true;
}

// Returns 0 when the files are written and no checked milestone has drifted, 1 when one has, and 2
// when a folder or file cannot be used or the pacing file holds no rule.
int Run(const Options& o) {
    std::error_code ec;
    // The error code is not looked at, because the test below covers both a folder that was there
    // already and one just made.
    fs::create_directories(o.out, ec);
    if (!fs::is_directory(o.out)) {
        std::cerr << "fray sim: cannot make the folder " << o.out << "\n";
        return 2;
    }
    // Read before any seed is played, so a wrong path fails at once and not after a long
    // simulation.
    std::string pacing;
    if (!o.check.empty() && !ReadFile(o.check, pacing)) {
        std::cerr << "fray sim: cannot read the pacing file " << o.check << "\n";
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    // Sized in full before the threads start. Each worker writes to its own index, so the vector
    // needs no lock as long as it never grows while they run.
    std::vector<SeedRun> runs(o.seeds.size());
    std::atomic<size_t> next{0};
    std::atomic<long> framesDone{0};
    std::atomic<int> finished{0};
    auto worker = [&] {
        // The atomic increment gives each index to exactly one worker. A quick worker just takes
        // the next seed, so runs of uneven length spread over the threads.
        for (size_t i; (i = next++) < o.seeds.size();) {
            runs[i] = PlaySeed(o, o.seeds[i], framesDone);
            // Counted after the result is stored, since the loop that waits below ends on this
            // number.
            ++finished;
        }
    };
    std::vector<std::thread> threads;
    // More threads than seeds would have nothing to do.
    const int jobs = std::min<int>(o.jobs, static_cast<int>(o.seeds.size()));
    for (int j = 0; j < jobs; ++j) threads.emplace_back(worker);
    // Assumes that every seed plays its full hours, so with --until the percentage can stop well
    // short of 100.
    const double totalFrames = o.hours * 3600 / o.dt * static_cast<double>(o.seeds.size());
    while (finished < static_cast<int>(o.seeds.size())) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double done = static_cast<double>(framesDone.load());
        std::fprintf(stderr, "\rsim: %d/%zu seeds, %.0f%% of %.1f game hours, %.0fx real time   ", finished.load(),
                     o.seeds.size(), 100 * done / std::max(1.0, totalFrames), o.hours,
                     done * o.dt / std::max(1e-3, wall));
    }
    // The results may only be read after this: the counter says that the seeds are done, and the
    // join that the threads are.
    for (std::thread& t : threads) t.join();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double played = 0;
    for (const SeedRun& r : runs) played += r.played;
    std::fprintf(stderr, "\rsim: %zu seeds, %.1f game hours in %.1f s, %.0fx real time (%.0fx per job)          \n",
                 o.seeds.size(), played / 3600, wall, played / std::max(1e-3, wall),
                 played / std::max(1e-3, wall) / jobs);

    std::string timeline = kTimelineHeader;
    std::string boxes =
        "seed,second,kind,from,outcome,chance_points,chance_rare,chance_super,chance_epic,chance_mythic,"
        "chance_legendary,chance_star,amount,gifts_to_nobody,points_cut,gifts\n";
    std::string events = "seed,second,event,detail\n";
    std::map<std::string, std::vector<double>> reached;
    // Goes by position in the seed list, so the order of the rows does not depend on which worker
    // finished first.
    for (const SeedRun& r : runs) {
        timeline += r.timeline;
        boxes += r.boxes;
        for (const Event& e : r.events)
            events += std::to_string(r.seed) + "," + Num(e.seconds) + "," + e.name + "," + e.detail + "\n";
        for (const auto& [name, hours] : r.milestones) reached[name].push_back(hours);
    }
    std::vector<std::string> names = kListed;
    for (const std::string& name : o.until)
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);

    std::string json = "{\n  \"profile\": \"" + o.profile.name + "\",\n  \"seeds\": " + std::to_string(o.seeds.size()) +
                       ",\n  \"hours\": " + Num(o.hours) + ",\n  \"dt\": " + Num(o.dt) + ",\n  \"milestones\": {";
    std::string md = "# fray sim: " + o.profile.name + ", " + std::to_string(o.seeds.size()) + " seeds, " +
                     Num(o.hours) +
                     " game hours each\n\n| milestone | reached | median h | p10 h | p90 h |\n|---|---|---|---|---|\n";
    std::map<std::string, double> medians;
    for (size_t i = 0; i < names.size(); ++i) {
        // A milestone that no seed reached gets an empty list here, and so still has its line in
        // both summaries. The percentiles cover only the seeds that reached it: with 3 of 10, the
        // median is that of the 3.
        const std::vector<double>& v = reached[names[i]];
        const double median = Percentile(v, 0.5);
        // Left out when nothing reached it, which the pacing check below takes as drifted.
        if (!v.empty()) medians[names[i]] = median;
        // JSON has no NaN, so a missing percentile becomes null; the Markdown table shows a dash.
        auto field = [](double x) { return std::isnan(x) ? std::string("null") : Num(x); };
        json += std::string(i ? "," : "") + "\n    \"" + names[i] + "\": {\"reached\": " + std::to_string(v.size()) +
                ", \"median_hours\": " + field(median) + ", \"p10_hours\": " + field(Percentile(v, 0.1)) +
                ", \"p90_hours\": " + field(Percentile(v, 0.9)) + "}";
        auto cell = [](double x) { return std::isnan(x) ? std::string("-") : Num(x); };
        md += "| " + names[i] + " | " + std::to_string(v.size()) + "/" + std::to_string(o.seeds.size()) + " | " +
              cell(median) + " | " + cell(Percentile(v, 0.1)) + " | " + cell(Percentile(v, 0.9)) + " |\n";
    }
    json += "\n  }\n}\n";

    // These point into `runs`, which must stay in place and unchanged until the charts are drawn.
    std::vector<const std::vector<std::pair<double, double>>*> owned, opened, road, pass;
    double mostOpened = 0, mostPass = 0;
    for (const SeedRun& r : runs) {
        owned.push_back(&r.owned);
        opened.push_back(&r.opened);
        road.push_back(&r.road);
        pass.push_back(&r.pass);
        if (!r.opened.empty()) mostOpened = std::max(mostOpened, r.opened.back().second);
        if (!r.pass.empty()) mostPass = std::max(mostPass, r.pass.back().second);
    }
    const fs::path dir(o.out);
    // The first write that fails stops the rest, so a failure can leave some of the files from
    // this run and others missing or old.
    const bool ok = Write(dir / "timeline.csv", timeline) && Write(dir / "boxes.csv", boxes) &&
                    Write(dir / "events.csv", events) && Write(dir / "summary.json", json) &&
                    Write(dir / "summary.md", md) && Write(dir / "owned.svg", Chart("frayers owned", owned, 41)) &&
                    Write(dir / "boxes.svg", Chart("boxes and capsules opened", opened, mostOpened)) &&
                    Write(dir / "road.svg", Chart("trophy road rewards collected", road, game::kRoadLevels)) &&
                    Write(dir / "pass.svg", Chart("pass levels climbed (71 a season)", pass,
                                                  std::max(double{game::pass::kMaxLevel}, mostPass)));
    if (!ok) {
        std::cerr << "fray sim: cannot write into " << o.out << "\n";
        return 2;
    }

    if (o.check.empty()) return 0;
    // {"owned10": {"hours": 1.5, "tolerance": 0.5}, ...}: each milestone's median must lie within
    // its tolerance; one not reached has drifted past any.
    static const std::regex kRule(
        R"re("(\w+)"\s*:\s*\{\s*"hours"\s*:\s*([-+0-9.eE]+)\s*,\s*"tolerance"\s*:\s*([-+0-9.eE]+)\s*\})re");
    // Only entries written with "hours" before "tolerance" match; other text in the file is passed
    // over. The count of rules tells a file with nothing to check from one where all is well.
    int rules = 0, drifted = 0;
    for (auto it = std::sregex_iterator(pacing.begin(), pacing.end(), kRule); it != std::sregex_iterator(); ++it) {
        ++rules;
        const std::string name = (*it)[1];
        const double hours = Number(std::string((*it)[2])).value_or(0);
        const double tolerance = Number(std::string((*it)[3])).value_or(0);
        auto m = medians.find(name);
        // The limit itself still passes. With 1.5 hours and a tolerance of 0.5, a median of 1.9 is
        // 0.4 off and passes, while 2.1 is 0.6 off and has drifted.
        if (m == medians.end() || std::fabs(m->second - hours) > tolerance) {
            ++drifted;
            std::cerr << "fray sim: " << name << " drifted: median "
                      << (m == medians.end() ? std::string("not reached") : Num(m->second) + " h") << ", expected "
                      << Num(hours) << " h +- " << Num(tolerance) << "\n";
        }
    }
    if (rules == 0) {
        std::cerr << "fray sim: the pacing file " << o.check << " holds no {\"hours\": H, \"tolerance\": T} rules\n";
        return 2;
    }
    return drifted ? 1 : 0;
}

}  // namespace sim
