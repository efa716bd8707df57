#include "host/NumberFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

namespace host {
namespace {

struct Case {
    float value;
    const char* expected;
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(FormatGeneral, Table) {
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {12.0f, "12"},
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {-3.0f, "-3"},
        {0.3333333f, "0.3333333"},
        {48693.676f, "48693.68"},
        {123456.7f, "123456.7"},
        {9999999.0f, "9999999"},
        {1000000.0f, "1000000"},
        {10000000.0f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {-12345678.0f, "-1.234568E+07"},
        {1.5e10f, "1.5E+10"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {0.000099999997f, "0.0001"},  // carries into a new digit and into fixed form
        {0.00001f, "1E-05"},
        {-0.000015f, "-1.5E-05"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {9.9999999e6f, "1E+07"},    // the float is 10000000 itself
        {1999999.875f, "2000000"},  // carry through the nines
        // Exact ties go away from zero, unlike printf's round-half-even.
        {1234568.5f, "1234569"},
        {-1234568.5f, "-1234569"},
        {12345685.0f, "1.234569E+07"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.expected) << "value " << c.value;
}

// Sums of tenths drift in the seventh digit; the rate text must not show it.
TEST(FormatRate, Table) {
    float eightTenths = 0;
    for (int i = 0; i < 8; ++i) eightTenths += 0.1f;  // eight frayers earning a tenth each
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {7.000001f, "7"},
        {6.9999996f, "7"},
        {0.1f + 0.2f, "0.3"},
        {eightTenths, "0.8"},
        {30.400007f, "30.4"},
        {0.1f, "0.1"},
        {5.6f, "5.6"},
        {0.25f, "0.25"},
        {0.125f, "0.13"},  // exact tie, away from zero
        {-1.005f, "-1"},   // really -1.00499999...
        {0.004f, "0"},
        {-0.004f, "0"},    // no sign on a zero
        {99.995f, "100"},  // really 99.9950027..., carries into the whole part
        {99999.99f, "99999.99"},
        {123456.7f, "123456.7"},  // from here the general text
        {12345678.0f, "1.234568E+07"},
        {kNaN, "NaN"},
        {-kInf, "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatRate(c.value), c.expected) << "value " << c.value;
}

TEST(FormatFixed4, Table) {
    const Case cases[] = {
        {0.0f, "0.0000"},
        {-0.0f, "0.0000"},
        {12.5f, "12.5000"},
        {0.1234f, "0.1234"},
        {-1.5f, "-1.5000"},
        {1.0f, "1.0000"},
        {0.99994f, "0.9999"},   // really 0.999939978...
        {0.99996f, "1.0000"},   // carries into the integer digit
        {0.00005f, "0.0000"},   // really 4.99999987e-05
        {0.00015f, "0.0002"},   // really 1.50000007e-04
        {-0.00004f, "0.0000"},  // no sign on a zero
        {0.03125f, "0.0313"},   // exact tie, away from zero
        {-0.03125f, "-0.0313"},
        {123456.7f, "123456.7031"},  // the float's own value, not its 7-digit text
        {1e20f, "100000002004087734272.0000"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFixed4(c.value), c.expected) << "value " << c.value;
}

TEST(FormatShortest, Table) {
    const Case cases[] = {
        {0.1f, "0.1"}, {48693.676f, "48693.676"}, {1.0f, "1"}, {1e20f, "1e+20"}, {-2.5f, "-2.5"}, {-0.0f, "-0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatShortest(c.value), c.expected) << "value " << c.value;
}

// Finite floats spread over every exponent, sign and mantissa region.
template <class Check>
void ForSampledFloats(Check check) {
    for (uint64_t bits = 0; bits <= 0xffffffffULL; bits += 85889) {
        float v = std::bit_cast<float>(static_cast<uint32_t>(bits));
        if (std::isfinite(v)) check(v);
    }
}

// True when |v| lies exactly halfway between two values of `digits` significant digits.
bool IsSignificantTie(float v, int digits) {
    char buf[160];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 120);
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));  // "d.ddd...e+XX"
    std::string_view after = text.substr(0, text.find('e')).substr(static_cast<size_t>(digits) + 1);
    return after[0] == '5' && after.find_first_not_of('0', 1) == std::string_view::npos;
}

// printf rounds correctly too, differing only on exact ties and on the sign of zero.
TEST(FormatGeneral, AgreesWithPrintfAwayFromTies) {
    int compared = 0;
    ForSampledFloats([&](float v) {
        if (v == 0 || IsSignificantTie(v, 7)) return;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(v));
        ASSERT_EQ(FormatGeneral(v), expected) << "bits " << std::bit_cast<uint32_t>(v);
        ++compared;
    });
    EXPECT_GT(compared, 40000);
}

TEST(FormatFixed4, AgreesWithPrintfAwayFromTies) {
    ForSampledFloats([&](float v) {
        // The tables cover ties and values rounding to zero, which printf prints as "-0.0000".
        double scaled = std::fabs(static_cast<double>(v)) * 10000.0;
        if (scaled - std::floor(scaled) == 0.5 || std::round(scaled) == 0) return;
        char expected[128];
        std::snprintf(expected, sizeof expected, "%.4f", static_cast<double>(v));
        ASSERT_EQ(FormatFixed4(v), expected) << "bits " << std::bit_cast<uint32_t>(v);
    });
}

TEST(FormatShortest, ReadsBackAsTheSameFloat) {
    ForSampledFloats([](float v) {
        std::string text = FormatShortest(v);
        float back = 0;
        auto res = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(res.ec, std::errc{}) << text;
        ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v)) << text;
    });
}

}  // namespace
}  // namespace host
