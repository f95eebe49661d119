#pragma once
// The machine-readable tables the content is checked against, kept beside the tools
// that write the content: every settings path with its plist type
// (tools/settings/paths.json), every printf text with the arguments the game passes
// and its buffer (tools/settings/formats.json), and the widgets code looks up in each
// layout (tools/layoutgen/expected_widgets.json).
//
// `loadContentTables` throws std::runtime_error when a table is missing or does not
// have the shape described here: that is a fault of the tools, not of the content.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace validator {

struct SettingPath {
    std::string pattern;  // "classes/{N}/{L}/name"
    std::string type;     // string, int, real, int_text, dict
    bool optional = false;
};

// The largest value the game realistically passes for one printf argument.
struct WorstCase {
    enum class Kind {
        Int,            // `number`
        IntSetting,     // the largest integer at `patterns`, plus `number`
        TextSetting,    // the longest text at `patterns`
        Count,          // `number` grouped by thousands, then the text at `unitPath`
        CountSetting,   // the largest integer at `patterns`, grouped, then the unit
        Decimal,        // `number` with one decimal, grouped, then the unit
        DoubleSetting,  // the number at `patterns` that prints longest
    };
    Kind kind = Kind::Int;
    int64_t number = 0;
    std::vector<std::string> patterns;
    std::string unitPath;  // empty: no unit
};

struct FormatArgument {
    std::string type;  // int, string, double
    WorstCase worst;
};

struct FormattedText {
    std::string pattern;
    size_t buffer = 0;  // the result holds at most buffer - 1 bytes
    std::vector<FormatArgument> arguments;
};

struct CopiedText {
    std::string pattern;
    size_t buffer = 0;
};

struct SettingsTables {
    std::map<std::string, std::vector<std::string>> placeholders;
    std::vector<SettingPath> paths;
    std::vector<FormattedText> formats;
    std::vector<CopiedText> copied;
    size_t endingPageBytes = 0;
    size_t storeAddressBytes = 0;

    // Every path the pattern stands for, its {X} placeholders expanded in order.
    std::vector<std::string> expand(const std::string& pattern) const;
};

struct WidgetExpectation {
    std::string path;                // names from the root, joined by '/'
    std::vector<std::string> kinds;  // any of: panel, button, image, scroll
    std::optional<bool> visible;
    std::optional<int> opacity;
    std::optional<float> minHeight;
    std::string frame;               // the sprite frame it shows at load, when given
    bool noChildren = false;
    bool pressedAndDisabled = false;  // needs pressed and disabled images of its own
};

struct LayoutExpectation {
    std::string file;  // "Dialog.json", under uilayout/
    std::optional<std::pair<float, float>> rootSize;
    std::optional<float> rootWidth;
    std::optional<float> maxRootHeight;
    std::optional<bool> rootTouchEnabled;
    std::vector<WidgetExpectation> widgets;  // groups already expanded
};

struct LayoutTables {
    std::vector<std::pair<int, int>> reservedTags;  // inclusive ranges
    std::vector<LayoutExpectation> layouts;

    bool isReservedTag(int tag) const;
};

struct ContentTables {
    SettingsTables settings;
    LayoutTables layouts;
};

// `toolsDir` is the repository's tools/ folder.
ContentTables loadContentTables(const std::string& toolsDir);

}  // namespace validator
