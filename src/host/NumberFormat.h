#pragma once

#include <string>

namespace host {

// The general number text the game shows: seven significant digits, no trailing zeros, exponent
// form ("1.5E+10", "1E-05") when the decimal exponent is below -4 or at least 7. Ties round half
// away from zero on the float's exact value. NaN -> "NaN", infinities -> "Infinity"/"-Infinity";
// negative zero prints as "0".
std::string FormatGeneral(float v);

// An income rate or total: the general text of the value rounded to hundredths ("7", "0.3", "0.25").
// Rates are tenths, but a single-precision sum of a few dozen of them drifts into the seventh digit
// ("7.000001", "6.999999"), which the general text alone would show. From 100000 up the hundredths
// are past the seventh digit, so the general text applies as it is.
std::string FormatRate(float v);

// Fixed "0.0000": four decimals, at least one integer digit, the float's exact value rounded half
// away from zero (0.00005f is really 4.99999987e-05 and so prints "0.0000"). A value that rounds to
// zero prints without a sign. Large values print all their integer digits.
std::string FormatFixed4(float v);

// The shortest decimal that reads back as the same float (std::to_chars round-trip form), for
// debug output: "0.1", "48693.676", "1e+20", "-0", "nan", "inf".
std::string FormatShortest(float v);

}  // namespace host
