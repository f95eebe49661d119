#pragma once
// Widgets of a loaded layout by the names code walks: "imgDialog/btnHeart" is the
// child btnHeart of the root's child imgDialog, each found among direct children as
// the game finds them (a scroll view's children are its inner container's).

#include <string>

#include "engine/ui/Widget.h"

namespace validator {

// Null when a name on the way is not a direct child.
eng::ui::Widget* findWidget(eng::ui::Widget* root, const std::string& path);

// "button", "image", "panel" or "scroll"; "widget" for any other kind.
std::string kindOf(const eng::ui::Widget& widget);

// Whether `widget` has a direct child widget of that name.
bool hasChildNamed(const eng::ui::Widget& widget, const std::string& name);

}  // namespace validator
