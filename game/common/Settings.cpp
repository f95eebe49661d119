#include "game/common/Settings.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"
#include "game/app/SaveData.h"
#include "game/common/FileVersion.h"
#include "game/common/SettingsShape.h"

namespace {

// One version of a settings file, as parsed.
struct ParsedFile {
    std::string path;
    FileVersion version;
    // The root dictionary; nothing when the file is no property list with one.
    std::optional<eng::ValueMap> tree;
    // Why the tree lacks the shape the game needs; nothing when it has it.
    std::optional<std::string> shapeProblem;
};

// The settings files parsed so far, the most recently read first. Two paths are
// read in a run (the server copy and the asset); a few more are kept for tests
// and tools that move between writable directories. Game thread only.
class ParsedFiles {
public:
    // The file at `path` as parsed, reading and parsing it only when this version
    // has not been seen; `fresh` tells whether it was. Null when there is no file.
    const ParsedFile* read(const std::string& path, const eng::FileUtils& files, bool& fresh) {
        fresh = false;
        const std::optional<FileVersion> version = FileVersion::of(path);
        const auto known = std::find_if(_files.begin(), _files.end(),
                                        [&](const std::unique_ptr<ParsedFile>& file) { return file->path == path; });
        if (!version) {
            if (known != _files.end()) _files.erase(known);
            return nullptr;
        }
        if (known != _files.end() && (*known)->version == *version) {
            std::rotate(_files.begin(), known, known + 1);
            return _files.front().get();
        }
        if (known != _files.end()) _files.erase(known);
        // The version is taken before the file is read: a file replaced meanwhile
        // differs from it and is read again next time.
        auto parsed = std::make_unique<ParsedFile>(ParsedFile{path, *version, std::nullopt, std::nullopt});
        std::optional<eng::Value> root = eng::parsePlist(files.getStringFromFile(path));
        if (root && root->getType() == eng::Value::Type::Map) {
            parsed->tree = root->asValueMap();
            parsed->shapeProblem = SettingsShape::firstProblem(*parsed->tree);
        }
        if (_files.size() >= kKept) _files.pop_back();
        _files.insert(_files.begin(), std::move(parsed));
        fresh = true;
        return _files.front().get();
    }

private:
    static constexpr size_t kKept = 4;
    std::vector<std::unique_ptr<ParsedFile>> _files;
};

ParsedFiles& parsedFiles() {
    static ParsedFiles files;
    return files;
}

eng::ValueMap readAsset(const eng::FileUtils& files) {
    const std::string path = files.fullPathForFilename(Settings::kAssetFileName);
    bool fresh = false;
    const ParsedFile* asset = path.empty() ? nullptr : parsedFiles().read(path, files, fresh);
    if (asset == nullptr || !asset->tree) {
        eng::log("settings: no settings tree in %s", Settings::kAssetFileName);
        return {};
    }
    return *asset->tree;
}

}  // namespace

eng::ValueMap Settings::load() { return load(*eng::FileUtils::getInstance()); }

eng::ValueMap Settings::load(const eng::FileUtils& files) {
    const std::string serverPath = files.getWritablePath() + kServerFileName;
    bool fresh = false;
    if (const ParsedFile* server = parsedFiles().read(serverPath, files, fresh)) {
        if (server->tree && !server->shapeProblem) return *server->tree;
        if (fresh) {
            eng::log("settings: %s is not used (%s), reading %s", serverPath.c_str(),
                     server->tree ? server->shapeProblem->c_str() : "no property list with a dictionary",
                     kAssetFileName);
        }
    }
    return readAsset(files);
}

eng::ValueMap Settings::loadAsset() { return readAsset(*eng::FileUtils::getInstance()); }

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

std::string Settings::getText(const eng::ValueMap& tree, std::string_view path, size_t maxBytes) {
    return cutText(getString(tree, path), maxBytes);
}

std::string Settings::cutText(std::string text, size_t maxBytes) {
    text.resize(eng::utf8::truncateToBytes(text, maxBytes).size());
    return text;
}

std::string Settings::getUnitWord(const eng::ValueMap& tree, std::string_view path) {
    return getText(tree, path, kUnitWordBytes);
}

eng::ValueMap Settings::getMap(const eng::ValueMap& tree, std::string_view path) {
    const eng::Value* value = findOrReport(tree, path, "an empty map");
    return value ? value->asValueMap() : eng::ValueMap();
}

int64_t Settings::getInt64(const eng::ValueMap& tree, std::string_view path) {
    const eng::Value* value = findOrReport(tree, path, "0");
    return value ? SaveData::countIntegerPart(value->asString()) : 0;
}
