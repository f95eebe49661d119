#include "game/common/Settings.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "game/app/SaveData.h"

eng::ValueMap Settings::load() { return load(*eng::FileUtils::getInstance()); }

eng::ValueMap Settings::load(const eng::FileUtils& files) {
    const std::string serverPath = files.getWritablePath() + kServerFileName;
    if (files.isFileExist(serverPath)) {
        eng::ValueMap tree = files.getValueMapFromFile(serverPath);
        if (!tree.empty()) return tree;
        eng::log("settings: %s holds no settings, reading %s", serverPath.c_str(), kAssetFileName);
    }
    return files.getValueMapFromFile(kAssetFileName);
}

const eng::Value* Settings::find(const eng::ValueMap& tree, std::string_view path) {
    const eng::ValueMap* map = &tree;
    while (true) {
        const size_t slash = path.find('/');
        const auto found = map->find(std::string(path.substr(0, slash)));
        if (found == map->end()) return nullptr;
        if (slash == std::string_view::npos) return &found->second;
        if (found->second.getType() != eng::Value::Type::Map) return nullptr;
        map = &found->second.asValueMap();
        path.remove_prefix(slash + 1);
    }
}

const eng::Value* Settings::findOrReport(const eng::ValueMap& tree, std::string_view path, const char* fallback) {
    const eng::Value* value = find(tree, path);
    if (value == nullptr) {
        eng::log("settings: %.*s is missing, using %s", static_cast<int>(path.size()), path.data(), fallback);
    }
    return value;
}

int Settings::getInt(const eng::ValueMap& tree, std::string_view path) {
    const eng::Value* value = findOrReport(tree, path, "0");
    return value ? value->asInt() : 0;
}

float Settings::getFloat(const eng::ValueMap& tree, std::string_view path) {
    const eng::Value* value = findOrReport(tree, path, "0.0");
    return value ? value->asFloat() : 0.0f;
}

double Settings::getDouble(const eng::ValueMap& tree, std::string_view path) {
    const eng::Value* value = findOrReport(tree, path, "0.0");
    return value ? value->asDouble() : 0.0;
}

std::string Settings::getString(const eng::ValueMap& tree, std::string_view path) {
    const eng::Value* value = findOrReport(tree, path, "\"\"");
    return value ? value->asString() : std::string();
}

eng::ValueMap Settings::getMap(const eng::ValueMap& tree, std::string_view path) {
    const eng::Value* value = findOrReport(tree, path, "an empty map");
    return value ? value->asValueMap() : eng::ValueMap();
}

int64_t Settings::getInt64(const eng::ValueMap& tree, std::string_view path) {
    const eng::Value* value = findOrReport(tree, path, "0");
    return value ? SaveData::countIntegerPart(value->asString()) : 0;
}
