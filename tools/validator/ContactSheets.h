#pragma once
// Contact sheets: pictures of the content for a person to look at, drawn through the
// engine's software renderer. One PNG per sprite sheet (its frames on a grid, each
// with its name under it in the game's font) and one per layout (the layout built by
// the layout reader, its root's top-left at the top-left of a 640 x 1136 screen, as
// it loads, hidden widgets hidden).

#include <string>
#include <vector>

#include "tools/validator/ContentTables.h"

namespace validator {

struct ContactSheetResult {
    std::vector<std::string> written;  // the PNGs, full paths
    std::vector<std::string> failed;   // what could not be drawn or written, one line each
};

// Writes into `outDir` (made when missing) "sheet_<path>.png" for every sprite sheet
// and "layout_<name>.png" for every layout the tables name.
ContactSheetResult writeContactSheets(const std::string& assetsDir, const ContentTables& tables,
                                      const std::string& outDir);

}  // namespace validator
