#include "host/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace host {

namespace {

constexpr int kGeneralDigits = 7;
// A float's exact decimal expansion never has more than 112 significant digits.
constexpr int kExactDigits = 113;

// Floating-point std::to_chars is missing from some standard libraries (the browser build's);
// there the C library's printf, which prints exact expansions too, stands in. The program never
// changes the C locale, so printf's decimal point is always '.'.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
constexpr bool kFloatToChars = true;
#else
constexpr bool kFloatToChars = false;
#endif

template <class T>
std::string_view Print(char* buf, size_t size, T v, std::chars_format format, int precision) {
    if constexpr (kFloatToChars) {
        auto res = std::to_chars(buf, buf + size, v, format, precision);
        return {buf, static_cast<size_t>(res.ptr - buf)};
    } else {
        const char* pattern = format == std::chars_format::scientific ? "%.*e" : "%.*f";
        int n = std::snprintf(buf, size, pattern, precision, static_cast<double>(v));
        return {buf, n > 0 ? std::min(static_cast<size_t>(n), size - 1) : 0};
    }
}

// Non-finite values print the same in every format that names them.
bool FormatNonFinite(float v, std::string& out) {
    if (std::isnan(v)) {
        out = "NaN";
        return true;
    }
    if (std::isinf(v)) {
        out = v < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

// Rounds the digit string up by one in its last place, carrying; a carry out of the first digit
// shifts the exponent.
void RoundUp(std::string& mantissa, int& exponent) {
    int i = static_cast<int>(mantissa.size()) - 1;
    while (i >= 0 && mantissa[static_cast<size_t>(i)] == '9') mantissa[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
        ++mantissa[static_cast<size_t>(i)];
    } else {
        mantissa.insert(mantissa.begin(), '1');
        mantissa.pop_back();
        ++exponent;
    }
}

// The significant digits of |v| and the decimal exponent of the first, from to_chars' scientific
// form with `precision` digits after the point; `digits` receives them without the point.
void Scientific(double v, int precision, char* buf, size_t size, std::string_view& digits, int& exponent, char* out) {
    std::string_view text = Print(buf, size, v, std::chars_format::scientific, precision);
    size_t e = text.find('e');
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    size_t n = 0;
    for (char c : text.substr(0, e))
        if (c != '.') out[n++] = c;
    digits = std::string_view(out, n);
}

// The significant digits of |v| rounded to `digits` places, half away from zero, and the decimal
// exponent of the first one. Ties must be judged on the exact value, which printf's
// round-half-even would not do: seventeen digits of it decide every case but one, where the digits
// after the cut read exactly 50000..., and only the full expansion tells a tie from a near miss.
void RoundSignificant(float v, int digits, std::string& mantissa, int& exponent) {
    const double exact = std::fabs(static_cast<double>(v));
    char buf[kExactDigits + 16], flat[kExactDigits + 16];
    std::string_view all;
    Scientific(exact, 16, buf, sizeof buf, all, exponent, flat);
    std::string_view rest = all.substr(static_cast<size_t>(digits));
    if (rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos)
        Scientific(exact, kExactDigits - 1, buf, sizeof buf, all, exponent, flat);

    mantissa.assign(all.substr(0, static_cast<size_t>(digits)));
    if (all[static_cast<size_t>(digits)] >= '5') RoundUp(mantissa, exponent);
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
}

}  // namespace

std::string FormatGeneral(float v) {
    std::string out;
    if (FormatNonFinite(v, out)) return out;
    if (v == 0) return "0";
    // Whole numbers below the exponent form, the counters' usual case, print as integers.
    if (std::fabs(v) < 1e7f && v == std::trunc(v)) {
        char buf[16];
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<int32_t>(v));
        return std::string(buf, res.ptr);
    }

    std::string digits;
    int exponent = 0;
    RoundSignificant(v, kGeneralDigits, digits, exponent);

    if (v < 0) out += '-';
    if (exponent < -4 || exponent >= kGeneralDigits) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        size_t intDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, intDigits);
            out += '.';
            out.append(digits, intDigits);
        }
    }
    return out;
}

std::string FormatRate(float v) {
    if (!std::isfinite(v) || std::fabs(v) >= 1e5f) return FormatGeneral(v);
    // v * 100 needs at most 24 + 7 bits, so it is exact in a double and std::round rounds the true
    // value half away from zero.
    const double hundredths = std::round(std::fabs(static_cast<double>(v)) * 100.0);
    const auto whole = static_cast<int64_t>(hundredths) / 100;
    const auto cents = static_cast<int>(static_cast<int64_t>(hundredths) % 100);
    std::string out = v < 0 && hundredths != 0 ? "-" : "";
    out += std::to_string(whole);
    if (cents != 0) {
        out += '.';
        out += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) out += static_cast<char>('0' + cents % 10);
    }
    return out;
}

std::string FormatFixed4(float v) {
    std::string out;
    if (FormatNonFinite(v, out)) return out;

    // A float times 10^4 needs at most 24 + 14 bits, so the product is exact in a double and
    // std::round applies half-away-from-zero to the true value.
    double scaled = std::round(std::fabs(static_cast<double>(v)) * 10000.0);
    char buf[64];
    std::string digits(Print(buf, sizeof buf, scaled, std::chars_format::fixed, 0));
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');

    if (v < 0 && scaled != 0) out += '-';
    out.append(digits, 0, digits.size() - 4);
    out += '.';
    out.append(digits, digits.size() - 4);
    return out;
}

std::string FormatShortest(float v) {
    char buf[64];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
#else
    std::string out;
    if (FormatNonFinite(v, out)) return std::string(std::signbit(v) ? "-" : "") + (std::isnan(v) ? "nan" : "inf");
    // As std::to_chars: the fewest significant digits that read back as the same float, written
    // plainly or with an exponent, whichever is shorter (plainly on a tie).
    int precision = 0;
    for (; precision < 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    std::string scientific(buf);
    size_t e = scientific.find('e');
    int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9') digits += c;
    std::string plain = v < 0 || (v == 0 && std::signbit(v)) ? "-" : "";
    if (exponent < 0) {
        plain += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
        // A whole number: as long as the digits padded with zeros, and exact, so the closest.
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
        plain = buf;
    } else {
        plain += digits.substr(0, static_cast<size_t>(exponent) + 1) + '.' +
                 digits.substr(static_cast<size_t>(exponent) + 1);
    }
    return plain.size() <= scientific.size() ? plain : scientific;
#endif
}

}  // namespace host
