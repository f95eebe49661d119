/*
 * Walks a loaded widget tree by slash-separated names and tells what kind of widget is found.
 */
#include "tools/validator/WidgetPaths.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"

namespace validator {

eng::ui::Widget* findWidget(eng::ui::Widget* root, const std::string& path) {
    eng::ui::Widget* widget = root;
    size_t start = 0;
    while (widget && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash - start);
        // A missing child, or one that is not a Widget, gives null here and ends the walk. For
        // "a/b", the first round looks up a and the second b, then stops for want of another
        // slash.
        widget = dynamic_cast<eng::ui::Widget*>(widget->getChildByName(name));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return widget;
}

std::string kindOf(const eng::ui::Widget& widget) {
    // The first match wins, so a scroll view that is also a Layout is still named "scroll".
    if (dynamic_cast<const eng::ui::ScrollView*>(&widget)) return "scroll";
    if (dynamic_cast<const eng::ui::Layout*>(&widget)) return "panel";
    if (dynamic_cast<const eng::ui::Button*>(&widget)) return "button";
    if (dynamic_cast<const eng::ui::ImageView*>(&widget)) return "image";
    return "widget";
}

bool hasChildNamed(const eng::ui::Widget& widget, const std::string& name) {
    return dynamic_cast<eng::ui::Widget*>(widget.getChildByName(name)) != nullptr;
}

}  // namespace validator
