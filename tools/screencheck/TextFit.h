#pragma once
// Whether the texts of a screen fit: walks every visible label below a root node and
// reports four kinds of problem, each naming the label by its node path.
//
// - outside: the label's text box (what its letters cover, as laid out) leaves its
//   parent panel or the design area;
// - overlap: the text boxes of two visible labels of one parent intersect;
// - bad-break: a line that a wrap (not a line feed) started where the line-breaking
//   rules forbid a break (after an opening bracket, before closing punctuation or a
//   small kana, inside a number, or at the box edge);
// - wrapped: a single-line text that wraps. A label is single-line unless it was
//   given a line height of its own, as every multi-line label of the game is (its
//   line feeds still start new lines).
//
// A label counts as visible when it and all its ancestors are, its displayed opacity
// is above zero and its text has a letter. Inside a scroll view only the horizontal
// extent of the design area counts (the list moves the rest into view).

#include <vector>

#include "engine/base/Types.h"
#include "tools/screencheck/Problem.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

namespace screencheck {

// What the letters of a label cover, in world coordinates (hidden letters too: the
// box is the whole text's); an empty rect when it has no letter with a picture.
eng::Rect textBox(const eng::Label& label);

// Every problem of the visible labels below `root`, in tree order.
std::vector<Problem> checkTexts(const eng::Node& root, const eng::Rect& designArea);

}  // namespace screencheck
