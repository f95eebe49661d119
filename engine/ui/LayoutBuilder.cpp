/*
 * Turns a parsed JSON object into a tree of widgets. buildWidget picks the class from "kind", runs
 * the rows of kFields that fit that kind, logs the fields it does not know, and then hands the
 * children to buildChildren, which calls buildWidget again one level deeper. WidgetSite carries
 * the widget and its path to the field functions and checks the values. A bad value is logged and
 * left out or clamped, and a bad child is skipped, so the rest of the tree is still built.
 */
#include "engine/ui/LayoutBuilder.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <functional>
#include <optional>

namespace eng::ui {

using nlohmann::json;

namespace {

// One bit a kind, so that a field can list several: kPanel | kScrollView is 9, and a test with
// kButton (2) gives 0.
enum KindBit : unsigned { kPanel = 1u, kButton = 2u, kImageView = 4u, kScrollView = 8u };
constexpr unsigned kEveryKind = kPanel | kButton | kImageView | kScrollView;

struct KindInfo {
    const char* name;
    KindBit bit;
    RefPtr<Widget> (*create)();
};

// The lambdas capture nothing, so they convert to plain function pointers. A new kind needs a bit,
// a place in kEveryKind and a row here.
const KindInfo kKinds[] = {
    {"Panel", kPanel, [] { return RefPtr<Widget>(Layout::create()); }},
    {"Button", kButton, [] { return RefPtr<Widget>(Button::create()); }},
    {"ImageView", kImageView, [] { return RefPtr<Widget>(ImageView::create()); }},
    {"ScrollView", kScrollView, [] { return RefPtr<Widget>(ScrollView::create()); }},
};

// The match is exact and case-sensitive; null means an unknown kind, and the caller then skips the
// widget.
const KindInfo* findKind(const std::string& name) {
    for (const KindInfo& kind : kKinds) {
        if (name == kind.name) return &kind;
    }
    return nullptr;
}

struct ImageRef {
    std::string name;
    TextureResType type;
};

// A widget being built: the widget as each kind's class, where it sits in the document,
// and the readers of field values, which log what does not fit and give nothing.
class WidgetSite {
public:
    // A pointer is null when the widget is not of that class, so a field function may use only the
    // pointer its kinds guarantee. "clipping" goes through `panel` for scroll views as well, which
    // relies on a ScrollView also being a Layout. The builder, path and widget are held by
    // reference and must outlive the site.
    WidgetSite(const LayoutBuilder& builder, const std::string& path, Widget& widget)
        : widget(widget),
          panel(dynamic_cast<Layout*>(&widget)),
          button(dynamic_cast<Button*>(&widget)),
          imageView(dynamic_cast<ImageView*>(&widget)),
          scrollView(dynamic_cast<ScrollView*>(&widget)),
          _builder(builder),
          _path(path) {}

    // The format is argument 2 for the attribute because `this` counts as argument 1.
    void report(const char* format, ...) const __attribute__((format(printf, 2, 3))) {
        va_list args;
        va_start(args, format);
        _builder.reportV(_path, format, args);
        va_end(args);
    }

    std::optional<bool> readBool(const char* field, const json& value) const {
        if (value.is_boolean()) return value.get<bool>();
        report("\"%s\" is not a boolean", field);
        return std::nullopt;
    }

    std::optional<std::string> readString(const char* field, const json& value) const {
        if (value.is_string()) return value.get<std::string>();
        report("\"%s\" is not a string", field);
        return std::nullopt;
    }

    // An integer, clamped into [min, max].
    std::optional<int> readInt(const char* field, const json& value, int min, int max) const {
        // A number written with a fraction, such as 3.0, is refused rather than rounded.
        if (!value.is_number_integer()) {
            report("\"%s\" is not an integer", field);
            return std::nullopt;
        }
        // An unsigned value above INT64_MAX would turn negative as int64_t and clamp to the wrong
        // end. For an opacity of 9223372036854775808, INT64_MAX is passed on instead, and the
        // result is 255, not 0.
        const bool beyondSigned = value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{INT64_MAX};
        return clampInt(field, beyondSigned ? INT64_MAX : value.get<int64_t>(), min, max);
    }

    // Two numbers; with `nonNegative`, each is raised to 0 when below.
    std::optional<Vec2> readPair(const char* field, const json& value, bool nonNegative = false) const {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
            report("\"%s\" is not a pair of numbers", field);
            return std::nullopt;
        }
        Vec2 pair(value[0].get<float>(), value[1].get<float>());
        // Each part is raised on its own: [-5, 20] becomes (0, 20).
        if (nonNegative && (pair.x < 0 || pair.y < 0)) {
            report("\"%s\" is negative: raised to 0", field);
            pair = Vec2(std::max(pair.x, 0.0f), std::max(pair.y, 0.0f));
        }
        return pair;
    }

    // [r, g, b], each channel clamped into 0..255.
    std::optional<Color3B> readColor(const char* field, const json& value) const {
        // All three channels are checked before any is read, so a colour is taken whole or not at
        // all.
        if (!value.is_array() || value.size() != 3 ||
            !std::all_of(value.begin(), value.end(), [](const json& c) { return c.is_number_integer(); })) {
            report("\"%s\" is not three integer channels", field);
            return std::nullopt;
        }
        uint8_t channels[3];
        // readInt gives nothing only for a non-integer, which the check above has ruled out, so
        // the dereference holds. A channel of 300 is logged and becomes 255.
        for (size_t i = 0; i < 3; ++i) channels[i] = static_cast<uint8_t>(*readInt(field, value[i], 0, 255));
        return Color3B(channels[0], channels[1], channels[2]);
    }

    // {"frame": name} or {"file": path}.
    std::optional<ImageRef> readImage(const char* field, const json& value) const {
        // Exactly one member is allowed, so an object with both "frame" and "file" is refused
        // instead of one being preferred.
        if (value.is_object() && value.size() == 1) {
            const auto only = value.begin();
            const std::string& key = only.key();
            const json& name = only.value();
            if ((key == "frame" || key == "file") && name.is_string() && !name.get_ref<const std::string&>().empty()) {
                return ImageRef{name.get<std::string>(), key == "frame" ? TextureResType::PLIST : TextureResType::LOCAL};
            }
        }
        report("\"%s\" is not an image reference", field);
        return std::nullopt;
    }

    // Reads the image reference and loads it with `load`; logs one that is not found.
    void loadImage(const char* field, const json& value,
                   const std::function<bool(const std::string&, TextureResType)>& load) const {
        const std::optional<ImageRef> image = readImage(field, value);
        // A malformed reference has already been logged by readImage, so `load` is not called and
        // no second line appears.
        if (image && !load(image->name, image->type)) {
            report("\"%s\": image \"%s\" not found", field, image->name.c_str());
        }
    }

    Widget& widget;
    Layout* const panel;
    Button* const button;
    ImageView* const imageView;
    ScrollView* const scrollView;

private:
    // The comparison is made in 64 bits, before narrowing: 4294967296 is clamped to `max`, where a
    // plain cast to int would give 0.
    int clampInt(const char* field, int64_t value, int min, int max) const {
        if (value < min || value > max) {
            report("\"%s\" is out of range %d..%d: clamped", field, min, max);
            return static_cast<int>(std::clamp<int64_t>(value, min, max));
        }
        return static_cast<int>(value);
    }

    const LayoutBuilder& _builder;
    const std::string& _path;
};

// One row for each field name: the kinds that accept it and the function that applies it. Being in
// the table is also what makes a name known to isFieldOf.
struct Field {
    const char* name;
    unsigned kinds;
    // Null for the fields the builder reads itself.
    void (*apply)(const WidgetSite& site, const json& value);
};

// In the order they are applied (a view's size before its inner size).
const Field kFields[] = {
    {"kind", kEveryKind, nullptr},
    {"children", kEveryKind, nullptr},
    {"name", kEveryKind,
     [](const WidgetSite& s, const json& v) {
         if (auto name = s.readString("name", v)) s.widget.setName(*name);
     }},
    {"tag", kEveryKind,
     [](const WidgetSite& s, const json& v) {
         // A tag of 0 is not applied, so the widget keeps the tag it was created with.
         if (auto tag = s.readInt("tag", v, INT_MIN, INT_MAX); tag && *tag != 0) s.widget.setTag(*tag);
     }},
    {"position", kEveryKind,
     [](const WidgetSite& s, const json& v) {
         if (auto position = s.readPair("position", v)) s.widget.setPosition(*position);
     }},
    {"size", kEveryKind,
     [](const WidgetSite& s, const json& v) {
         // This row stands before the image rows, so a given size is already set when an image
         // offers its own.
         if (auto size = s.readPair("size", v, true)) s.widget.setContentSize(Size(size->x, size->y));
     }},
    {"anchor", kEveryKind,
     [](const WidgetSite& s, const json& v) {
         if (auto anchor = s.readPair("anchor", v)) s.widget.setAnchorPoint(*anchor);
     }},
    {"z", kEveryKind,
     [](const WidgetSite& s, const json& v) {
         if (auto z = s.readInt("z", v, INT_MIN, INT_MAX)) s.widget.setLocalZOrder(*z);
     }},
    {"visible", kEveryKind,
     [](const WidgetSite& s, const json& v) {
         if (auto visible = s.readBool("visible", v)) s.widget.setVisible(*visible);
     }},
    {"opacity", kEveryKind,
     [](const WidgetSite& s, const json& v) {
         // The cast loses nothing, since readInt has clamped the value to 0..255.
         if (auto opacity = s.readInt("opacity", v, 0, 255)) s.widget.setOpacity(static_cast<uint8_t>(*opacity));
     }},
    {"color", kEveryKind,
     [](const WidgetSite& s, const json& v) {
         if (auto color = s.readColor("color", v)) s.widget.setColor(*color);
     }},
    {"touchEnabled", kEveryKind,
     [](const WidgetSite& s, const json& v) {
         // Without this field the kind's own default stands; a button, for example, is
         // touch-enabled by its init.
         if (auto enabled = s.readBool("touchEnabled", v)) s.widget.setTouchEnabled(*enabled);
     }},
    {"background", kPanel,
     [](const WidgetSite& s, const json& v) {
         if (!v.is_object() || !v.contains("color")) {
             s.report("\"background\" is not an object with a colour");
             return;
         }
         for (const auto& [key, value] : v.items()) {
             // An unknown member is only logged; the colour and opacity are still used.
             if (key != "color" && key != "opacity") s.report("\"background\": unknown field \"%s\"", key.c_str());
         }
         // Read before any setter runs, so a bad colour leaves the panel with no background at
         // all.
         const std::optional<Color3B> color = s.readColor("background.color", v["color"]);
         if (!color) return;
         // A missing opacity means 255. One that is not an integer gives nothing here and becomes
         // 255 below, while -1 is clamped to 0.
         const std::optional<int> opacity = v.contains("opacity") ? s.readInt("background.opacity", v["opacity"], 0, 255) : 255;
         s.panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
         s.panel->setBackGroundColor(*color);
         s.panel->setBackGroundColorOpacity(static_cast<uint8_t>(opacity.value_or(255)));
     }},
    {"backgroundImage", kPanel,
     [](const WidgetSite& s, const json& v) {
         s.loadImage("backgroundImage", v, [&](const std::string& name, TextureResType type) {
             s.panel->setBackGroundImage(name, type);
             // setBackGroundImage returns nothing, so success is read back from the panel for
             // loadImage to report.
             return s.panel->hasBackGroundImage();
         });
     }},
    {"clipping", kPanel | kScrollView,
     [](const WidgetSite& s, const json& v) {
         if (auto clipping = s.readBool("clipping", v)) s.panel->setClippingEnabled(*clipping);
     }},
    {"normal", kButton,
     [](const WidgetSite& s, const json& v) {
         s.loadImage("normal", v, [&](const std::string& n, TextureResType t) { return s.button->loadTextureNormal(n, t); });
     }},
    {"pressed", kButton,
     [](const WidgetSite& s, const json& v) {
         s.loadImage("pressed", v, [&](const std::string& n, TextureResType t) { return s.button->loadTexturePressed(n, t); });
     }},
    {"disabled", kButton,
     [](const WidgetSite& s, const json& v) {
         s.loadImage("disabled", v,
                     [&](const std::string& n, TextureResType t) { return s.button->loadTextureDisabled(n, t); });
     }},
    {"image", kImageView,
     [](const WidgetSite& s, const json& v) {
         s.loadImage("image", v, [&](const std::string& n, TextureResType t) { return s.imageView->loadTexture(n, t); });
     }},
    {"flipX", kImageView,
     [](const WidgetSite& s, const json& v) {
         if (auto flip = s.readBool("flipX", v)) s.imageView->setFlippedX(*flip);
     }},
    {"direction", kScrollView,
     [](const WidgetSite& s, const json& v) {
         // Nothing is set on the view: the value is only checked, and anything but "vertical" is
         // logged.
         if (auto direction = s.readString("direction", v); direction && *direction != "vertical") {
             s.report("\"direction\" \"%s\" is not supported: vertical is used", direction->c_str());
         }
     }},
    {"innerSize", kScrollView,
     [](const WidgetSite& s, const json& v) {
         if (auto size = s.readPair("innerSize", v, true)) s.scrollView->setInnerContainerSize(Size(size->x, size->y));
     }},
};

// A child's step in a widget path: its name, or its place among its siblings.
std::string pathStep(const json& child, size_t index) {
    // Called before the child is known to be an object; find on any other JSON value gives end(),
    // and the index is used. The third child without a usable name becomes "[2]", as in
    // "root/[2]".
    const auto name = child.find("name");
    if (name != child.end() && name->is_string() && !name->get_ref<const std::string&>().empty()) {
        return name->get<std::string>();
    }
    // Appended piece by piece: g++ 12 warns falsely about `"[" + std::string` at -O3.
    std::string step("[");
    step += std::to_string(index);
    step += ']';
    return step;
}

// Knows "kind" and "children" too, though their rows have no function, so they are not logged as
// unknown. A name that belongs to another kind is unknown here: "normal" on a Panel gives false.
bool isFieldOf(const std::string& name, KindBit kind) {
    return std::any_of(std::begin(kFields), std::end(kFields),
                       [&](const Field& field) { return (field.kinds & kind) && name == field.name; });
}

}  // namespace

void LayoutBuilder::report(const char* format, ...) const {
    va_list args;
    va_start(args, format);
    // The empty path makes reportV leave out the path part; callers that have a path write it into
    // the message.
    reportV({}, format, args);
    va_end(args);
}

void LayoutBuilder::reportV(const std::string& path, const char* format, va_list args) const {
    // Formatted once, up front; the result is then logged through %s, so a percent sign in a name
    // or path is not read as a format.
    const std::string message = formatStringV(format, args);
    if (path.empty()) {
        log("LayoutReader: %s: %s", _source.c_str(), message.c_str());
    } else {
        log("LayoutReader: %s: %s: %s", _source.c_str(), path.c_str(), message.c_str());
    }
}

RefPtr<Widget> LayoutBuilder::buildRoot(const json& object) const {
    if (!object.is_object()) {
        report("root: not an object");
        return nullptr;
    }
    // The root counts as level 1. The result is null when its kind is missing or unknown, so the
    // caller must check it.
    return buildWidget(object, "root", 1);
}

RefPtr<Widget> LayoutBuilder::buildWidget(const json& object, const std::string& path, int depth) const {
    // The kind comes first because it decides both the class to create and the fields that apply.
    const auto kindField = object.find("kind");
    if (kindField == object.end() || !kindField->is_string()) {
        report("%s: no kind: skipped", path.c_str());
        return nullptr;
    }
    const KindInfo* kind = findKind(kindField->get_ref<const std::string&>());
    if (!kind) {
        report("%s: unknown kind \"%s\": skipped", path.c_str(), kindField->get_ref<const std::string&>().c_str());
        return nullptr;
    }
    RefPtr<Widget> widget = kind->create();
    const WidgetSite site(*this, path, *widget);
    // Walks the table, not the object, so the order of fields in the JSON does not matter: "size"
    // is applied before "innerSize" even when written after it.
    for (const Field& field : kFields) {
        if (!field.apply || !(field.kinds & kind->bit)) continue;
        const auto value = object.find(field.name);
        if (value != object.end()) field.apply(site, *value);
    }
    // A separate pass, because the loop above looks up only known names and would pass over a
    // misspelt one in silence.
    for (const auto& [name, value] : object.items()) {
        if (!isFieldOf(name, kind->bit)) site.report("unknown field \"%s\"", name.c_str());
    }
    // Children are built last, when the parent already has its own fields.
    if (const auto children = object.find("children"); children != object.end()) {
        buildChildren(*widget, *children, path, depth);
    }
    return widget;
}

void LayoutBuilder::buildChildren(Widget& parent, const json& children, const std::string& path, int depth) const {
    if (!children.is_array()) {
        report("%s: \"children\" is not an array", path.c_str());
        return;
    }
    // Stops the recursion: a widget at level kMaxDepth is built, but its children are dropped
    // together with one log line. An empty list at that level is accepted without a message.
    if (!children.empty() && depth >= kMaxDepth) {
        report("%s: children nested deeper than %d levels: skipped", path.c_str(), kMaxDepth);
        return;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const json& child = children[i];
        // The index counts every entry, skipped ones included, so it matches the position in the
        // JSON array.
        const std::string childPath = path + "/" + pathStep(child, i);
        if (!child.is_object()) {
            report("%s: not an object: skipped", childPath.c_str());
            continue;
        }
        // buildWidget has already logged why a result is null; that child is left out with its
        // whole subtree, and its siblings are still added in array order.
        if (RefPtr<Widget> widget = buildWidget(child, childPath, depth + 1)) parent.addChild(widget);
    }
}

}  // namespace eng::ui
