#pragma once
// Buttons and badges the code puts on buttons: the tab badge, the released and
// locked badges, the "on" button face and the replay icons of the prologue and ending.

#include "tools/artgen/FrameCatalog.h"

namespace artgen {

void addBadgeArt(FrameCatalog& catalog);

// Size of the "box_on.png" button face (the level, production, replay and shop buttons).
inline constexpr int kBoxWidth = 140;
inline constexpr int kBoxHeight = 150;

} // namespace artgen
