/*
 * Checks the text that safeFormatArgs makes from a printf-like format, a byte limit and a list of
 * typed arguments. The tests hold tables of cases, and runCases compares the result for each row
 * with the expected text. They cover directives that fit their arguments, directives copied as
 * they stand, arguments of another type, and cutting to the buffer.
 */
#include "game/common/SafeFormat.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The buffer size comes last with a default, so rows name it only when the cut matters. It counts
// the terminator: nine bytes of text need a buffer of 10.
struct Case {
    const char* what;
    std::string format;
    std::vector<FormatArg> args;
    std::string expected;
    size_t buffer = 500;
};

void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Adds the row's name to a failure, which would otherwise point only to the shared
        // comparison below.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(safeFormatArgs(c.format, c.buffer, c.args), c.expected);
    }
}

TEST(SafeFormat, SubstitutesTheDirectivesThatMatchTheArguments) {
    runCases({
        {"text", "%s個", {"1,000"}, "1,000個"},
        {"int", "敵襲撃まで:%d秒", {42}, "敵襲撃まで:42秒"},
        {"i", "%i", {-7}, "-7"},
        {"three kinds in order", "%sを%d体、%.1f倍", {"勇者", 3, 1.25}, "勇者を3体、1.2倍"},
        {"flags and width", "[%5d|%-5d|%05d|%+d|% d]", {42, 42, 42, 5, 5}, "[   42|42   |00042|+5| 5]"},
        {"precision on ints", "%.3d", {7}, "007"},
        {"long modifiers", "%ld %lld", {-3, INT64_MAX}, "-3 9223372036854775807"},
        {"unsigned", "%u", {4000000000u}, "4000000000"},
        {"floating conversions", "%f %.2f %g %e %E %G", {1.5, 3.14159, 0.0001, 12345.678, 0.5, 1e-10},
         "1.500000 3.14 0.0001 1.234568e+04 5.000000E-01 1E-10"},
        {"alternate form", "%#.0f", {3.0}, "3."},
        {"character", "%c%c", {65, 0x3042}, "Aあ"},
        {"text width and precision", "[%4s|%-4s|%.2s]", {"ab", "ab", "abc"}, "[  ab|ab  |ab]"},
        {"percent", "%d%%", {50}, "50%"},
        {"percent takes no argument", "100%% %s", {"ok"}, "100% ok"},
        {"fewer directives than arguments", "%d", {1, 2, 3}, "1"},
    });
}

// A directive copied literally uses up no argument: in "%x %p %d" the 255 is still there for %d.
// The pair %% shrinks to one sign even when the argument list is empty.
TEST(SafeFormat, CopiesEveryOtherDirectiveLiterally) {
    runCases({
        {"beyond the arguments", "%s and %s", {"a"}, "a and %s"},
        {"no arguments at all", "%d %d%%", {}, "%d %d%"},
        {"unknown conversions take no argument", "%x %p %d", {255}, "%x %p 255"},
        {"%n is never honoured", "abc%n%d", {7}, "abc%n7"},
        {"%n with a width", "%5n", {7}, "%5n"},
        {"star width", "%*d", {5, 6}, "%*d"},
        {"positional", "%1$s", {"x"}, "%1$s"},
        {"other length modifiers", "%hd %Lf %zu %jd", {1, 2.0, 3, 4}, "%hd %Lf %zu %jd"},
        {"long on a text", "%ls", {"x"}, "%ls"},
        {"percent at the end", "50%", {1}, "50%"},
        {"lone flags at the end", "%-05", {1}, "%-05"},
    });
}

// A mismatched argument is converted or printed as text, and it still counts as used, so later
// directives keep their own arguments. Here 0xD800 is a surrogate, not a character, and gives the
// replacement character's three bytes.
TEST(SafeFormat, AcceptsArgumentsOfAnotherTypeSafely) {
    runCases({
        {"int under %s", "%s", {42}, "42"},
        {"int under %s keeps the width", "%4s", {42}, "  42"},
        {"double under %s", "%s", {2.5}, "2.5"},
        {"text under %d prints the text", "%d個", {"1,234"}, "1,234個"},
        {"text under %d keeps width and alignment", "[%5d|%-5d]", {"ab", "ab"}, "[   ab|ab   ]"},
        {"text under %f ignores the precision", "%.1f", {"abc"}, "abc"},
        {"int under %f", "%f", {3}, "3.000000"},
        {"double under %d truncates", "%d %d", {3.9, -3.9}, "3 -3"},
        {"huge double under %d saturates", "%d", {1e300}, "9223372036854775807"},
        {"NaN under %d", "%d", {std::numeric_limits<double>::quiet_NaN()}, "0"},
        {"negative under %u", "%u", {-1}, "18446744073709551615"},
        {"text under %c takes its first character", "%c", {"日本"}, "日"},
        {"no character under %c", "%c|%c|%c", {-1, 0, 0xD800}, "\xEF\xBF\xBD|\xEF\xBF\xBD|\xEF\xBF\xBD"},
        {"the mismatched argument is still used up", "%d %s", {"a", "b"}, "a b"},
    });
}

TEST(SafeFormat, CutsToTheBufferOnACharacterBoundary) {
    runCases({
        {"fits exactly", "%s", {"あいう"}, "あいう", 10},
        {"cut before a split character", "%s", {"あいうえお"}, "あい", 9},
        {"Japanese text longer than its buffer", "残り%d分%d秒です。ブーストの効果が続いています", {99999, 59},
         "残り99999分59秒です。ブーストの効果", 50},
        {"one byte buffer holds only the terminator", "abc", {}, "", 1},
        {"no buffer", "abc", {}, "", 0},
        {"precision on %s cuts at a boundary", "[%.4s]", {"日本語"}, "[日]"},
        {"huge width is limited to the buffer", "%999999999d", {1}, std::string(18, ' ') + "1", 20},
        {"huge precision is limited to the buffer", "%.99999999f", {1.0}, "1.00000000000000000", 20},
    });
}

}  // namespace
