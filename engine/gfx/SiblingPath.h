#pragma once
// Files that name other files next to themselves (a sprite sheet its texture, a font
// its pages) resolve those names against their own folder.

#include <string>

namespace eng {

// `name` taken relative to the folder that holds the file at `path`.
std::string siblingPath(const std::string& path, const std::string& name);

}  // namespace eng
