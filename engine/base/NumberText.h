#pragma once
// Numbers read from and written as text, the same way everywhere in the engine and
// whatever the process locale: settings values, plist leaves, stored counts.
//
// The readers take the number at the start of the text, as atoi/atof do: leading
// white space and a sign are allowed, and reading stops at the first character that
// cannot continue the number.

#include <cstdint>
#include <string>

namespace eng {

// The decimal integer at the start of `text`, saturated at the int64 limits
// ("99999999999999999999" gives INT64_MAX). 0 when there is none. `end`, when
// given, receives the first character after the number (`text` when there is none).
int64_t parseLeadingInteger(const char* text, const char** end = nullptr);

// The floating-point number at the start of `text` (decimal or hexadecimal, "inf",
// "nan"); out-of-range values give +-inf or 0 as strtod does. 0 when there is none.
double parseLeadingDouble(const char* text, const char** end = nullptr);
float parseLeadingFloat(const char* text, const char** end = nullptr);

// The shortest text that reads back to exactly the same number: 0.1 -> "0.1",
// 100 -> "100", 1e20 -> "1e+20", infinity -> "inf".
std::string formatShortest(double value);
std::string formatShortest(float value);

// The text "%02d" prints, without printf: 7 -> "07", 12 -> "12", 123 -> "123",
// -3 -> "-3". Names built from a number many times a frame use it.
std::string formatTwoDigits(int value);

}  // namespace eng
