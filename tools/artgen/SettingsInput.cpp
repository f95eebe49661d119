/*
 * Reads a settings plist and collects its texts and the pictures its items name. parseSettings
 * finds the root dictionary, and walk descends from there, keeping the keys and indexes passed so
 * far in one shared path. Values other than strings, dictionaries and arrays are passed over.
 */
#include "tools/artgen/SettingsInput.h"

#include "tools/artgen/FileOutput.h"

#include <pugixml.hpp>

#include <cstring>
#include <stdexcept>

namespace artgen {

namespace {

void walk(const pugi::xml_node& node, std::vector<std::string>& path, SettingsInput& out) {
    const char* kind = node.name();
    if (std::strcmp(kind, "string") == 0) {
        const std::string text = node.text().get();
        out.texts.push_back(text);
        // Only a non-empty string under the top-level key "item" whose own key is "path" names a
        // picture. The path is copied into the entry, because the callers go on changing it.
        if (path.size() >= 2 && path.front() == "item" && path.back() == "path" && !text.empty())
            out.pictures.push_back({path, text});
    } else if (std::strcmp(kind, "dict") == 0) {
        std::string key;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") == 0) {
                // In a plist the key is a sibling before its value, so it is held until the next
                // element arrives.
                key = child.text().get();
                continue;
            }
            path.push_back(key);
            walk(child, path, out);
            path.pop_back();
        }
    } else if (std::strcmp(kind, "array") == 0) {
        int index = 0;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            // Array positions join the path as text from "0", so a second element adds "1".
            path.push_back(std::to_string(index++));
            walk(child, path, out);
            path.pop_back();
        }
    }
}

} // namespace

SettingsInput parseSettings(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) throw std::runtime_error("the settings plist is not XML");
    pugi::xml_node root = doc.child("plist").first_child();
    while (root && root.type() != pugi::node_element) root = root.next_sibling();
    if (!root || std::strcmp(root.name(), "dict") != 0) throw std::runtime_error("the settings plist has no root dict");
    SettingsInput out;
    out.found = true;
    std::vector<std::string> path;
    walk(root, path, out);
    return out;
}

SettingsInput readSettings(const std::filesystem::path& plistFile) {
    std::string xml;
    // The default result has found set to false.
    if (!readFile(plistFile, xml)) return {};
    return parseSettings(xml);
}

} // namespace artgen
