#pragma once
// The scenario layer's stand pictures and background, and the six story pictures of
// the prologue and the ending.

#include "tools/artgen/FrameCatalog.h"

namespace artgen {

void addStoryArt(FrameCatalog& catalog);

} // namespace artgen
