#pragma once
// The little characters of the game drawn from shapes: head, body, legs, a class hat,
// a class tool in the front hand and level ornaments (sash, cape, crown, level badge).
// One drawing serves the walkers, the icons, the dialog pictures and the stand pictures.

#include "tools/artgen/Caption.h"
#include "tools/artgen/Painter.h"

namespace artgen {

inline constexpr int kClassCount = 11;
inline constexpr int kLevelCount = 4;

// Class n (1..11) has its own hue, evenly spread round the colour wheel.
float classHue(int classNumber);
Rgba classBodyColor(int classNumber);
Rgba classAccentColor(int classNumber);

struct Box {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

struct FigureLook {
    int classNumber = 1; // 1..11
    int level = 1;       // 1..4: sash from 2, cape from 3, crown at 4
    bool facingLeft = true;
    bool showLevelBadge = true;
    bool greyedOut = false; // the locked look: colours washed to grey
};

// Draws the character so that it fills the box (feet on the box's bottom edge).
void drawFigure(Painter& painter, Caption& caption, const FigureLook& look, Box box);
// The class's tool, upright, centred on (cx, cy), about `size` pixels tall.
void drawClassTool(Painter& painter, int classNumber, float cx, float cy, float size, bool greyedOut = false);
// A padlock centred on (cx, cy), `size` pixels tall.
void drawPadlock(Painter& painter, float cx, float cy, float size);
// `count` small gold stars in a row centred on (cx, cy).
void drawStarRow(Painter& painter, int count, float cx, float cy, float starRadius);
// Outline width that reads well at the given picture height.
float outlineWidthFor(float height);

} // namespace artgen
