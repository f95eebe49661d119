/*
 * Converts numbers to and from text without consulting the process locale. Integers are scanned by
 * hand with saturation, floating-point reads go through the C library with an explicit C locale,
 * and shortest output comes from std::to_chars.
 */
#include "engine/base/NumberText.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include <locale.h>

namespace eng {
namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The C locale, so that a process locale with a decimal comma changes nothing.
locale_t cLocale() {
    // Created once on first use and shared by later calls; it is not freed.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

template <typename T>
std::string formatShortestImpl(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // std::to_chars writes no terminator, so the length comes from result.ptr.
    return std::string(buffer, result.ptr);
}

}  // namespace

int64_t parseLeadingInteger(const char* text, const char** end) {
    const char* p = text;
    while (isSpace(*p)) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (*p < '0' || *p > '9') {
        // A sign without a digit is no number: " -x" returns 0 with end back at the leading space.
        if (end) *end = text;
        return 0;
    }
    // Accumulate towards the sign so that INT64_MIN is reachable.
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    constexpr int64_t highest = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    bool saturated = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const int digit = *p - '0';
        // Remaining digits are still consumed so that end lands after the whole number.
        if (saturated) continue;
        if (negative) {
            // Tests before multiplying, so the signed arithmetic cannot overflow. With value at
            // -922337203685477580, digit 8 passes and gives exactly INT64_MIN, while 9 saturates.
            if (value < (lowest + digit) / 10) {
                value = lowest;
                saturated = true;
            } else {
                value = value * 10 - digit;
            }
        } else if (value > (highest - digit) / 10) {
            value = highest;
            saturated = true;
        } else {
            value = value * 10 + digit;
        }
    }
    if (end) *end = p;
    return value;
}

double parseLeadingDouble(const char* text, const char** end) {
    char* stop = nullptr;
    const double value = strtod_l(text, &stop, cLocale());
    if (end) *end = stop;
    return value;
}

float parseLeadingFloat(const char* text, const char** end) {
    char* stop = nullptr;
    const float value = strtof_l(text, &stop, cLocale());
    if (end) *end = stop;
    return value;
}

std::string formatShortest(double value) { return formatShortestImpl(value); }
std::string formatShortest(float value) { return formatShortestImpl(value); }

std::string formatTwoDigits(int value) {
    std::string text = std::to_string(value);
    // A negative value already fills two columns with its sign, so only 0 to 9 are padded.
    if (value >= 0 && value < 10) text.insert(text.begin(), '0');
    return text;
}

}  // namespace eng
