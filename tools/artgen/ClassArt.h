#pragma once
// The frames of the eleven classes: walkers, level icons (released and locked), the
// class pictures of the dialogs, and the class items of the shop.

#include "tools/artgen/FrameCatalog.h"

namespace artgen {

void addClassArt(FrameCatalog& catalog);

} // namespace artgen
