#pragma once
// The node tree as the runner's `tree` command prints it: one line per node, in child
// order, indented two spaces per depth below the root:
//
//   KIND NAME tag=T z=Z pos=X,Y size=W,H visible=0|1 opacity=O [frame=NAME] [text="..."]
//
// KIND is the node's class, NAME its name ("-" when it has none); visible and opacity
// are the node's own. `frame` names the picture of a sprite, image view or button (the
// sprite frame's name, or the file it was loaded from, relative to the assets); `text`
// is a label's text, JSON-escaped. Only the public children are walked (a button's
// images and a label's letters are its own parts), and a scroll view's children are
// those of its content. Numbers are printed with at most two decimals.

#include <string>
#include <vector>

namespace eng {
class Node;
}

std::vector<std::string> describeTree(const eng::Node& root);
std::string describeNode(const eng::Node& node);
