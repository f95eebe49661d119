#pragma once
// Finds a node by a path of names, as a tester writes it: "bg/scrollMain/btnDoor"
// walks direct children by name (a scroll view's lookups reach its content), and a
// "**" segment lets the next name stand at any depth below ("**/btnYes"), searched
// depth first in child order. The first match wins; null when nothing matches.

#include <string_view>

namespace eng {
class Node;
}

namespace game::test {

eng::Node* findNodeByPath(eng::Node* root, std::string_view path);

}  // namespace game::test
