#pragma once
// Files of the app: read-only assets found through search paths, and the writable
// directory that holds what the app saves.

#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace eng {

class FileUtils {
public:
    // The running engine's file utilities.
    static FileUtils* getInstance();

    // Asset roots, searched in order for relative names. A relative root is made
    // absolute against the current directory when it is set, as is the writable path,
    // so that every full path these lookups give starts with '/'.
    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // The writable directory; always ends with '/'. It is created when set.
    void setWritablePath(const std::string& path);
    const std::string& getWritablePath() const { return _writablePath; }

    // An absolute path is final: returned as it is when the file exists, empty when
    // not, and never searched for under the search paths. A relative name is looked up
    // in the search paths. Empty when nothing is found.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;

    // The whole file; empty when it is missing or unreadable.
    std::string getStringFromFile(const std::string& filename) const;

    // The property list in the file (see Plist.h), read afresh on every call. A
    // missing or unreadable file, a malformed document or a root of another kind
    // gives an empty map (list) and one log line.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;

    // Writes through a temporary file and a rename, so a reader never sees half a
    // file (FileReplace.h: only a regular file or a new name is written). `fullPath`
    // is used as it is. Returns false on failure.
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;

    bool removeFile(const std::string& fullPath) const;

private:
    // The root value of a plist file when it is of `rootKind`; null (and one log
    // line) otherwise.
    Value readPlistFile(const std::string& filename, Value::Type rootKind) const;

    std::vector<std::string> _searchPaths;
    std::string _writablePath;
};

}  // namespace eng
