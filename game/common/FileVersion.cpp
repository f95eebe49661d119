/*
 * Condenses one stat call into a comparable value; a directory or a failed call gives nothing.
 */
#include "game/common/FileVersion.h"

#include <sys/stat.h>

std::optional<FileVersion> FileVersion::of(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // Filled by position, so the order must match FileVersion's fields.
    return FileVersion{status.st_dev,          status.st_ino,          status.st_size,
                       status.st_mtim.tv_sec,  status.st_mtim.tv_nsec, status.st_ctim.tv_sec,
                       status.st_ctim.tv_nsec};
}
