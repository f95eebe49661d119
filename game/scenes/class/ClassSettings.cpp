/*
 * Turns class, level and item numbers into settings paths, without zero padding, so class 3, level
 * 2 is "classes/3/2"; unlockAt looks up the entry at such a path and hands it to unlockOf.
 */
#include "game/scenes/class/ClassSettings.h"

#include "game/common/Settings.h"

namespace ClassSettings {

std::string classLevelPath(int classNumber, int level) {
    return "classes/" + std::to_string(classNumber) + "/" + std::to_string(level);
}

std::string productionItemPath(int item) { return "production/" + std::to_string(item); }

int64_t unlockOf(const eng::ValueMap& entry) {
    return Settings::find(entry, "unlock") ? Settings::getInt64(entry, "unlock") : 0;
}

int64_t unlockAt(const eng::ValueMap& settings, const std::string& path) {
    // The entry itself is expected: a missing one is reported.
    return unlockOf(Settings::getMap(settings, path));
}

}  // namespace ClassSettings
