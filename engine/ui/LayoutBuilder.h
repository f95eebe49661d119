#pragma once
// Turns the widget objects of a layout document into widgets (engine/ui/LayoutFormat.md,
// sections 3 to 6): the kinds, their fields and defaults, children in order, and the
// handling of every malformed part. Each problem is logged as one line naming the
// document and the widget's path ("root/imgDialog/btnHeart").

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdarg>
#include <string>

namespace eng::ui {

class Widget;

class LayoutBuilder {
public:
    // Widgets nested deeper than this (the root being level 1) are skipped.
    static constexpr int kMaxDepth = 32;

    // `source` names the document in log lines.
    explicit LayoutBuilder(std::string source) : _source(std::move(source)) {}

    // The root widget with its subtree; null when the object is not a widget of a known
    // kind.
    RefPtr<Widget> buildRoot(const nlohmann::json& object) const;

    // One log line about the document.
    void report(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    // One log line about the widget at `path` (about the document when it is empty).
    void reportV(const std::string& path, const char* format, va_list args) const
        __attribute__((format(printf, 3, 0)));

private:
    RefPtr<Widget> buildWidget(const nlohmann::json& object, const std::string& path, int depth) const;
    void buildChildren(Widget& parent, const nlohmann::json& children, const std::string& path, int depth) const;

    std::string _source;
};

}  // namespace eng::ui
