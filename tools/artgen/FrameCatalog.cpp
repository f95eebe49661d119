/*
 * Keeps the sheets in the order they were declared, and beside them a map from frame name to
 * sheet. add updates both together, and the map is what makes a name unique across all sheets.
 */
#include "tools/artgen/FrameCatalog.h"

#include <algorithm>
#include <stdexcept>

namespace artgen {

void FrameCatalog::declareSheet(const std::string& path) {
    if (!hasSheet(path)) _sheets.push_back(SheetEntry{path, {}});
}

bool FrameCatalog::hasSheet(const std::string& path) const {
    return std::any_of(_sheets.begin(), _sheets.end(), [&](const SheetEntry& s) { return s.path == path; });
}

// All checks come before the first change, so a rejected frame leaves the catalog as it was.
void FrameCatalog::add(const std::string& sheet, FrameEntry frame) {
    auto it = std::find_if(_sheets.begin(), _sheets.end(), [&](const SheetEntry& s) { return s.path == sheet; });
    if (it == _sheets.end()) throw std::invalid_argument("frame " + frame.name + " names an unknown sheet " + sheet);
    if (frame.width <= 0 || frame.height <= 0) throw std::invalid_argument("frame " + frame.name + " has no size");
    if (auto other = _sheetOfFrame.find(frame.name); other != _sheetOfFrame.end())
        throw std::invalid_argument("frame " + frame.name + " is in both " + other->second + " and " + sheet);
    // The name must be copied into the map before the next line moves the frame away.
    _sheetOfFrame.emplace(frame.name, sheet);
    it->frames.push_back(std::move(frame));
}

std::string FrameCatalog::sheetOf(const std::string& name) const {
    auto it = _sheetOfFrame.find(name);
    return it == _sheetOfFrame.end() ? std::string() : it->second;
}

} // namespace artgen
