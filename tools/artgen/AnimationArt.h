#pragma once
// The two armatures of the game and their skins: "GrimlarkLoading" (the loading
// screen, one non-looping movement of 2.5 s covering 640 x 1136) and "ArrowAnimation"
// (the tutorial pointer: points up at rotation 0, bobs, loops).

#include "tools/artgen/ArmatureFile.h"
#include "tools/artgen/FrameCatalog.h"

namespace artgen {

void addAnimationSkins(FrameCatalog& catalog);
ArmatureData loadingArmature();
ArmatureData arrowArmature();

} // namespace artgen
