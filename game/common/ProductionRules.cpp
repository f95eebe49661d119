/*
 * Reads a boost's multiplier from the settings and bounds a production level, so that level 0
 * picks entry 1 and level 12 entry 8.
 */
#include "game/common/ProductionRules.h"

#include <algorithm>
#include <string>

#include "game/common/Settings.h"

namespace ProductionRules {

double boostMultiplier(const eng::ValueMap& settings, int boost) {
    const double multiplier = Settings::getDouble(settings, "item/boost/" + std::to_string(boost) + "/effect_mag");
    return multiplier > 0 ? multiplier : 1.0;
}

int levelEntry(int fecundityLevel) { return std::clamp(fecundityLevel, kLowestLevel, kHighestLevel); }

}  // namespace ProductionRules
