/*
 * Checks the fixed character table, which turns a tier and a number, both counted from 1, into a
 * store key and a Russian and an English name. The keys are the prefixes under which a character's
 * values are saved, so their exact text matters. An unknown character gives an empty text or a
 * null tier, not an error.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Roster.h"

namespace {

TEST(Roster, KeysFollowTierAndNumberWithoutLeadingZeros) {
    const std::tuple<int, int, const char*> cases[] = {
        {1, 1, "НачалВоин_1"},
        {1, 10, "НачалВоин_10"},
        {1, 11, "НачалВоин_11"},
        {2, 4, "РедкийВоин_4"},
        {3, 2, "СверхВоин_2"},
        {4, 6, "ЭпикВоин_6"},
        {5, 1, "МифичВоин_1"},
        {6, 5, "ЛегенВоин_5"},
        {7, 4, "ХромВоин_4"},
        {1, 12, ""},
        {0, 1, ""},
        {8, 1, ""},
        {2, 0, ""},
        {7, -1, ""},
    };
    for (auto [tier, number, key] : cases) {
        EXPECT_EQ(game::RosterKey(tier, number), key) << tier << "/" << number;
        // An empty expected key also marks the pairs that are no character, such as 1/12, one past
        // the end of tier 1.
        EXPECT_EQ(game::IsCharacter(tier, number), *key != '\0');
    }
    EXPECT_EQ(std::string_view(game::CharacterKey(1, 10, "Lvl")), "НачалВоин_10Lvl");
    // The suffix must not come back alone: a bare Lvl is the key of the player's own level.
    EXPECT_EQ(std::string_view(game::CharacterKey(9, 1, "Lvl")), "");
    EXPECT_EQ(game::Tier(0), nullptr);
    EXPECT_EQ(game::Tier(7)->fullFrameSprite, "ХромФрейерПолное");
}

TEST(Roster, CanonicalOrderCoversEveryCharacterOnceWithTwoNames) {
    const auto& roster = game::Roster();
    std::set<std::string> keys, ru, en;
    int previousTier = 1, previousNumber = 0;
    for (size_t i = 0; i < roster.size(); ++i) {
        auto [tier, number] = roster[i];
        // Starting from 1/0, the first entry must be 1/1; after that either the number grows by
        // one or the tier rises.
        EXPECT_TRUE(tier > previousTier || (tier == previousTier && number == previousNumber + 1)) << i;
        previousTier = tier;
        previousNumber = number;
        EXPECT_EQ(game::RosterKeys()[i], game::RosterKey(tier, number));
        keys.insert(game::RosterKeys()[i]);
        auto name = game::CharacterName(tier, number);
        EXPECT_FALSE(name.ru.empty());
        EXPECT_FALSE(name.en.empty());
        ru.emplace(name.ru);
        en.emplace(name.en);
    }
    // A set drops duplicates, so a repeated key would leave fewer than 41, the sum of the tier
    // sizes below.
    EXPECT_EQ(keys.size(), 41u);
    EXPECT_EQ(ru.size(), 41u) << "display names are distinct";
    EXPECT_EQ(en.size(), 41u);
    EXPECT_TRUE(game::CharacterName(1, 12).ru.empty());
    int sizes[] = {11, 4, 5, 6, 6, 5, 4};
    for (int t = 1; t <= 7; ++t) EXPECT_EQ(game::TierSize(t), sizes[t - 1]);
}

}  // namespace
