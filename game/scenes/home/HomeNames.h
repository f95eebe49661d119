#pragma once
// The names the home screen builds from a class number: its panel in the layout and
// its entries in the settings tree (classes and levels keyed by their decimal text).

#include <string>

#include "engine/base/NumberText.h"

namespace home {

inline constexpr int kClassCount = 11;

// "imgClass01" to "imgClass11".
inline std::string classPanelName(int classNumber) { return "imgClass" + eng::formatTwoDigits(classNumber); }
// "classes/<n>" and "classes/<n>/<level>".
inline std::string classPath(int classNumber) { return "classes/" + std::to_string(classNumber); }
inline std::string classLevelPath(int classNumber, int level) {
    return classPath(classNumber) + "/" + std::to_string(level);
}

}  // namespace home
