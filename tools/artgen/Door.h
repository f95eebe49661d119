#pragma once
// The door the player taps, at its eight production levels: 1-4 in wood, stone and
// iron, 5-8 the golden set; each level adds ornaments and carries its number.

#include "tools/artgen/Caption.h"
#include "tools/artgen/Figure.h"
#include "tools/artgen/Painter.h"

namespace artgen {

inline constexpr int kDoorLevels = 8;

struct DoorLook {
    int level = 1; // 1..8
    bool greyedOut = false;
    bool open = false;      // the leaf swung aside, light inside
    bool showNumber = true; // the level plate above the door
};

void drawDoor(Painter& painter, Caption& caption, const DoorLook& look, Box box);

} // namespace artgen
