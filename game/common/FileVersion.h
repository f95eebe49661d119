#pragma once
// What tells one version of a file from another, for the readers that keep what
// they made of a file until it changes (the settings tree, the downloaded font): a
// rewrite through a rename brings a new identity, one in place a new size or
// modification time.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modifiedSeconds = 0;
    int64_t modifiedNanoseconds = 0;
    int64_t changedSeconds = 0;
    int64_t changedNanoseconds = 0;

    bool operator==(const FileVersion&) const = default;

    // The version of the regular file at `path`; nothing when there is none.
    static std::optional<FileVersion> of(const std::string& path);
};
