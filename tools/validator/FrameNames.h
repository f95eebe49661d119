#pragma once
// Frame-name templates: "{NN}_lv{L}_on_icon.png" with N over 1..11 and L over 1..4
// stands for "01_lv1_on_icon.png" ... "11_lv4_on_icon.png". A placeholder is a letter
// repeated as often as the digits it is padded to ({NN}: two digits, {L}: one).

#include <string>
#include <vector>

namespace validator {

struct NameRange {
    char letter;
    int first;
    int last;
};

std::vector<std::string> expandFrameName(const std::string& pattern, const std::vector<NameRange>& ranges);

}  // namespace validator
