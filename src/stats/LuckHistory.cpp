/*
 * Keeps a history of opened containers in the preference store, as one text line per opening plus
 * running totals, and turns both into a printable listing. While an opening is in progress, the
 * Note functions leave its source, chances and cut points under pending keys, and the Pending
 * functions read them back. Record neither reads nor erases those keys: the caller fills an
 * Opening from them, records it once, then calls ClearPending. Record writes through Encode, and
 * Recent reads through Decode, which drops a line it cannot accept in full. The totals are
 * separate from the lines, so they go on counting openings whose lines have been overwritten.
 */
#include "stats/LuckHistory.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/Roster.h"
#include "host/Key.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"

namespace game::luck {

namespace {

constexpr std::string_view kLog = "LuckLog";  // + 0..999
// LuckScreen::Update reads this key by its literal text to notice new entries, so a rename has to
// be made there too.
constexpr std::string_view kNext = "LuckLogNext";
constexpr std::string_view kByKind = "LuckSumKind";    // + 1..4
constexpr std::string_view kBySource = "LuckSumFrom";  // + 0..5
constexpr std::string_view kFound = "LuckSumFound";
constexpr std::string_view kExpected = "LuckSumExpected";
constexpr std::string_view kStars = "LuckSumStars";
constexpr std::string_view kStarsExpected = "LuckSumStarsExpected";
constexpr std::string_view kLost = "LuckSumLostGifts";
// Grows in NoteNobody, when the points are lost, and not in Record.
constexpr std::string_view kNobody = "LuckSumNobody";
constexpr std::string_view kOpenFrom = "LuckOpenFrom";
constexpr std::string_view kOpenChance = "LuckOpenChance";  // + 1..7
constexpr std::string_view kOpenCut = "LuckOpenCut";

// Decode accepts only this exact text in the first field, so raising it makes every line already
// saved unreadable to Recent, while the totals stay.
constexpr std::string_view kVersion = "1";
// Version, when, kind, source, outcome, chances, amount, lost gifts, cut points and gifts. The
// gifts field counts even when empty, because Encode still writes the semicolon before it.
constexpr size_t kFields = 10;

// Returns one piece more than there are separators and keeps empty pieces, so "a;;b" gives "a", ""
// and "b", and an empty text gives one empty piece. The pieces are views into the argument, whose
// characters must outlive them.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> out;
    for (size_t start = 0;;) {
        size_t end = s.find(separator, start);
        out.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

std::optional<int> Int(std::string_view s) {
    int v = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses trailing text such as "12x", and the error check refuses a number too
    // large for an int.
    if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// strtof, as the rest of the game reads floats; the whole text must be a finite number.
std::optional<float> Float(std::string_view s) {
    if (s.empty() || s.size() > 40) return std::nullopt;
    // strtof needs a terminating zero, which a view into the middle of a line does not have.
    const std::string text(s);
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof also accepts "inf" and "nan" and returns infinity on overflow; isfinite turns all of
    // these away.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string Number(float v) { return host::FormatShortest(v); }

std::string TwoPlaces(float v) {
    // The largest float has 39 digits before the point, so sign, point, two decimals and
    // terminator come to 44 characters and fit.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// The kind matters because outcome numbers are shared: outcome 4 of a big box is a new frayer,
// while outcome 4 of a capsule is one of its fixed bonuses.
bool IsNewFrayer(int kind, int outcome) { return kind <= 3 && outcome >= 2 && outcome <= 6; }

}  // namespace

std::string_view SourceName(BoxSource from) {
    // Indexed by the enum's value, so the order must follow BoxSource.
    static constexpr std::string_view kNames[kBoxSources] = {"unknown", "store", "road", "pass", "capsule", "ad"};
    const int i = static_cast<int>(from);
    return i >= 0 && i < kBoxSources ? kNames[i] : kNames[0];
}

std::string_view KindName(int kind) {
    static constexpr std::string_view kNames[5] = {"?", "box", "big box", "mega box", "capsule"};
    return kind >= 1 && kind <= 4 ? kNames[kind] : kNames[0];
}

// Writes the values as they are, without range checks; an opening with, say, kind 0 is stored but
// Decode refuses it later. The order of the fields must match the indexes Decode uses.
std::string Encode(const Opening& o) {
    std::string out(kVersion);
    out += ';' + Number(o.when) + ';' + std::to_string(o.kind) + ';' + std::to_string(static_cast<int>(o.from)) + ';' +
           std::to_string(o.outcome) + ';';
    for (size_t i = 0; i < o.chances.size(); ++i) out += (i ? "," : "") + Number(o.chances[i]);
    out += ';' + Number(o.amount) + ';' + std::to_string(o.lostGifts) + ';' + Number(o.cutPoints) + ';';
    for (size_t i = 0; i < o.gifts.size(); ++i) {
        const OpeningGift& g = o.gifts[i];
        // A gift reads tier.number:points, as in "1.2:7.5". The points may contain a dot of their
        // own, which does no harm because Decode splits at the first one.
        out += (i ? "," : "") + std::to_string(g.tier) + '.' + std::to_string(g.number) + ':' + Number(g.points);
    }
    return out;
}

// All or nothing: one bad field, chance or gift rejects the whole line, so callers never get a
// half-filled Opening.
std::optional<Opening> Decode(std::string_view line) {
    const std::vector<std::string_view> f = Split(line, ';');
    if (f.size() != kFields || f[0] != kVersion) return std::nullopt;
    Opening o;
    auto when = Float(f[1]);
    auto kind = Int(f[2]);
    auto from = Int(f[3]);
    auto outcome = Int(f[4]);
    auto amount = Float(f[6]);
    auto lost = Int(f[7]);
    auto cut = Float(f[8]);
    if (!when || !kind || !from || !outcome || !amount || !lost || !cut) return std::nullopt;
    // Later code uses these numbers as array indexes without checking again, for example
    // LuckScreen's Row with the kind, the source and outcome - 1. Widening a range here means
    // widening those tables as well.
    if (*kind < 1 || *kind > 4 || *from < 0 || *from >= kBoxSources || *outcome < 1 || *outcome > 7 || *lost < 0 ||
        *lost > 8 || *cut < 0 || *when < 0)
        return std::nullopt;
    o.when = *when;
    o.kind = *kind;
    o.from = static_cast<BoxSource>(*from);
    o.outcome = *outcome;
    o.amount = *amount;
    o.lostGifts = *lost;
    o.cutPoints = *cut;
    const std::vector<std::string_view> chances = Split(f[5], ',');
    if (chances.size() != o.chances.size()) return std::nullopt;
    for (size_t i = 0; i < chances.size(); ++i) {
        auto c = Float(chances[i]);
        // The limit sits slightly above 100 so that a chance carried just past it by float
        // rounding still reads back.
        if (!c || *c < 0 || *c > 100.01f) return std::nullopt;
        o.chances[i] = *c;
    }
    // Splitting an empty field would give one empty piece, which would fail as a gift and reject a
    // valid opening without gifts.
    if (!f[9].empty()) {
        const std::vector<std::string_view> gifts = Split(f[9], ',');
        if (gifts.size() > 8) return std::nullopt;
        for (std::string_view gift : gifts) {
            const size_t dot = gift.find('.');
            const size_t colon = gift.find(':');
            // With "1:2.5" the colon comes before the dot, and the length computed below would
            // wrap around to a huge unsigned value.
            if (dot == std::string_view::npos || colon == std::string_view::npos || colon < dot) return std::nullopt;
            auto tier = Int(gift.substr(0, dot));
            auto number = Int(gift.substr(dot + 1, colon - dot - 1));
            auto points = Float(gift.substr(colon + 1));
            if (!tier || !number || !points || !IsCharacter(*tier, *number) || *points < 0) return std::nullopt;
            o.gifts.push_back({*tier, *number, *points});
        }
    }
    return o;
}

// Must run once per opening: a second call with the same one takes another slot and adds to every
// total again.
void Record(host::PrefStore& store, const Opening& o) {
    const int next = std::max(0, store.ReadInt(kNext));
    // Entry 1003 goes to slot 3 and replaces entry 3. When the counter stands at 2,000,000,000,
    // this writes slot 0 and the counter restarts at 1001, so the next entry goes to slot 1 as it
    // would have anyway.
    store.WriteString(host::Key(kLog, next % kKept), Encode(o));
    // Near the int's end the count starts again above kKept on the same slot sequence.
    store.WriteInt(kNext, next < 2'000'000'000 ? next + 1 : kKept + next % kKept + 1);

    auto addInt = [&store](std::string_view key, int v) { store.WriteInt(key, store.ReadInt(key) + v); };
    auto addFloat = [&store](std::string_view key, float v) { store.WriteFloat(key, store.ReadFloat(key) + v); };
    if (o.kind >= 1 && o.kind <= 4) addInt(host::Key(kByKind, o.kind), 1);
    addInt(host::Key(kBySource, static_cast<int>(o.from)), 1);
    // Capsules count by kind and source only; their chances belong to fixed bonuses and would
    // distort the expected numbers of frayers and star powers.
    if (o.kind <= 3) {
        float newFrayer = 0;
        // Indexes 1 to 5 are outcomes 2 to 6, the new frayers. If they add up to 5 percent, the
        // box adds 0.05 to the expected count, so twenty such boxes expect one frayer.
        for (size_t i = 1; i <= 5; ++i) newFrayer += o.chances[i];
        addFloat(kExpected, newFrayer / 100);
        addFloat(kStarsExpected, o.chances[6] / 100);
        if (IsNewFrayer(o.kind, o.outcome)) addInt(kFound, 1);
        if (o.outcome == 7) addInt(kStars, 1);
        addInt(kLost, o.lostGifts);
    }
}

// With the counter at 1500 this walks entries 500 to 1499, which is slots 500 to 999 and then 0 to
// 499. Lines that fail to decode are left out, so the result can be shorter than the number of
// slots visited.
std::vector<Opening> Recent(const host::PrefStore& store) {
    const int next = std::max(0, store.ReadInt(kNext));
    const int kept = std::min(next, kKept);
    std::vector<Opening> out;
    out.reserve(static_cast<size_t>(kept));
    for (int n = next - kept; n < next; ++n)
        if (auto o = Decode(store.ReadString(host::Key(kLog, n % kKept)))) out.push_back(std::move(*o));
    return out;
}

LuckTotals Totals(const host::PrefStore& store) {
    LuckTotals t;
    // Counts read back never below 0: a damaged total must not show a negative number of boxes.
    auto count = [&store](std::string_view key) { return std::max(0, store.ReadInt(key)); };
    auto amount = [&store](std::string_view key) {
        // A NaN or infinite value in the save would otherwise spread into the ratio and the texts
        // built from it.
        const float v = store.ReadFloat(key);
        return std::isfinite(v) && v > 0 ? v : 0.0f;
    };
    for (int k = 1; k <= 4; ++k) t.byKind[static_cast<size_t>(k)] = count(host::Key(kByKind, k));
    for (int s = 0; s < kBoxSources; ++s) t.bySource[static_cast<size_t>(s)] = count(host::Key(kBySource, s));
    t.frayersFound = count(kFound);
    t.frayersExpected = amount(kExpected);
    t.starsFound = count(kStars);
    t.starsExpected = amount(kStarsExpected);
    t.lostGifts = count(kLost);
    t.nobodyPoints = amount(kNobody);
    return t;
}

// The enum's number goes into the save, here and in each encoded line, so reordering BoxSource
// would change the meaning of existing saves.
void NoteSource(host::PrefStore& store, BoxSource from) { store.WriteInt(kOpenFrom, static_cast<int>(from)); }

BoxSource PendingSource(const host::PrefStore& store) {
    const int from = store.ReadInt(kOpenFrom);
    return from >= 0 && from < kBoxSources ? static_cast<BoxSource>(from) : BoxSource::Unknown;
}

void NoteChances(host::PrefStore& store, const std::array<float, 7>& chances) {
    // Keys are numbered by outcome, 1 to 7, while the array starts at 0.
    for (size_t i = 0; i < chances.size(); ++i) store.WriteFloat(host::Key(kOpenChance, i + 1), chances[i]);
}

// A bad chance becomes 0 on its own and the others are kept, unlike in Decode, where it rejects
// the entry.
std::array<float, 7> PendingChances(const host::PrefStore& store) {
    std::array<float, 7> out{};
    for (size_t i = 0; i < out.size(); ++i) {
        const float c = store.ReadFloat(host::Key(kOpenChance, i + 1));
        out[i] = std::isfinite(c) && c >= 0 && c <= 100 ? c : 0;
    }
    return out;
}

float PendingCut(const host::PrefStore& store) {
    const float cut = store.ReadFloat(kOpenCut);
    return std::isfinite(cut) && cut > 0 ? cut : 0;
}

// Call it once the entry is recorded. The cut matters most: NoteNobody adds to it, so a leftover
// value would be charged to the next opening.
void ClearPending(host::PrefStore& store) {
    store.Erase(kOpenFrom);
    store.Erase(kOpenCut);
    for (int i = 1; i <= 7; ++i) store.Erase(host::Key(kOpenChance, i));
}

void NoteNobody(host::PrefStore& store, float points, bool inBox) {
    // Written as a negation so that NaN is turned away together with zero and negative points.
    if (!(points > 0)) return;
    store.WriteFloat(kNobody, store.ReadFloat(kNobody) + points);
    // Several cuts in one opening add up: 30 and then 12 leave 42 pending. Reading through
    // PendingCut makes a damaged value start again from 0.
    if (inBox) store.WriteFloat(kOpenCut, PendingCut(store) + points);
}

std::string Listing(const host::PrefStore& store, bool csv) {
    const std::vector<Opening> recent = Recent(store);
    std::string out;
    // CSV names each frayer by its roster key, which stays the same in every language.
    auto gifts = [csv](const Opening& o) {
        std::string text;
        for (const OpeningGift& g : o.gifts) {
            text += (text.empty() ? "" : " ") +
                    (csv ? RosterKey(g.tier, g.number) : std::string(CharacterName(g.tier, g.number).en));
            // A new frayer or a star power carries 0 points and is listed by name alone.
            if (g.points > 0) text += "+" + Number(g.points);
        }
        return text;
    };
    if (csv) {
        out =
            "when_s,kind,from,outcome,points_pct,rare_pct,super_pct,epic_pct,mythic_pct,legendary_pct,star_pct,"
            "amount,lost_gifts,cut_points,gifts\n";
        // The gifts are joined with spaces, not commas, so that however many there are they stay
        // in the last column.
        for (const Opening& o : recent) {
            out += Number(o.when) + ',' + std::string(KindName(o.kind)) + ',' + std::string(SourceName(o.from)) + ',' +
                   std::to_string(o.outcome);
            for (float c : o.chances) out += ',' + Number(c);
            out += ',' + Number(o.amount) + ',' + std::to_string(o.lostGifts) + ',' + Number(o.cutPoints) + ',' +
                   gifts(o) + '\n';
        }
        return out;
    }
    // The totals cover every recorded opening, so their sum can exceed the number listed once the
    // ring has wrapped or a line is skipped.
    const LuckTotals t = Totals(store);
    out = "openings: " + std::to_string(t.Openings()) + " (box " + std::to_string(t.byKind[1]) + ", big box " +
          std::to_string(t.byKind[2]) + ", mega box " + std::to_string(t.byKind[3]) + ", capsule " +
          std::to_string(t.byKind[4]) + "); the last " + std::to_string(recent.size()) + " listed\n";
    out += "frayers found: " + std::to_string(t.frayersFound) + ", expected " + TwoPlaces(t.frayersExpected) +
           "; star powers found: " + std::to_string(t.starsFound) + ", expected " + TwoPlaces(t.starsExpected) + "\n";
    out += "to nobody: " + std::to_string(t.lostGifts) + " power point gifts, " + Number(t.nobodyPoints) +
           " points cut at the cap\n";
    // Text wider than its column is kept whole and pushes the rest of the row to the right.
    auto pad = [](std::string text, size_t width) {
        if (text.size() < width) text.append(width - text.size(), ' ');
        return text;
    };
    out +=
        "when_s    kind      from     outcome  chances: points rare super epic mythic legendary star (%)  amount  "
        "gifts\n";
    for (const Opening& o : recent) {
        std::string line = pad(Number(o.when), 10) + pad(std::string(KindName(o.kind)), 10) +
                           pad(std::string(SourceName(o.from)), 9) + pad(std::to_string(o.outcome), 9);
        std::string chances;
        for (size_t i = 0; i < o.chances.size(); ++i) chances += (i ? " " : "") + host::FormatFixed4(o.chances[i]);
        line += pad(chances, 59) + pad(Number(o.amount), 8) + gifts(o);
        if (o.lostGifts > 0) line += "  (" + std::to_string(o.lostGifts) + " gifts to nobody)";
        if (o.cutPoints > 0) line += "  (" + Number(o.cutPoints) + " cut)";
        out += line + "\n";
    }
    return out;
}

}  // namespace game::luck
