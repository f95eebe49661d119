#pragma once
// Draws the frames of one sheet, packs them on a page and writes the sheet's PNG and
// its property list ("frames" + "metadata", format 2) beside each other.

#include "tools/artgen/ArtContext.h"
#include "tools/artgen/FrameCatalog.h"

#include <filesystem>
#include <string>

namespace artgen {

struct WrittenSheet {
    std::string plistText;
    Image page;
};

// Builds the sheet in memory; `textureFileName` is the PNG's name beside the plist.
WrittenSheet buildSheet(const SheetEntry& sheet, ArtContext& context, const std::string& textureFileName);
// Builds and writes <assets>/<sheet.path>.plist and .png.
void writeSheet(const SheetEntry& sheet, ArtContext& context, const std::filesystem::path& assetsDir);

} // namespace artgen
