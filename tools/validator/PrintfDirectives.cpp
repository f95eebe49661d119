/*
 * Scans a text from one percent sign to the next, collecting each directive with its value type
 * and stopping at the first one it cannot accept.
 */
#include "tools/validator/PrintfDirectives.h"

namespace validator {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Empty for every other letter, which is how length modifiers are refused: "%ld" stops at the l
// and is reported as "%l".
std::optional<std::string> typeOfConversion(char letter) {
    switch (letter) {
        case 'd':
        case 'i': return "int";
        case 's': return "string";
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G': return "double";
        default: return std::nullopt;
    }
}

}  // namespace

PrintfReading readPrintfDirectives(std::string_view text) {
    PrintfReading reading;
    size_t pos = 0;
    while ((pos = text.find('%', pos)) != std::string_view::npos) {
        if (pos + 1 < text.size() && text[pos + 1] == '%') {
            pos += 2;
            continue;
        }
        // Skips flags, width and precision so that end lands on the conversion letter. In "%02d"
        // the 0 is taken as a flag and the 2 as the width. In "50% off" the blank counts as a
        // flag, so "% o" is refused.
        size_t end = pos + 1;
        while (end < text.size() && std::string_view("-+ #0").find(text[end]) != std::string_view::npos) ++end;
        while (end < text.size() && isDigit(text[end])) ++end;
        if (end < text.size() && text[end] == '.') {
            ++end;
            while (end < text.size() && isDigit(text[end])) ++end;
        }
        if (end >= text.size()) {
            reading.error = "the directive \"" + std::string(text.substr(pos)) + "\" is cut off at the end";
            return reading;
        }
        const std::optional<std::string> type = typeOfConversion(text[end]);
        const std::string directive(text.substr(pos, end + 1 - pos));
        if (!type) {
            // Directives read before the faulty one stay in the result, so callers must look at
            // error first.
            reading.error = "the directive \"" + directive + "\" is not one of %d %i %s %f %e %g";
            return reading;
        }
        reading.directives.push_back({directive, *type});
        pos = end + 1;
    }
    return reading;
}

}  // namespace validator
