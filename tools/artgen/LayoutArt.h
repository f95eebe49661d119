#pragma once
// Draws the manifest's layout art: panels, bevelled buttons with their caption, bars,
// patterned backdrops and empty frames.

#include "tools/artgen/FrameCatalog.h"
#include "tools/artgen/LayoutManifest.h"

namespace artgen {

// Throws std::invalid_argument when an entry names an unknown sheet or reuses a frame name.
void addLayoutArt(FrameCatalog& catalog, const std::vector<LayoutArtEntry>& entries);
void drawLayoutArt(Image& image, ArtContext& context, const LayoutArtEntry& entry);

} // namespace artgen
