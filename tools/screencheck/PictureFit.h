#pragma once
// Whether the pictures of a screen keep clear of its texts: walks every visible label
// and picture below a root node in draw order and reports three kinds of problem, each
// naming the label or the picture by its node path.
//
// - covered: a picture drawn above a label hides part of its letters (where the
//   picture is at least half opaque);
// - over-painted-text: a label lies over text painted into a picture drawn before it
//   (as tools/painted_text.json lists them), where no opaque picture between the two
//   hides that text;
// - painted-text-shows: a picture put on a widget (drawn on it as one of its
//   descendants) covers the text painted into the widget's own picture in part, or
//   lets it show through: a text must be left whole or hidden whole.
//
// Only labels and pictures of one layer (one child of the root: the screen, the
// header, a dialog, ...) are compared, since a dialog lies over the screen by design.
// Pictures are sprites, those that image views, buttons and panels show included; the
// letters of a label are its text, not pictures.

#include <vector>

#include "tools/screencheck/PaintedTextList.h"
#include "tools/screencheck/Problem.h"

namespace eng {
class Node;
}  // namespace eng

namespace screencheck {

std::vector<Problem> checkPictures(eng::Node& root, const PaintedTextList& painted);

}  // namespace screencheck
