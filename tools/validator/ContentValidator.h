#pragma once
// Checks a whole asset tree through the engine, with the same readers the game uses:
// the sprite sheets, the code's frames, the layouts, the settings trees and their
// scripts, the armatures, the font and the sound table.

#include <string>
#include <vector>

#include "tools/validator/ContentTables.h"

namespace validator {

// The problems found, one line each naming the file and the item; empty when the
// content is sound. `assetsDir` is the folder holding settings.plist.
std::vector<std::string> validateContent(const std::string& assetsDir, const ContentTables& tables);

}  // namespace validator
