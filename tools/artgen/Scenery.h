#pragma once
// Backgrounds for the full-screen and story pictures: a sky, distant hills, a meadow
// and, at night, stars. Shared by the scenario background, the story pictures, the
// splash and the loading screen.

#include "tools/artgen/Figure.h"
#include "tools/artgen/Painter.h"

namespace artgen {

enum class Sky { Day, Dusk, Night };

// Fills the box; the horizon sits at `horizon` (0..1 of the box height from the top).
void drawLandscape(Painter& painter, Box box, Sky sky, float horizon);

} // namespace artgen
