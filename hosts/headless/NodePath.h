#pragma once
// Finds a node by a path of names, as a script writes it: "bg/scrollMain/btnDoor" walks
// direct children by name (a scroll view's children are those of its content), and a
// "**" segment lets the next name stand at any depth below ("**/btnYes"), searched
// depth first in child order. The first match wins; null when nothing matches. An
// empty path is the root itself.

#include <string_view>

namespace eng {
class Node;
}

eng::Node* findNodeByPath(eng::Node* root, std::string_view path);
