#pragma once
// What the generator takes from the settings tree (assets/settings.plist): every text
// (for the font's character set) and the picture frames the item entries name in their
// "path" values (which the generator must draw).

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

struct SettingsPicture {
    std::vector<std::string> keyPath; // e.g. {"item", "defense", "1", "path"}
    std::string frameName;
};

struct SettingsInput {
    bool found = false;
    std::vector<std::string> texts;
    std::vector<SettingsPicture> pictures;
};

// A missing file gives `found` false; an unreadable one throws std::runtime_error.
SettingsInput readSettings(const std::filesystem::path& plistFile);
// The same from the document's text.
SettingsInput parseSettings(const std::string& xml);

} // namespace artgen
