/*
 * Turns names into full paths and reads, parses, writes or removes the files there. Reading goes
 * through fullPathForFilename, which tries the search roots in order, and then readWholeFile; the
 * plist getters add parsing and a check of the root's kind in readPlistFile. Writing and removing
 * take the given path directly and skip the lookup. Roots must be set before relative names can be
 * found, and a failed read comes back as an empty value.
 */
#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/FileReplace.h"
#include "engine/platform/Plist.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
bool isRegularFile(const std::string& path) {
    // With the error code overload, a missing or inaccessible path reads as false instead of
    // throwing.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// A folder the lookups start from, taken against the current directory now: every full
// path made from it starts with '/', so it is never searched for again, and a later
// change of the current directory does not move it.
std::string absoluteFolder(const std::string& path) {
    std::error_code ec;
    // An empty path stands for the current directory. When that is /game, "assets" becomes
    // "/game/assets/".
    const fs::path absolute = fs::absolute(path.empty() ? fs::path(".") : fs::path(path), ec);
    return withTrailingSlash(ec ? path : absolute.string());
}

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    // out is assigned only on success, so getStringFromFile still returns its empty text after a
    // failed read.
    out = std::move(buffer).str();
    return true;
}

const char* kindName(Value::Type kind) { return kind == Value::Type::Map ? "a dict" : "an array"; }
}  // namespace

Value FileUtils::readPlistFile(const std::string& filename, Value::Type rootKind) const {
    const std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        log("plist: no such file: %s", filename.c_str());
        return {};
    }
    std::string text;
    if (!readWholeFile(path, text)) {
        log("plist: cannot read %s", path.c_str());
        return {};
    }
    std::string error;
    std::optional<Value> root = parsePlist(text, &error);
    if (!root) {
        log("plist: malformed %s: %s", path.c_str(), error.c_str());
        return {};
    }
    // After this check the callers' asValueMap and asValueVector meet either the kind they expect
    // or a null Value.
    if (root->getType() != rootKind) {
        log("plist: the root of %s is not %s", path.c_str(), kindName(rootKind));
        return {};
    }
    // *root is not a plain local variable, so a bare return would copy the whole tree.
    return std::move(*root);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    return readPlistFile(filename, Value::Type::Map).asValueMap();
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    return readPlistFile(filename, Value::Type::Vector).asValueVector();
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    _searchPaths.clear();
    for (const auto& p : paths) _searchPaths.push_back(absoluteFolder(p));
}

void FileUtils::addSearchPath(const std::string& path) { _searchPaths.push_back(absoluteFolder(path)); }

void FileUtils::setWritablePath(const std::string& path) {
    _writablePath = absoluteFolder(path);
    std::error_code ec;
    fs::create_directories(_writablePath, ec);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return {};
    if (filename.front() == '/') return isRegularFile(filename) ? filename : std::string();
    // The first root that has the file wins: with /a/ before /b/, x.png present in both gives
    // /a/x.png.
    for (const auto& root : _searchPaths) {
        std::string candidate = root + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    std::string text;
    if (!path.empty()) readWholeFile(path, text);
    return text;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    return replaceFile(fullPath, data);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    std::error_code ec;
    // A file already gone gives false, just as an error does; an empty folder is removed too.
    return fs::remove(fullPath, ec);
}

}  // namespace eng
