/*
 * Splits an expect line into query, relation and value, then judges an answer against them. Parse
 * refuses whatever could not be compared later, so Holds needs no error path of its own. Equality
 * can fall back to text, while ordering and nearness work on numbers alone.
 */
#include "platform/headless/Expectation.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/headless/DriverError.h"
#include "platform/headless/ScriptText.h"

namespace platform::headless {

namespace {

struct Operator {
    std::string_view text;
    Expectation::Relation relation;
};

constexpr std::array<Operator, 5> kOperators{{
    {"==", Expectation::Relation::Equal},
    {"!=", Expectation::Relation::NotEqual},
    {">=", Expectation::Relation::AtLeast},
    {"<=", Expectation::Relation::AtMost},
    {"~=", Expectation::Relation::Near},
}};

std::string_view TextOf(Expectation::Relation relation) {
    for (const Operator& op : kOperators)
        if (op.relation == relation) return op.text;
    return "?";
}

}  // namespace

Expectation Expectation::Parse(std::string_view line) {
    for (size_t pos = 0; pos + 3 <= line.size(); ++pos) {
        if (line[pos] != ' ') continue;
        std::string_view candidate = line.substr(pos + 1, 2);
        // An operator counts only with a space before it and a space or the line's end after it:
        // "f A.b ==" splits at position 5 with an empty value, while "a==b" is never split.
        bool ends = pos + 3 == line.size() || line[pos + 3] == ' ';
        if (!ends) continue;
        for (const Operator& op : kOperators) {
            if (candidate != op.text) continue;
            std::string_view query = text::Trim(line.substr(0, pos));
            // Skips just one space after the operator; further spaces belong to the value.
            std::string_view value = pos + 3 == line.size() ? std::string_view{} : line.substr(pos + 4);
            if (query.empty()) throw DriverError("expect wants a query before " + std::string(op.text));
            bool numeric =
                op.relation == Relation::AtLeast || op.relation == Relation::AtMost || op.relation == Relation::Near;
            if (numeric && !text::ParseNumber(text::Trim(value)))
                throw DriverError(std::string(op.text) + " wants a number, not '" + std::string(value) + "'");
            return Expectation(std::string(query), op.relation, std::string(value));
        }
    }
    throw DriverError("expect wants QUERY ==|!=|>=|<=|~= VALUE");
}

bool Expectation::Same(std::string_view a, std::string_view b) {
    auto x = text::ParseNumber(text::Trim(a));
    auto y = text::ParseNumber(text::Trim(b));
    // Trimming serves the numeric test only. If either side is not a number the raw texts are
    // compared, so " a" differs from "a".
    if (x && y) return *x == *y;
    return a == b;
}

bool Expectation::Holds(std::string_view answer) const {
    switch (m_relation) {
    case Relation::Equal:
        return Same(answer, m_value);
    case Relation::NotEqual:
        return !Same(answer, m_value);
    default:
        break;
    }
    auto got = text::ParseNumber(text::Trim(answer));
    // Dereferenced without a check because Parse has already refused a value that is not a number
    // for these three relations.
    double want = *text::ParseNumber(text::Trim(m_value));
    if (!got) return false;
    switch (m_relation) {
    case Relation::AtLeast:
        return *got >= want;
    case Relation::AtMost:
        return *got <= want;
    default:
        return std::fabs(*got - want) <= kNearTolerance;
    }
}

std::string Expectation::Expected() const {
    if (m_relation == Relation::Equal) return m_value;
    return std::string(TextOf(m_relation)) + " " + m_value;
}

}  // namespace platform::headless
