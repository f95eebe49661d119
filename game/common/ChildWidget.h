#pragma once
// Finds a direct child of a layout widget by its name, as the kind of widget the
// caller expects ("btnClose" as a button). A child that is missing or of another
// kind logs one line naming it and gives null, so the caller can pass it over.

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Widget.h"

template <typename WidgetKind = eng::ui::Widget>
WidgetKind* childWidget(eng::Node* parent, const char* name) {
    if (parent == nullptr) return nullptr;
    auto* widget = dynamic_cast<WidgetKind*>(parent->getChildByName(name));
    if (widget == nullptr) eng::log("layout: %s has no widget %s", parent->getName().c_str(), name);
    return widget;
}
