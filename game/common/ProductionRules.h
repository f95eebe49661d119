#pragma once
// What the production rules take from the settings, bounded by what it means: a
// boost's multiplier and the production level that picks a door's entry.

#include "engine/base/Value.h"

namespace ProductionRules {

// The multiplier item/boost/<boost>/effect_mag of a running boost. One that is
// missing or not above 0 counts as 1: it would stop production while the boost
// runs, or divide by 0 where the boost is taken out again.
double boostMultiplier(const eng::ValueMap& settings, int boost);

// The production levels that have an entry production/<level>.
inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 8;
// A stored "fecundity_level" as the entry it picks: a level outside 1..8 is read as
// the nearest one.
int levelEntry(int fecundityLevel);

}  // namespace ProductionRules
