/*
 * Builds keys by joining text and numbers, and checks their bytes, size and place of storage
 * against plainly built strings. Short keys must stay in the inline buffer, longer ones must move
 * to the heap with nothing lost, and copied or moved keys must not depend on the key they came
 * from.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "host/Key.h"

namespace {

using host::Key;

TEST(KeyTest, ComposesTextAndNumbers) {
    struct Case {
        Key key;
        std::string_view expected;
    };
    const std::string prefix = "СверхВоин_";
    // The lowest int64_t has no positive counterpart, so formatting it by negation would overflow,
    // and the highest uint64_t would print as -1 if narrowed to a signed type.
    const Case cases[] = {
        {Key(), ""},
        {Key("НачалВоин_", 10, "Lvl"), "НачалВоин_10Lvl"},
        {Key(prefix, 2), "СверхВоин_2"},
        {Key(std::string_view("MaxOpet")), "MaxOpet"},
        {Key("a", -5, 'b', 0, ""), "a-5b0"},
        {Key(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {Key(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {Key(Key("roster_", 7), "Count"), "roster_7Count"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key.View(), c.expected);
        EXPECT_EQ(c.key.Size(), c.expected.size());
        EXPECT_TRUE(c.key.IsInline()) << c.expected;
    }
}

TEST(KeyTest, KeysBeyondTheBufferMoveToTheHeapIntact) {
    // Leaves three free bytes, which 123 fills exactly: a full buffer still counts as inline.
    const std::string fits(Key::kInlineCapacity - 3, 'x');
    Key exact(fits, 123);
    EXPECT_TRUE(exact.IsInline());
    EXPECT_EQ(exact.View(), fits + "123");

    // One byte past the buffer, then a long tail, then more parts after spilling.
    const std::string cyrillic = "Ж";  // two bytes, so the spill can land mid-character
    Key over(fits, 12, cyrillic, std::string(300, 'y'), 45);
    EXPECT_FALSE(over.IsInline());
    const std::string expected = fits + "12" + cyrillic + std::string(300, 'y') + "45";
    EXPECT_EQ(over.View(), expected);
    EXPECT_EQ(over.Size(), expected.size());
    over.Append("!");
    EXPECT_EQ(over.View(), expected + "!");
}

TEST(KeyTest, CopiesAndMovesOwnTheirText) {
    const std::string longText(Key::kInlineCapacity * 2, 'q');
    for (const std::string& text : {std::string("short"), longText}) {
        SCOPED_TRACE(text.size());
        Key copy;
        // Both keys outlive the ones they are filled from, so borrowed text would dangle by the
        // checks below.
        Key moved;
        {
            Key original(text, 1);
            copy = original;
            Key source(original);
            moved = std::move(source);
        }
        EXPECT_EQ(copy.View(), text + "1");
        EXPECT_EQ(moved.View(), text + "1");
        Key copied(copy);
        copy.Append(2);
        EXPECT_EQ(copied.View(), text + "1");
        EXPECT_EQ(copy.View(), text + "12");
    }
}

}  // namespace
