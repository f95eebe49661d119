#pragma once
// Finding a widget anywhere below a node by its name, for tests and tools (the game
// itself walks direct children with getChildByName).

#include <string>

namespace eng {
class Node;
}

namespace eng::ui {

class Widget;

// The first widget named `name` in a depth-first walk of `root`'s tree in child order,
// `root` included; scroll views are searched through their inner containers. Null when
// there is none.
Widget* seekWidgetByName(Node* root, const std::string& name);

}  // namespace eng::ui
