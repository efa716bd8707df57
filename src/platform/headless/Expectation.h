#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::headless {

// One `expect QUERY OP VALUE` line taken apart, and the rule that judges an answer against it.
//   ==, !=  compare as numbers when both sides read as numbers ("2" == "2.0"), else as text;
//   >=, <=  compare numbers; an answer that is not a number fails;
//   ~=      numbers within 1e-4 of each other.
// For >=, <= and ~= a VALUE that is not a number makes the line malformed, not failed.
class Expectation {
public:
    enum class Relation { Equal, NotEqual, AtLeast, AtMost, Near };
    static constexpr double kNearTolerance = 1e-4;

    // Splits at the first " OP " (or a final " OP" with an empty VALUE); throws DriverError when
    // the line has no operator, no query, or a VALUE the operator cannot use.
    static Expectation Parse(std::string_view line);

    const std::string& Query() const { return m_query; }
    const std::string& Value() const { return m_value; }
    Relation Rel() const { return m_relation; }

    bool Holds(std::string_view answer) const;
    // "3" for ==, "!= 3", ">= 3" ... for the others: what a FAIL line says was expected.
    std::string Expected() const;

    // The == rule on its own; selector conditions C[F=V] match by it too.
    static bool Same(std::string_view a, std::string_view b);

private:
    Expectation(std::string query, Relation relation, std::string value)
        : m_query(std::move(query)), m_relation(relation), m_value(std::move(value)) {}

    std::string m_query;
    Relation m_relation;
    std::string m_value;
};

}  // namespace platform::headless
