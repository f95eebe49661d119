/*
 * Turns the three JSON tables into the plain structures the checks use. loadContentTables reads
 * each file, then settingsTables and layoutTables convert them, with shorthand such as widget
 * groups and "a|b" kinds written out in full so that the checks meet only single widgets and
 * lists. Setting patterns keep their placeholders until SettingsTables::expand is called. Required
 * fields are read with at(), which throws when they are absent, and optional ones with contains()
 * or value(); loadContentTables turns the library's exceptions into std::runtime_error.
 */
#include "tools/validator/ContentTables.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace validator {

namespace {

using nlohmann::json;

// Syntax errors are rethrown here because the path is known here; a wrong shape only comes out
// later, during conversion.
json readTable(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the table " + path);
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw std::runtime_error(path + " is not JSON: " + e.what());
    }
}

// One pattern or a list of them.
std::vector<std::string> patternsOf(const json& value) {
    if (value.is_string()) return {value.get<std::string>()};
    return value.get<std::vector<std::string>>();
}

// The key that is present picks the kind, and the first match in this order wins. "unit" is read
// apart from the kind. An entry with none of the keys, or one that is not an object, ends in the
// exception. The contains() tests also guard the [] reads, since [] on a const json needs the key
// to exist.
WorstCase worstCaseOf(const json& bound) {
    WorstCase worst;
    if (bound.contains("unit")) worst.unitPath = bound["unit"].get<std::string>();
    if (bound.contains("int")) {
        worst.kind = WorstCase::Kind::Int;
        worst.number = bound["int"].get<int64_t>();
    } else if (bound.contains("int_setting")) {
        worst.kind = WorstCase::Kind::IntSetting;
        worst.patterns = patternsOf(bound["int_setting"]);
        // Added to the largest value found: a setting that peaks at 99 with "plus" 1 counts as
        // 100.
        worst.number = bound.value("plus", int64_t{0});
    } else if (bound.contains("text_setting")) {
        worst.kind = WorstCase::Kind::TextSetting;
        worst.patterns = patternsOf(bound["text_setting"]);
    } else if (bound.contains("count")) {
        worst.kind = WorstCase::Kind::Count;
        worst.number = bound["count"].get<int64_t>();
    } else if (bound.contains("count_setting")) {
        worst.kind = WorstCase::Kind::CountSetting;
        worst.patterns = patternsOf(bound["count_setting"]);
    } else if (bound.contains("decimal")) {
        worst.kind = WorstCase::Kind::Decimal;
        worst.number = bound["decimal"].get<int64_t>();
    } else if (bound.contains("double_setting")) {
        worst.kind = WorstCase::Kind::DoubleSetting;
        worst.patterns = patternsOf(bound["double_setting"]);
    } else {
        throw std::runtime_error("formats.json: unknown worst case " + bound.dump());
    }
    return worst;
}

SettingsTables settingsTables(const json& paths, const json& formats) {
    SettingsTables tables;
    tables.placeholders = paths.at("placeholders").get<std::map<std::string, std::vector<std::string>>>();
    for (const json& entry : paths.at("paths")) {
        tables.paths.push_back({entry.at("path").get<std::string>(), entry.at("type").get<std::string>(),
                                entry.value("optional", false)});
    }
    for (const json& entry : formats.at("formats")) {
        FormattedText text{entry.at("path").get<std::string>(), entry.at("buffer").get<size_t>(), {}};
        // The order of "args" is kept, as printf matches its arguments by position.
        for (const json& argument : entry.at("args")) {
            text.arguments.push_back({argument.at("type").get<std::string>(), worstCaseOf(argument.at("worst"))});
        }
        tables.formats.push_back(std::move(text));
    }
    for (const json& entry : formats.at("copied")) {
        tables.copied.push_back({entry.at("path").get<std::string>(), entry.at("buffer").get<size_t>()});
    }
    const json& limits = formats.at("limits");
    tables.endingPageBytes = limits.at("ending_page_bytes").get<size_t>();
    tables.storeAddressBytes = limits.at("store_address_bytes").get<size_t>();
    return tables;
}

// Splits at each bar: "panel|button" gives "panel" and "button". A text without a bar gives one
// kind, and an empty text gives one empty kind, so the list is never empty.
std::vector<std::string> kindsOf(const std::string& text) {
    std::vector<std::string> kinds;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        // On the last part `bar` is npos; the length is then far too large and substr cuts it at
        // the end of the text.
        kinds.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) return kinds;
        start = bar + 1;
    }
}

// An empty parent adds no slash, so top-level widgets get a bare name.
std::string joinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// The fields a widget entry and a group share.
void readWidgetState(const json& entry, WidgetExpectation& widget) {
    if (entry.contains("visible")) widget.visible = entry["visible"].get<bool>();
    if (entry.contains("opacity")) widget.opacity = entry["opacity"].get<int>();
    if (entry.contains("minHeight")) widget.minHeight = entry["minHeight"].get<float>();
    widget.frame = entry.value("frame", "");
    widget.noChildren = entry.value("noChildren", false);
    widget.pressedAndDisabled = entry.value("pressedAndDisabled", false);
}

WidgetExpectation widgetOf(const json& entry, const std::string& under) {
    WidgetExpectation widget;
    widget.path = joinPath(under, entry.at("path").get<std::string>());
    widget.kinds = kindsOf(entry.at("kind").get<std::string>());
    readWidgetState(entry, widget);
    return widget;
}

// A group names several widgets of one kind under one parent: by "names", each with
// the same "children", or by "members", each with a frame of its own.
void expandGroup(const json& group, std::vector<WidgetExpectation>& widgets) {
    const std::string under = group.at("under").get<std::string>();
    WidgetExpectation shared;
    shared.kinds = kindsOf(group.at("kind").get<std::string>());
    readWidgetState(group, shared);
    for (const json& name : group.value("names", json::array())) {
        WidgetExpectation widget = shared;
        widget.path = joinPath(under, name.get<std::string>());
        // Pushed as a copy, so `widget.path` stays valid for the children while the vector grows.
        widgets.push_back(widget);
        for (const json& child : group.value("children", json::array())) widgets.push_back(widgetOf(child, widget.path));
    }
    for (const json& member : group.value("members", json::array())) {
        WidgetExpectation widget = shared;
        widget.path = joinPath(under, member.at("name").get<std::string>());
        // Replaces the group's frame even when the member gives none, so a frame set on the group
        // never reaches its members.
        widget.frame = member.value("frame", "");
        widgets.push_back(widget);
    }
}

LayoutTables layoutTables(const json& expected) {
    LayoutTables tables;
    for (const json& range : expected.at("reservedTags")) {
        tables.reservedTags.emplace_back(range.at(0).get<int>(), range.at(1).get<int>());
    }
    // The library keeps object keys sorted, so the layouts come out in order of file name,
    // whatever their order in the table.
    for (const auto& [file, entry] : expected.at("layouts").items()) {
        LayoutExpectation layout;
        layout.file = file;
        if (entry.contains("rootSize")) {
            layout.rootSize = std::make_pair(entry["rootSize"].at(0).get<float>(), entry["rootSize"].at(1).get<float>());
        }
        if (entry.contains("rootWidth")) layout.rootWidth = entry["rootWidth"].get<float>();
        if (entry.contains("maxRootHeight")) layout.maxRootHeight = entry["maxRootHeight"].get<float>();
        if (entry.contains("rootTouchEnabled")) layout.rootTouchEnabled = entry["rootTouchEnabled"].get<bool>();
        for (const json& widget : entry.value("widgets", json::array())) layout.widgets.push_back(widgetOf(widget, ""));
        // Appended after the single widgets, into the same list; afterwards nothing tells the two
        // apart.
        for (const json& group : entry.value("groups", json::array())) expandGroup(group, layout.widgets);
        tables.layouts.push_back(std::move(layout));
    }
    return tables;
}

}  // namespace

// Fills the first placeholder with each of its values and leaves the rest to the recursive call,
// so the first one varies slowest. With N and L both 1 and 2, "classes/{N}/{L}/name" gives 1/1,
// 1/2, 2/1, 2/2. A pattern without braces comes back as it is; a placeholder with an empty list
// gives no paths.
std::vector<std::string> SettingsTables::expand(const std::string& pattern) const {
    const size_t open = pattern.find('{');
    if (open == std::string::npos) return {pattern};
    const size_t close = pattern.find('}', open);
    const auto values = placeholders.find(pattern.substr(open + 1, close - open - 1));
    // Without a closing brace the lookup above merely searched for the rest of the text; this test
    // throws before `close` is used to cut the pattern.
    if (close == std::string::npos || values == placeholders.end()) {
        throw std::runtime_error("paths.json: unknown placeholder in " + pattern);
    }
    std::vector<std::string> paths;
    for (const std::string& value : values->second) {
        for (std::string& path : expand(pattern.substr(0, open) + value + pattern.substr(close + 1))) {
            paths.push_back(std::move(path));
        }
    }
    return paths;
}

bool LayoutTables::isReservedTag(int tag) const {
    for (const auto& [first, last] : reservedTags) {
        if (tag >= first && tag <= last) return true;
    }
    return false;
}

ContentTables loadContentTables(const std::string& toolsDir) {
    const std::string settingsDir = toolsDir + "/settings/";
    try {
        return {settingsTables(readTable(settingsDir + "paths.json"), readTable(settingsDir + "formats.json")),
                layoutTables(readTable(toolsDir + "/layoutgen/expected_widgets.json"))};
    } catch (const nlohmann::json::exception& e) {
        // Only the library's exceptions are rewritten; the runtime_errors thrown above already
        // name their table and pass through unchanged.
        throw std::runtime_error(std::string("a content table has an unexpected shape: ") + e.what());
    }
}

}  // namespace validator
