#pragma once
// The courtyard's frames outside the classes: mascots and their balloon, the raid
// enemy with its attack and death frames, the boss, and the life gauge.

#include "tools/artgen/FrameCatalog.h"

namespace artgen {

void addHomeArt(FrameCatalog& catalog);

} // namespace artgen
