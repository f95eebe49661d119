/*
 * Replaces the last path component: "ui/a.plist" with "b.png" gives "ui/b.png".
 */
#include "engine/gfx/SiblingPath.h"

namespace eng {

std::string siblingPath(const std::string& path, const std::string& name) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

}  // namespace eng
