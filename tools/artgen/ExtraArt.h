#pragma once
// Pictures outside the class and story sets: the splash picture (a file of its own,
// not a frame) and the promotion icons of "icon-114".

#include "tools/artgen/ArtContext.h"
#include "tools/artgen/FrameCatalog.h"

namespace artgen {

void addPromotionArt(FrameCatalog& catalog);
// The 640 x 1136 splash picture with the game's title and its door.
Image drawSplash(ArtContext& context);

} // namespace artgen
