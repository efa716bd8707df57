#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/PrefStore.h"

namespace game {

// The fixed roster: 41 characters in seven tiers. A character is (tier 1..7, number within the
// tier); its roster key names its portrait sprite and prefixes every saved key of its own.
struct RosterEntry {
    int tier = 0;
    int number = 0;
};

inline constexpr int kTierCount = 7;
inline constexpr int kRosterSize = 41;

struct TierInfo {
    std::string_view keyPrefix;  // "НачалВоин"
    int size;
    std::string_view frameSprite;      // small views: cards, result cards
    std::string_view fullFrameSprite;  // the character detail view
};

// Tier 1..7; anything else is nullptr (the tree only names valid tiers, but a stray value must
// not crash).
const TierInfo* Tier(int tier);
int TierSize(int tier);  // 0 for a tier that does not exist
bool IsCharacter(int tier, int number);

// "СверхВоин_2"; empty for a pair that names no character.
std::string RosterKey(int tier, int number);

// The same key, kept once for the game's life, for callers that need it every frame; empty for
// a pair that names no character.
const std::string& RosterKeyRef(int tier, int number);

// Roster key + suffix without allocating: the store reads hundreds of these per frame.
host::Key CharacterKey(int tier, int number, std::string_view suffix);

// All 41 entries in canonical order: tier 1 to 7, number 1 upwards.
const std::array<RosterEntry, kRosterSize>& Roster();

// Canonical roster keys, built once; index matches Roster().
const std::array<std::string, kRosterSize>& RosterKeys();

// The entry a roster key names (a saved receiver, a portrait's sprite name); nullptr for any
// other text.
const RosterEntry* EntryOfKey(std::string_view key);

// Every character's key with one suffix ("<R>Activate" for each R), resolved to store handles
// once, in canonical order, so a frame that sums or scans them reads an array.
class RosterHandles {
public:
    explicit RosterHandles(std::string_view suffix) : m_suffix(suffix) {}
    const std::array<host::PrefStore::Handle, kRosterSize>& Of(host::PrefStore& store) {
        if (m_store != &store) {
            for (size_t i = 0; i < kRosterSize; ++i) m_handles[i] = store.Resolve(host::Key(RosterKeys()[i], m_suffix));
            m_store = &store;
        }
        return m_handles;
    }

private:
    std::string_view m_suffix;
    const host::PrefStore* m_store = nullptr;
    std::array<host::PrefStore::Handle, kRosterSize> m_handles{};
};

struct DisplayName {
    std::string_view ru;
    std::string_view en;
};
// The character's display name as shown (some in capitals). Empty for a pair that names no one.
DisplayName CharacterName(int tier, int number);

}  // namespace game
