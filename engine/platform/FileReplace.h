#pragma once
// Writing a whole file so that a reader sees the old contents or the new, never half
// of them: the bytes go to a new temporary file beside the target (always a name made
// afresh, never one that is there already), are synced to the disk, and the temporary
// file is renamed over the target.
//
// Only a regular file is ever replaced. When the target's name is taken by anything
// else (a device, a pipe, a socket, a folder, a symbolic link), nothing is written
// and the write fails: a rename would put the new file in its place.

#include <string>
#include <string_view>

namespace eng {

// Writes `data` as the whole file at `path`, used as it is. False on failure, with a
// short reason in `reason` when it is given; the temporary file is removed then.
bool replaceFile(const std::string& path, std::string_view data, std::string* reason = nullptr);

}  // namespace eng
