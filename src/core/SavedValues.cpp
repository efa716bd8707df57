#include "core/SavedValues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/Roster.h"
#include "host/Log.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "profile/EditorName.h"

namespace game {

namespace {

constexpr float kFirstLevelNeed = 26;  // "maxOpet" at level 1; +4 per level
constexpr float kNeedPerLevel = 4;
constexpr float kLifetimeCap = 1410;

// No key of the game comes near this in any play: a trillion taps, coins or trophies. Beyond it a
// value is as spoilt as an infinity, and sums of a few such values (the trophies of 41
// characters, the income of the collection) would overflow into one.
constexpr float kBeyondPlay = 1e12f;

bool Spoilt(float value) { return !(std::fabs(value) <= kBeyondPlay); }

// The per-tier count keys of unlocked characters, tiers 2..6.
constexpr std::array<std::string_view, 5> kUnlockedCounts{"RareFray", "SuperFray", "EpicFray", "MythicFray",
                                                          "LegendaryFray"};

// A key in a log line: a damaged save may hold keys of any length.
std::string Shown(std::string_view key) {
    std::string out(FirstCodePoints(key, 40));
    if (out.size() < key.size()) out += "...";
    return out;
}

float Finite(host::PrefStore& store, std::string_view key, float fallback) {
    const float value = store.ReadFloat(key);
    return Spoilt(value) ? fallback : value;
}

// What the save says a spoilt key must be. Most keys are counters whose absence reads 0; the
// few whose absence means more (a level starts at 1, the road too, a saved name has started the
// game) take that value; counts that the characters' own keys fix are counted again.
float DefaultFor(host::PrefStore& store, std::string_view key) {
    if (key == "Lvl" || key == "LvlReawerd") return 1;
    if (key == "StartGame") return 1;  // read as "not 0": the game had been started
    if (key == "maxOpet") {
        const float level = Finite(store, "Lvl", 1);
        return kFirstLevelNeed + kNeedPerLevel * (level >= 1 ? level - 1 : 0);
    }
    int tierOfCount = 0;
    bool eligibleOnly = false;
    if (key.size() == 5 && key.starts_with("Rare") && key[4] >= '1' && key[4] <= '7') {
        tierOfCount = key[4] - '0';
        eligibleOnly = true;
    }
    for (size_t i = 0; i < kUnlockedCounts.size(); ++i)
        if (key == kUnlockedCounts[i]) tierOfCount = static_cast<int>(i) + 2;
    if (tierOfCount == 0) return 0;
    float count = 0;
    for (size_t i = 0; i < Roster().size(); ++i) {
        if (Roster()[i].tier != tierOfCount) continue;
        const std::string& roster = RosterKeys()[i];
        if (store.ReadInt(roster + "Activate") != 1) continue;
        if (eligibleOnly && !(Finite(store, roster + "MAXopet", 0) < kLifetimeCap)) continue;
        count += 1;
    }
    return count;
}

bool IsColour(std::string_view hex) {
    if (hex.size() != 6) return false;
    for (char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

}  // namespace

std::string_view FirstCodePoints(std::string_view text, size_t limit) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xc0) == 0x80) continue;  // inside a character
        if (count == limit) return text.substr(0, i);
        ++count;
    }
    return text;
}

void CheckSavedValues(host::PrefStore& store, host::Log* log) {
    auto note = [log](const std::string& line) {
        if (log) log->Write(line);
    };

    std::vector<std::string> spoilt;
    store.ForEach([&](const std::string& key, const host::StoreValue& value) {
        if (value.type == host::StoreValue::Type::Float && Spoilt(value.f)) spoilt.push_back(key);
    });
    // Character keys first, the counts made from them afterwards; the level before its need.
    std::stable_partition(spoilt.begin(), spoilt.end(), [](const std::string& key) {
        return !(key.starts_with("Rare") || key.ends_with("Fray") || key == "maxOpet");
    });
    for (const std::string& key : spoilt) {
        const float was = store.ReadFloat(key);
        const float now = DefaultFor(store, key);
        store.WriteFloat(key, now);
        const char* what = std::isnan(was)   ? "a value that is not a number"
                           : std::isinf(was) ? "an infinity"
                                             : "a value beyond any play";
        note("store: \"" + Shown(key) + "\" held " + what + ", set to " + host::FormatGeneral(now));
    }

    const std::string& name = store.ReadString("PlayerName");
    if (std::string_view cut = FirstCodePoints(name, EditorName::kNameLimit); cut.size() < name.size()) {
        const size_t bytes = name.size();
        store.WriteString("PlayerName", std::string(cut));
        note("store: the saved name was " + std::to_string(bytes) + " bytes long; cut to " +
             std::to_string(EditorName::kNameLimit) + " characters");
    }
    // The colour is one of the editor's own; anything else would put its whole text into the
    // colour markup of every name label.
    if (const std::string& colour = store.ReadString("ColorName"); !colour.empty() && !IsColour(colour)) {
        store.WriteString("ColorName", "");
        note("store: the saved name colour was not a colour; cleared");
    }
}

}  // namespace game
