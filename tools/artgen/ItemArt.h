#pragma once
// The item pictures whose frame names come from the settings ("path" values of the
// boost, removal, defense and charges entries): each is drawn by what its entry is.

#include "tools/artgen/FrameCatalog.h"
#include "tools/artgen/SettingsInput.h"

#include <string>
#include <vector>

namespace artgen {

// Adds one frame per picture not yet in the catalog; returns the names it skipped
// because another part of the art already draws them.
std::vector<std::string> addItemArt(FrameCatalog& catalog, const std::vector<SettingsPicture>& pictures);

} // namespace artgen
