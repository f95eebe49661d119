/*
 * Gives tests a copy of the asset tree to damage, so the real assets stay untouched. Each edit
 * reads a whole file from the copy, changes it in memory and writes it back, so edits to one file
 * build on each other. File names are appended straight to root().
 */
#include "tools/validator/tests/AssetCopy.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/platform/Plist.h"

namespace validator::test {

namespace fs = std::filesystem;

namespace {

// Reads in binary, so the bytes come back unchanged, and throws when the file cannot be opened.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Rebuilds the maps along the key path and returns a new value; the node passed in is not changed.
// For "a/b" it takes a's map, sets b in it and stores the result under a. An empty `value` removes
// the last key, and removing an absent key does nothing.
eng::Value withValue(const eng::Value& node, const std::string& keyPath, const std::optional<eng::Value>& value) {
    eng::ValueMap map = node.asValueMap();
    const size_t slash = keyPath.find('/');
    const std::string key = keyPath.substr(0, slash);
    if (slash != std::string::npos) {
        map[key] = withValue(map[key], keyPath.substr(slash + 1), value);
    } else if (value) {
        map[key] = *value;
    } else {
        map.erase(key);
    }
    return eng::Value(std::move(map));
}

// Searches depth first, a widget before its children, and returns the first match, so a repeated
// name gives the earliest one.
nlohmann::json* findWidget(nlohmann::json& widget, const std::string& name) {
    if (widget.value("name", "") == name) return &widget;
    if (!widget.contains("children")) return nullptr;
    for (nlohmann::json& child : widget["children"]) {
        if (nlohmann::json* found = findWidget(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

AssetCopy::AssetCopy() {
    fs::copy(VALIDATOR_SOURCE_ROOT "/assets", root(), fs::copy_options::recursive);
}

void AssetCopy::editJson(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const {
    nlohmann::json document = nlohmann::json::parse(readFile(root() + file));
    // If `edit` throws, nothing is written and the file keeps its old content.
    edit(document);
    writeFile(root() + file, document.dump(1));
}

// Passing no value deletes the key, which lets a test make a setting absent.
void AssetCopy::setPlistValue(const std::string& file, const std::string& keyPath,
                              std::optional<eng::Value> value) const {
    writeFile(root() + file, eng::writePlist(withValue(readPlist(file), keyPath, value)));
}

eng::Value AssetCopy::readPlist(const std::string& file) const {
    std::string error;
    const std::optional<eng::Value> document = eng::parsePlist(readFile(root() + file), &error);
    if (!document) throw std::runtime_error(file + ": " + error);
    return *document;
}

void AssetCopy::editText(const std::string& file, const std::function<void(std::string&)>& edit) const {
    std::string text = readFile(root() + file);
    edit(text);
    writeFile(root() + file, text);
}

void AssetCopy::copyFile(const std::string& from, const std::string& to) const {
    fs::copy_file(root() + from, root() + to, fs::copy_options::overwrite_existing);
}

void AssetCopy::removeFile(const std::string& file) const { fs::remove(root() + file); }

// Returns a reference into `layout`, so changing the widget changes the document that editJson
// writes back.
nlohmann::json& widgetNamed(nlohmann::json& layout, const std::string& name) {
    nlohmann::json* widget = findWidget(layout["root"], name);
    if (!widget) throw std::runtime_error("no widget " + name);
    return *widget;
}

}  // namespace validator::test
