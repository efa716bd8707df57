/*
 * Fills the luck page with found and expected counts, play time, sources, earnings and the latest
 * openings, in Russian or English. Open shows the page and invalidates the remembered language;
 * Update then compares language, entry counter and whole seconds played with the last composed
 * values and calls Compose when one differs. Compose rebuilds every text from the store, taking
 * totals and openings from the luck history and the rest from the play statistics. The page only
 * reads the store, so composing again at any time changes nothing in the save.
 */
#include "stats/LuckScreen.h"

#include <cmath>
#include <cstdio>

#include "core/GlobalLocal.h"
#include "core/Roster.h"
#include "core/Texts.h"
#include "core/Widgets.h"
#include "host/Node.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "stats/LuckHistory.h"
#include "stats/PlayStats.h"

namespace game {

HOST_DEFINE_FIELDS(LuckScreen, Loc, Page, Title, Luck, Stars, Nobody, Played, Sources, Coins, Gems, RecentTitle, Rows)
HOST_DEFINE_HANDLERS(LuckScreen, Open, Close)

namespace {

struct Words {
    std::string_view ru, en;
};

// Row indexes this by outcome number, 2 to 6 for the new frayers; a star power borrows entry 6.
constexpr const char* kTierColours[8] = {"#ffffff", "#5fb2ed", "#2edd1c", "#0187fa",
                                         "#b116ed", "#ff0020", "#fff11e", "#f29343"};
// Indexed by Opening::kind, with entry 0 as a placeholder because kinds start at 1.
constexpr Words kKinds[5] = {
    {"?", "?"}, {"Ящик", "Box"}, {"Большой ящик", "Big box"}, {"Гигантский ящик", "Mega box"}, {"Капсула", "Capsule"}};
// Must keep the order of BoxSource, whose value is the index.
constexpr Words kSources[kBoxSources] = {{"?", "?"},          {"магазин", "store"},      {"дорога трофеев", "road"},
                                         {"пропуск", "pass"}, {"из капсулы", "capsule"}, {"реклама", "ad"}};
// Outcomes of the three box kinds. Capsules use the same numbers for other things, listed in
// kBonuses: 4 is an epic frayer here and coins there.
constexpr Words kOutcomes[8] = {{"", ""},
                                {"очки силы", "power points"},
                                {"редкий воин", "rare frayer"},
                                {"сверхредкий воин", "super rare frayer"},
                                {"эпический воин", "epic frayer"},
                                {"мифический воин", "mythic frayer"},
                                {"легендарный воин", "legendary frayer"},
                                {"звёздная сила", "star power"}};
constexpr Words kBonuses[8] = {{"", ""},
                               {"ящик", "a box"},
                               {"большой ящик", "a big box"},
                               {"гигантский ящик", "a mega box"},
                               {"монеты", "coins"},
                               {"кристаллы", "gems"},
                               {"удвоитель жетонов", "token doubler"},
                               {"очки силы", "power points"}};

std::string Fixed(float v, int places) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", places, static_cast<double>(v));
    return buf;
}

// Rounds down, so 99.9 shows as 99 and the page never claims a point or coin that is not yet
// complete.
std::string Whole(float v) { return host::FormatGeneral(std::floor(v)); }

// Wraps the text in rich text tags, so the label showing it has to interpret them.
std::string Colour(std::string_view hex, const std::string& text) {
    return "<COLOR=" + std::string(hex) + ">" + text + "</COLOR>";
}

// Seconds are dropped from one hour on: 3725 seconds give "1 h 2 min", while 125 give "2 min 5 s".
std::string Duration(float seconds, bool ru) {
    const long total = static_cast<long>(seconds);
    const long hours = total / 3600, minutes = total / 60 % 60;
    if (hours > 0)
        return std::to_string(hours) + (ru ? " ч " : " h ") + std::to_string(minutes) + (ru ? " мин" : " min");
    return std::to_string(minutes) + (ru ? " мин " : " min ") + std::to_string(total % 60) + (ru ? " с" : " s");
}

// One opening, newest first on the page: what it was, where from, what it gave, and the chance
// that outcome had when it was rolled.
std::string Row(const Opening& o, bool ru) {
    auto pick = [ru](const Words& w) { return std::string(ru ? w.ru : w.en); };
    // The tables are indexed without a check here. That holds for openings from luck::Recent,
    // because Decode has already limited kind, source and outcome.
    std::string text = pick(kKinds[o.kind]) + " · " + pick(kSources[static_cast<int>(o.from)]) + ": ";
    // Outcomes count from 1 and the array from 0.
    const float chance = o.chances[static_cast<size_t>(o.outcome - 1)];
    if (o.kind == 4) {
        text += pick(kBonuses[o.outcome]);
        // Bonuses 1 to 3 are containers, for which an amount would say nothing; from 4 on it is
        // the number of coins, gems, doubler taps or points.
        if (o.outcome >= 4) text += " " + host::FormatGeneral(o.amount);
    } else if (o.outcome >= 2 && o.outcome <= 7) {
        // The frayer of a new-frayer or star-power gift is the last gift listed.
        const OpeningGift* who = o.gifts.empty() ? nullptr : &o.gifts.back();
        std::string name = pick(kOutcomes[o.outcome]);
        // Zero points mark the gift as a frayer or star power. If the last gift carries points, or
        // there are no gifts, the row shows the outcome without a name.
        if (who && who->points == 0) {
            const DisplayName n = CharacterName(who->tier, who->number);
            name += " " + std::string(ru ? n.ru : n.en);
        }
        text += Colour(kTierColours[o.outcome <= 6 ? o.outcome : 6], name);
    } else {
        // Outcome 1 can hold several gifts, shown as one sum: gifts of 12 and 8 points read as 20.
        float points = 0;
        for (const OpeningGift& g : o.gifts) points += g.points;
        text += pick(kOutcomes[1]) + " " + host::FormatGeneral(points);
        if (o.lostGifts > 0)
            text += Colour("#ff8a2b", ru ? " (мимо: " + std::to_string(o.lostGifts) + ")"
                                         : " (to nobody: " + std::to_string(o.lostGifts) + ")");
    }
    // Chances under 1 percent get a second decimal, so 0.35 stays 0.35 and is not rounded to one
    // place; 2.5 shows as 2.5.
    return text + "  " + Colour("#c9d6ff", Fixed(chance, chance < 1 ? 2 : 1) + "%");
}

}  // namespace

// Writes no text itself: the labels are refilled by the next Update that finds the page active.
void LuckScreen::Open() {
    m_language = -1;  // compose afresh
    widgets::Show(Page, true);
}

void LuckScreen::Close() { widgets::Show(Page, false); }

void LuckScreen::Update() {
    // A hidden page costs nothing, and changes made meanwhile are picked up after it opens again.
    if (!Page || !Page->activeInHierarchy()) return;
    const int language = Loc ? Loc->GlobLoc : 0;
    const host::PrefStore& store = Store();
    // The same key as kNext in LuckHistory.cpp. Record changes it with each entry, so it shows
    // that there is something new even when the ring is full and the number of kept openings stays
    // at 1000.
    const int entries = store.ReadInt("LuckLogNext");
    // Whole seconds keep the comparison below from failing on every fraction, so play time alone
    // causes at most one rebuild per second.
    const float played = std::floor(stats::PlayedSeconds(store));
    // Compose decodes up to 1000 stored lines, which is too much work to repeat when nothing shown
    // has changed.
    if (language == m_language && entries == m_entries && played == m_played) return;
    m_language = language;
    m_entries = entries;
    m_played = played;
    Compose();
}

void LuckScreen::Compose() {
    const Texts texts(Loc);
    if (!texts) return;
    const bool ru = texts.Russian();
    const host::PrefStore& store = Store();
    const LuckTotals t = luck::Totals(store);

    texts.Write(Title, "УДАЧА", "LUCK");
    texts.Write(RecentTitle, "ПОСЛЕДНИЕ ОТКРЫТИЯ", "LAST OPENINGS");

    // Luck as found against expected: above 100 % the player has been luckier than the odds.
    const float ratio = t.frayersExpected > 0 ? t.frayersFound / t.frayersExpected : 0;
    // Without any expected frayers there is no ratio to judge, so the tone stays neutral and the
    // percentage below is left out. With 3 found and 2.5 expected the ratio is 1.2, shown as 120%
    // in the lucky colour.
    const char* tone = t.frayersExpected <= 0 ? "#ffffff" : ratio >= 1 ? "#2edd1c" : "#ff8a2b";
    std::string luck = (ru ? "Воинов найдено: " : "Frayers found: ") + std::to_string(t.frayersFound) +
                       (ru ? ", ожидалось " : ", expected ") + Fixed(t.frayersExpected, 2);
    if (t.frayersExpected > 0)
        luck += "  " + Colour(tone, std::to_string(static_cast<int>(std::lround(ratio * 100))) + "%");
    widgets::SetText(Luck, luck);
    widgets::SetText(Stars, (ru ? "Звёздных сил: " : "Star powers: ") + std::to_string(t.starsFound) +
                                (ru ? ", ожидалось " : ", expected ") + Fixed(t.starsExpected, 2));
    // Two separate losses: gifts that no frayer could take are counted as gifts, and points cut at
    // the cap are summed as points.
    widgets::SetText(Nobody, (ru ? "Очки силы в никуда: " : "Power points to nobody: ") + std::to_string(t.lostGifts) +
                                 (ru ? " подарков, " : " gifts, ") + Whole(t.nobodyPoints) +
                                 (ru ? " очков сверх предела" : " points over the cap"));
    widgets::SetText(Played, (ru ? "Время в игре: " : "Time played: ") + Duration(stats::PlayedSeconds(store), ru) +
                                 (ru ? "   Нажатий: " : "   Taps: ") + std::to_string(stats::Taps(store)));

    std::string sources = ru ? "Откуда ящики: " : "Boxes from: ";
    // Starts at 1 to leave out the unknown source, so these numbers can add up to less than all
    // openings.
    for (int s = 1; s < kBoxSources; ++s)
        sources += (s > 1 ? ", " : "") + std::string(ru ? kSources[s].ru : kSources[s].en) + " " +
                   std::to_string(t.bySource[static_cast<size_t>(s)]);
    widgets::SetText(Sources, sources);

    // Indexed by the value of Earned, so the order must follow that enum.
    static constexpr Words kEarned[kEarnedSources] = {{"ящики", "boxes"},     {"капсулы", "capsules"},
                                                      {"награды", "rewards"}, {"реклама", "ads"},
                                                      {"доход", "income"},    {"магазин", "store"}};
    // Lists only the sources that brought something in, for example "Coins: boxes 120, ads 30". If
    // none did, first is still true at the end and the line shows a plain 0.
    auto earned = [&](Currency currency, std::string_view ru_, std::string_view en_, const char* colour) {
        std::string text = Colour(colour, std::string(ru ? ru_ : en_)) + ": ";
        bool first = true;
        for (int s = 0; s < kEarnedSources; ++s) {
            const float v = stats::EarnedFrom(store, currency, static_cast<Earned>(s));
            if (v <= 0) continue;
            text += (first ? "" : ", ") + std::string(ru ? kEarned[s].ru : kEarned[s].en) + " " + Whole(v);
            first = false;
        }
        return first ? text + "0" : text;
    };
    widgets::SetText(Coins, earned(Currency::Coins, "Монеты", "Coins", "#ffd54a"));
    widgets::SetText(Gems, earned(Currency::Gems, "Кристаллы", "Gems", "#3ef2b0"));

    const std::vector<Opening> recent = luck::Recent(store);
    for (size_t i = 0; i < Rows.size(); ++i) {
        if (i < recent.size()) {
            // Recent returns the oldest first, so the rows count back from its end: with 20
            // openings, row 0 shows index 19 and row 1 index 18.
            widgets::SetText(Rows[i], Row(recent[recent.size() - 1 - i], ru));
        } else {
            // Rows without an opening are blanked so that no earlier text stays in them; with an
            // empty history the first row says so.
            widgets::SetText(Rows[i], i == 0 ? std::string(ru ? "Пока ничего не открыто" : "Nothing opened yet") : "");
        }
    }
}

}  // namespace game
