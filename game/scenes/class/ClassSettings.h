#pragma once
// Where the class screen finds its settings: the entry of a class level
// (classes/<class>/<level>) and of a production item (production/<item>), and the
// units or door taps an entry needs before it can be bought.

#include <cstdint>
#include <string>

#include "engine/base/Value.h"

namespace ClassSettings {

std::string classLevelPath(int classNumber, int level);
std::string productionItemPath(int item);

// The entry's "unlock" as a signed 64-bit integer; 0 when the entry has none (the
// key is optional, so its absence is not reported).
int64_t unlockOf(const eng::ValueMap& entry);
// The same, of the entry at `path` in the settings tree (an entry that is missing
// is reported and needs nothing).
int64_t unlockAt(const eng::ValueMap& settings, const std::string& path);

}  // namespace ClassSettings
