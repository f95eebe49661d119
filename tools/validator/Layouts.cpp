// The layouts: each read through the engine's layout reader, with every sheet already
// in the frame cache, and compared with the widgets the game's code looks up.

#include "tools/validator/Checks.h"
#include "tools/validator/WidgetPaths.h"

#include <algorithm>

#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetLookup.h"

namespace validator {

namespace {

// The frame a widget shows now: a button's current look or an image view's picture.
eng::SpriteFrame* shownFrame(const eng::ui::Widget& widget) {
    // A widget that is neither a button nor an image view leaves this null, and the caller gets a
    // null frame.
    eng::Sprite* image = nullptr;
    if (const auto* button = dynamic_cast<const eng::ui::Button*>(&widget)) image = button->getShownImage();
    if (const auto* view = dynamic_cast<const eng::ui::ImageView*>(&widget)) image = view->getImage();
    return image ? image->getSpriteFrame() : nullptr;
}

// Whether the button shows an image of its own when not bright and when disabled.
bool hasOwnPressedAndDisabledLooks(eng::ui::Button& button) {
    // Each look is read right after its state is set, because shownFrame sees just the current
    // one. Brightness goes back on before the button is disabled, so the two looks are not mixed.
    // All three frames must exist and differ from one another: a disabled look that reuses the
    // pressed frame gives false.
    eng::SpriteFrame* normal = shownFrame(button);
    button.setBright(false);
    eng::SpriteFrame* pressed = shownFrame(button);
    button.setBright(true);
    button.setEnabled(false);
    eng::SpriteFrame* disabled = shownFrame(button);
    button.setEnabled(true);
    return normal && pressed && disabled && pressed != normal && disabled != normal && pressed != disabled;
}

// Compares one loaded layout with its expectation and reports every difference it meets instead of
// stopping at the first. It holds references to the context, the expectation and the root, so
// these must outlive it; checkLayouts uses it as a temporary for one call.
class LayoutComparison {
public:
    LayoutComparison(ValidationContext& context, const LayoutExpectation& layout, eng::ui::Widget& root)
        : _context(context), _layout(layout), _root(root), _file("uilayout/" + layout.file) {}

    void compare() {
        checkRoot();
        for (const WidgetExpectation& widget : _layout.widgets) checkWidget(widget);
        checkTags(_root, "root");
    }

private:
    void report(const std::string& item, const std::string& message) { _context.problems.add(_file, item, message); }

    void checkRoot() {
        const eng::Size& size = _root.getContentSize();
        // Each root expectation is optional, and an unset one is not checked. Sizes are compared
        // exactly, without a tolerance.
        if (_layout.rootSize && (size.width != _layout.rootSize->first || size.height != _layout.rootSize->second)) {
            report("root", "size " + numberText(size.width) + " x " + numberText(size.height) + ", expected " +
                               numberText(_layout.rootSize->first) + " x " + numberText(_layout.rootSize->second));
        }
        if (_layout.rootWidth && size.width != *_layout.rootWidth) {
            report("root", "width " + numberText(size.width) + ", expected " + numberText(*_layout.rootWidth));
        }
        if (_layout.maxRootHeight && size.height > *_layout.maxRootHeight) {
            report("root", "height " + numberText(size.height) + ", at most " + numberText(*_layout.maxRootHeight) +
                               " fits its place on the scroll screen");
        }
        // Three cases: unset skips the check, true demands a root that takes touches, false
        // demands one that does not.
        if (_layout.rootTouchEnabled && _root.isTouchEnabled() != *_layout.rootTouchEnabled) {
            report("root", *_layout.rootTouchEnabled ? "must be touch-enabled (modal)" : "must let touches through");
        }
    }

    void checkWidget(const WidgetExpectation& expected) {
        eng::ui::Widget* widget = findWidget(&_root, expected.path);
        if (!widget) {
            // Splits the path for the message: "imgDialog/btnHeart" has its last slash at 9,
            // giving parent "imgDialog" and name "btnHeart". A path without a slash is a name
            // directly under the root.
            const size_t slash = expected.path.rfind('/');
            const std::string parent = slash == std::string::npos ? "the root" : expected.path.substr(0, slash);
            const std::string name = expected.path.substr(slash == std::string::npos ? 0 : slash + 1);
            // This second search by name alone tells a widget that sits under another parent from
            // one that is absent altogether.
            const bool elsewhere = eng::ui::seekWidgetByName(&_root, name) != nullptr;
            report(expected.path, "missing: no widget " + name + " directly under " + parent +
                                      (elsewhere ? " (there is one elsewhere in the tree)" : ""));
            // The checks below all dereference the widget, so a missing one gets this single
            // problem line.
            return;
        }
        const std::string kind = kindOf(*widget);
        // Any one of the listed kinds will do. A wrong kind does not end the checks, since those
        // that follow work on any widget or cast first.
        if (std::find(expected.kinds.begin(), expected.kinds.end(), kind) == expected.kinds.end()) {
            std::string kinds;
            for (const std::string& k : expected.kinds) kinds += (kinds.empty() ? "" : " or ") + k;
            report(expected.path, "is of kind " + kind + ", the game's code needs " + kinds);
        }
        if (expected.visible && widget->isVisible() != *expected.visible) {
            report(expected.path, *expected.visible ? "must be visible at load" : "must be hidden at load");
        }
        if (expected.opacity && widget->getOpacity() != *expected.opacity) {
            report(expected.path, "opacity " + std::to_string(widget->getOpacity()) + " at load, expected " +
                                      std::to_string(*expected.opacity));
        }
        if (expected.noChildren && widget->getChildrenCount() > 0) {
            report(expected.path, "must have no children (the game's code removes them)");
        }
        if (expected.minHeight && widget->getContentSize().height < *expected.minHeight) {
            report(expected.path, "height " + numberText(widget->getContentSize().height) + ", at least " +
                                      numberText(*expected.minHeight) + " holds what the code puts in it");
        }
        if (!expected.frame.empty()) checkFrame(expected, *widget);
        if (expected.pressedAndDisabled) {
            // The cast is null for a widget that is not a button, which is passed over here; the
            // kind check above is the one that judges kinds.
            auto* button = dynamic_cast<eng::ui::Button*>(widget);
            if (button && !hasOwnPressedAndDisabledLooks(*button)) {
                report(expected.path, "needs normal, pressed and disabled images of its own");
            }
        }
    }

    void checkFrame(const WidgetExpectation& expected, const eng::ui::Widget& widget) {
        // The frame must belong to a known sheet before the cache is asked for it; a name that no
        // sheet lists leaves wanted null.
        const auto sheet = _context.frameSheets.find(expected.frame);
        eng::SpriteFrame* wanted = sheet == _context.frameSheets.end()
                                       ? nullptr
                                       : _context.engine->getSpriteFrameCache().getSpriteFrameByName(expected.frame);
        // Frames are compared by pointer, so the widget must show the very object the cache holds
        // under that name. The null test comes first because a widget showing nothing would
        // otherwise match a frame that was not found.
        if (!wanted || shownFrame(widget) != wanted) report(expected.path, "must show the frame " + expected.frame);
    }

    // Walks the tree depth first and builds the path from widget names, such as
    // "root/imgDialog/btnHeart". A child that is not a widget is skipped together with everything
    // below it.
    void checkTags(const eng::Node& node, const std::string& path) {
        if (_context.tables.layouts.isReservedTag(node.getTag())) {
            report(path, "tag " + std::to_string(node.getTag()) + " is one the game's code uses");
        }
        for (const eng::RefPtr<eng::Node>& child : node.getChildren()) {
            if (dynamic_cast<const eng::ui::Widget*>(child.get())) checkTags(*child, path + "/" + child->getName());
        }
    }

    ValidationContext& _context;
    const LayoutExpectation& _layout;
    eng::ui::Widget& _root;
    const std::string _file;
};

// The reader names the widget and the image of every frame it cannot find; the
// frame cache's own line about the same lookup says nothing more.
std::vector<std::string> withoutCacheMisses(std::vector<std::string> log) {
    // Matched by the start of the line, so this text has to stay the same as the one the frame
    // cache logs; otherwise those lines show up as problems again.
    std::erase_if(log, [](const std::string& line) { return line.starts_with("SpriteFrameCache: no sprite frame"); });
    return log;
}

}  // namespace

// Loads each expected layout, reports what the engine logged, compares the tree and keeps it in
// the context. checkScripts looks up its widget names in those kept trees, so this has to run
// before it. One bad file does not stop the others.
void checkLayouts(ValidationContext& context) {
    for (const LayoutExpectation& layout : context.tables.layouts.layouts) {
        const std::string file = "uilayout/" + layout.file;
        if (!context.engine->getFileUtils().isFileExist(file)) {
            context.problems.add(file, "", "missing");
            continue;
        }
        // Declared outside the lambda, which assigns it by reference while engineLogOf collects
        // the messages of the load.
        eng::RefPtr<eng::ui::Widget> root;
        const auto log = engineLogOf([&] { root = context.engine->getLayoutReader().widgetFromJsonFile(file); });
        // Reported before the null test, so that a layout that fails to load still shows the
        // engine's reasons.
        context.problems.addEngineLog(file, withoutCacheMisses(log));
        if (!root) {
            context.problems.add(file, "", "not loaded as a layout");
            continue;
        }
        LayoutComparison(context, layout, *root).compare();
        // The key is the bare file name without "uilayout/", the form in which the script checks
        // ask for it ("Ending.json"). The RefPtr keeps the widgets alive after this loop step.
        context.layouts.emplace(layout.file, root);
    }
}

}  // namespace validator
