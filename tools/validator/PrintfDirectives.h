#pragma once
// The printf directives of a settings text, read by the rules the game's texts follow:
// "%[flags][width][.precision]conversion" with flags from "-+ #0", width and precision
// in decimal digits, and the conversions d i (int), s (text), f F e E g G (double);
// "%%" is a literal percent. Anything else after a '%' (a '*' width, a positional
// "$", a length modifier, %n, another conversion, or the end of the text) is refused:
// the game's safe formatter would print it literally, not as the text means.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace validator {

struct PrintfDirective {
    std::string text;  // "%.1f"
    std::string type;  // int, string, double
};

struct PrintfReading {
    std::vector<PrintfDirective> directives;
    std::optional<std::string> error;  // why the text was refused
};

PrintfReading readPrintfDirectives(std::string_view text);

}  // namespace validator
