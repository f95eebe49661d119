#pragma once
// The door frames of the home screen and the production items of the class screen
// (their icons, locked icons and dialog pictures, plain and golden).

#include "tools/artgen/FrameCatalog.h"

namespace artgen {

void addDoorArt(FrameCatalog& catalog);

} // namespace artgen
