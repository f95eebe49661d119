#pragma once
// The width a label's text box takes on the screen, in its parent's coordinates: its
// own width with its scale applied.

#include "engine/gfx/Label.h"

namespace game::test {

inline float screenWidth(const eng::Label* label) { return label->getWidth() * label->getScaleX(); }

}  // namespace game::test
