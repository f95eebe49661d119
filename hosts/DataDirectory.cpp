/*
 * Finds or makes the folder for a run's files and, for a temporary one, deletes it with the
 * object. The factories return nothing on failure, so an existing object had a real directory when
 * it was made. Exactly one object may own a temporary folder, which is why moving hands the duty
 * to delete over.
 */
#include "hosts/DataDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

}  // namespace

std::string userDataPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A variable set to an empty string counts as unset.
    if (dataHome && *dataHome) return (fs::path(dataHome) / "emberfox").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "emberfox").string();
    return {};
}

DataDirectory::DataDirectory(std::string path, bool temporary)
    : _path(withTrailingSlash(std::move(path))), _temporary(temporary) {}

DataDirectory::DataDirectory(DataDirectory&& other) noexcept : _path(std::move(other._path)), _temporary(other._temporary) {
    // Without this the moved-from object would delete the folder its successor is using.
    other._temporary = false;
}

DataDirectory::~DataDirectory() {
    if (!_temporary) return;
    std::error_code ignored;
    // The error_code form reports failure without throwing a filesystem error, which must not
    // leave a destructor.
    fs::remove_all(_path, ignored);
}

std::optional<DataDirectory> DataDirectory::at(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::error_code error;
    fs::create_directories(path, error);
    // This check decides, not the error above: an existing folder passes, while a plain file of
    // that name is refused.
    if (!fs::is_directory(path, error)) return std::nullopt;
    return DataDirectory(path, false);
}

std::optional<DataDirectory> DataDirectory::userDefault() { return at(userDataPath()); }

std::optional<DataDirectory> DataDirectory::fresh() {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "emberfox-XXXXXX").string();
    if (error) return std::nullopt;
    // mkdtemp replaces the six X's in place, so `pattern` afterwards holds the real name of the
    // folder it made.
    if (mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return DataDirectory(pattern, true);
}
