/*
 * Expands a template one range at a time: the first range's placeholder is filled with each of its
 * values, and every result is expanded again with the remaining ranges.
 */
#include "tools/validator/FrameNames.h"

#include <stdexcept>

namespace validator {

namespace {

std::string padded(int value, size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

}  // namespace

std::vector<std::string> expandFrameName(const std::string& pattern, const std::vector<NameRange>& ranges) {
    if (ranges.empty()) return {pattern};
    const NameRange& range = ranges.front();
    const std::vector<NameRange> rest(ranges.begin() + 1, ranges.end());
    const size_t open = pattern.find(std::string("{") + range.letter);
    const size_t close = pattern.find('}', open);
    if (open == std::string::npos || close == std::string::npos) {
        throw std::logic_error("frame name " + pattern + " has no placeholder " + range.letter);
    }
    std::vector<std::string> names;
    // A range whose first is above its last yields an empty list, not an error.
    for (int value = range.first; value <= range.last; ++value) {
        // The width is the count of letters between the braces: {NN} gives close - open - 1 = 2,
        // so 7 becomes 07 and 11 stays as it is.
        const std::string name =
            pattern.substr(0, open) + padded(value, close - open - 1) + pattern.substr(close + 1);
        for (std::string& expanded : expandFrameName(name, rest)) names.push_back(std::move(expanded));
    }
    return names;
}

}  // namespace validator
