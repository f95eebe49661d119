#pragma once
// What the screen check reports: one problem of one node of a screen, named by its
// node path, with the text it concerns and what is wrong in a few words.

#include <string>

namespace eng {
class Node;
}  // namespace eng

namespace screencheck {

enum class ProblemKind {
    // Texts (TextFit.h).
    Outside,
    Overlap,
    BadBreak,
    Wrapped,
    // Pictures (PictureFit.h).
    Covered,
    OverPaintedText,
    PaintedTextShows,
};

// "outside", "overlap", "bad-break", "wrapped", "covered", "over-painted-text",
// "painted-text-shows".
const char* kindName(ProblemKind kind);

struct Problem {
    ProblemKind kind;
    std::string path;    // of the node below the root
    std::string text;    // the label's text, or the text painted into the picture
    std::string detail;  // what is wrong, in a few words
};

// The path of `node` below `root`: names joined by '/', an unnamed node written as
// "#TAG", or "[INDEX]" (its place among its parent's children) without a tag. A
// picture a widget shows is named by the widget.
std::string nodePath(const eng::Node& node, const eng::Node& root);

// One line: "KIND PATH \"TEXT\": DETAIL".
std::string describe(const Problem& problem);

}  // namespace screencheck
