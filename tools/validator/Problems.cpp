/*
 * Gathers problem lines as "file: item: message", leaving out an empty item, and formats the
 * numbers they quote.
 */
#include "tools/validator/Problems.h"

#include <cstdio>

namespace validator {

void ProblemList::add(std::string_view file, std::string_view item, std::string_view message) {
    std::string line(file);
    if (!item.empty()) line.append(": ").append(item);
    line.append(": ").append(message);
    _lines.push_back(std::move(line));
}

void ProblemList::addEngineLog(std::string_view file, const std::vector<std::string>& messages) {
    for (const std::string& message : messages) add(file, "", "the engine says: " + message);
}

std::string numberText(double value) {
    // The longest %.15g result, such as -1.23456789012345e-308, takes 22 characters and fits with
    // its terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

}  // namespace validator
