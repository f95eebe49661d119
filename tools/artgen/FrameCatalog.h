#pragma once
// The list of every sprite sheet the generator writes and of the frames each holds,
// with the size and the drawing function of each frame. Frame names are unique across
// all sheets (the game has one global frame cache), which the catalog enforces.

#include "tools/artgen/ArtContext.h"
#include "tools/artgen/Image.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace artgen {

using DrawFunction = std::function<void(Image&, ArtContext&)>;

struct FrameEntry {
    std::string name;
    int width = 0;
    int height = 0;
    DrawFunction draw;
};

struct SheetEntry {
    std::string path; // relative to the assets folder, without ".plist"
    std::vector<FrameEntry> frames;
};

class FrameCatalog {
public:
    // Declares a sheet (kept in declaration order); declaring it again is harmless.
    void declareSheet(const std::string& path);
    bool hasSheet(const std::string& path) const;
    // Adds a frame to a declared sheet; throws std::invalid_argument for an undeclared
    // sheet, a duplicate name or an empty size.
    void add(const std::string& sheet, FrameEntry frame);
    bool hasFrame(const std::string& name) const { return _sheetOfFrame.contains(name); }
    // The sheet holding the frame, or "" when there is none.
    std::string sheetOf(const std::string& name) const;

    const std::vector<SheetEntry>& sheets() const { return _sheets; }

private:
    std::vector<SheetEntry> _sheets;
    std::map<std::string, std::string> _sheetOfFrame;
};

} // namespace artgen
