#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class PrefStore;
}

namespace game {

// Who handed the player a container.
enum class BoxSource { Unknown, Store, Road, Pass, Capsule, Ad };
inline constexpr int kBoxSources = 6;

// One power point gift, a new frayer or a star power: the character by (tier, number); points
// is 0 for the new frayer or the star power.
struct OpeningGift {
    int tier = 0;
    int number = 0;
    float points = 0;
};

// One opened box, big box, mega box or capsule, as the luck history keeps it.
struct Opening {
    float when = 0;  // seconds played when it closed
    int kind = 0;    // 1 box, 2 big box, 3 mega box, 4 capsule
    BoxSource from = BoxSource::Unknown;
    // In percent, per outcome 1..7. A box: power points, rare, super rare, epic, mythic,
    // legendary, star power, as the roll faced them; a capsule: its seven fixed bonuses.
    std::array<float, 7> chances{};
    int outcome = 0;      // 1..7 (the box's outcome kind or the capsule's bonus)
    float amount = 0;     // a box's coins; a capsule's coins, gems, doubler taps or power points
    int lostGifts = 0;    // power point gifts of the outcome no frayer could take
    float cutPoints = 0;  // points dropped because their frayer reached the cap
    std::vector<OpeningGift> gifts;
};

// Everything ever recorded, kept as running totals beside the bounded list.
struct LuckTotals {
    std::array<int, 5> byKind{};  // [1..4]
    std::array<int, kBoxSources> bySource{};
    int frayersFound = 0;
    float frayersExpected = 0;  // the sum of the new-frayer chances of every box's roll
    int starsFound = 0;
    float starsExpected = 0;
    int lostGifts = 0;
    float nobodyPoints = 0;  // every power point that went to nobody: the cap's cuts, boxes and picks
    int Openings() const { return byKind[1] + byKind[2] + byKind[3] + byKind[4]; }
};

// The player's luck history, in the save. The last kKept openings live in a ring of string keys
// "LuckLog0" .. "LuckLog999", one compact line each ("LuckLogNext" counts every entry ever
// written and so names the next slot); the totals live in "LuckSum*" keys. An opening in progress
// keeps what its entry needs and the running game cannot see at its end (where it came from, the
// chances its roll faced, the points the cap cut off) in "LuckOpen*" keys, so a resumed opening
// records the same entry, once, in the frame it ends. An entry that does not read back (a damaged
// or edited save) is skipped, never followed.
namespace luck {

inline constexpr int kKept = 1000;

void Record(host::PrefStore& store, const Opening& opening);
// The kept openings, oldest first.
std::vector<Opening> Recent(const host::PrefStore& store);
LuckTotals Totals(const host::PrefStore& store);

std::string Encode(const Opening& opening);
std::optional<Opening> Decode(std::string_view line);

// The opening in progress.
void NoteSource(host::PrefStore& store, BoxSource from);
BoxSource PendingSource(const host::PrefStore& store);
void NoteChances(host::PrefStore& store, const std::array<float, 7>& chances);
std::array<float, 7> PendingChances(const host::PrefStore& store);
float PendingCut(const host::PrefStore& store);
void ClearPending(host::PrefStore& store);

// Power points that no frayer took; `inBox` adds them to the opening in progress too.
void NoteNobody(host::PrefStore& store, float points, bool inBox);

std::string_view SourceName(BoxSource from);  // "store", "road", ...
std::string_view KindName(int kind);          // "box", "big box", "mega box", "capsule"

// The history as text for `fray history`: a table, or CSV with a header line.
std::string Listing(const host::PrefStore& store, bool csv);

}  // namespace luck

}  // namespace game
