/*
 * The search is recursive and stops at the first match; nodes that are not widgets cannot match,
 * but their children are still searched.
 */
#include "engine/ui/WidgetLookup.h"

#include "engine/ui/Widget.h"

namespace eng::ui {

Widget* seekWidgetByName(Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (auto* widget = dynamic_cast<Widget*>(root); widget && widget->getName() == name) return widget;
    for (const RefPtr<Node>& child : root->getChildren()) {
        if (Widget* found = seekWidgetByName(child, name)) return found;
    }
    return nullptr;
}

}  // namespace eng::ui
