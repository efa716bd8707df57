/*
 * Defines which characters exist and how their saved keys are spelled. Everything derives from
 * kTiers: Roster lists tier and number in table order, and RosterKeys holds the matching key at
 * the same index. The lookups rely on those two arrays staying parallel.
 */
#include "core/Roster.h"

namespace game {

namespace {

// A row's position is its tier minus one. The first string begins every saved key of the tier, so
// changing it cuts existing saves off from their characters.
constexpr std::array<TierInfo, kTierCount> kTiers{{
    {"НачалВоин", 11, "НачаФрейер", "НачаФрейерПолное"},
    {"РедкийВоин", 4, "РедкФрейер", "РедкФрейерПолное"},
    {"СверхВоин", 5, "СверФрейер", "СверФрейерПолное"},
    {"ЭпикВоин", 6, "ЭпикФрейер", "ЭпикФрейерПолное"},
    {"МифичВоин", 6, "МифиФрейер", "МифиФрейерПолное"},
    {"ЛегенВоин", 5, "ЛегеФрейер", "ЛегеФрейерПолное"},
    {"ХромВоин", 4, "ХромФрейер", "ХромФрейерПолное"},
}};

// Roster() fills a fixed array without checking the index, so a larger sum would write past its
// end and a smaller one would leave blank entries.
static_assert([] {
    int total = 0;
    for (auto& tier : kTiers) total += tier.size;
    return total == kRosterSize;
}());

}  // namespace

const TierInfo* Tier(int tier) {
    if (tier < 1 || tier > kTierCount) return nullptr;
    return &kTiers[static_cast<size_t>(tier - 1)];
}

int TierSize(int tier) {
    const TierInfo* info = Tier(tier);
    return info ? info->size : 0;
}

// An unknown tier has size 0, so no number passes. Callers rely on this before they dereference
// Tier(tier).
bool IsCharacter(int tier, int number) { return number >= 1 && number <= TierSize(tier); }

std::string RosterKey(int tier, int number) {
    if (!IsCharacter(tier, number)) return {};
    return std::string(Tier(tier)->keyPrefix) + "_" + std::to_string(number);
}

const std::string& RosterKeyRef(int tier, int number) {
    static const std::string kNone;
    if (!IsCharacter(tier, number)) return kNone;
    // Tiers are laid out one after the other in the roster's canonical order.
    size_t index = 0;
    // Tier 3, number 2 skips 11 + 4 = 15 entries and adds 1, giving index 16.
    for (int t = 1; t < tier; ++t) index += static_cast<size_t>(TierSize(t));
    return RosterKeys()[index + static_cast<size_t>(number - 1)];
}

// Must spell prefix, underscore and number exactly as RosterKey does, or both would address
// different saved values.
host::Key CharacterKey(int tier, int number, std::string_view suffix) {
    if (!IsCharacter(tier, number)) return host::Key();
    return host::Key(Tier(tier)->keyPrefix, '_', number, suffix);
}

const std::array<RosterEntry, kRosterSize>& Roster() {
    static const std::array<RosterEntry, kRosterSize> roster = [] {
        std::array<RosterEntry, kRosterSize> out{};
        size_t i = 0;
        for (int tier = 1; tier <= kTierCount; ++tier)
            for (int number = 1; number <= TierSize(tier); ++number) out[i++] = {tier, number};
        return out;
    }();
    return roster;
}

const std::array<std::string, kRosterSize>& RosterKeys() {
    static const std::array<std::string, kRosterSize> keys = [] {
        std::array<std::string, kRosterSize> out;
        for (size_t i = 0; i < kRosterSize; ++i) out[i] = RosterKey(Roster()[i].tier, Roster()[i].number);
        return out;
    }();
    return keys;
}

const RosterEntry* EntryOfKey(std::string_view key) {
    const auto& keys = RosterKeys();
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &Roster()[i];
    return nullptr;
}

}  // namespace game
