#pragma once
// The layout-art manifest (tools/layout_art.json): the frames the layouts show that the
// code never looks up (panels, bars, tab and dialog buttons, backdrops), described by
// kind, size, colour and caption so that the generator can draw them.

#include "tools/artgen/Image.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace artgen {

enum class LayoutArtKind { Panel, Button, Bar, Backdrop, Frame };

struct LayoutArtEntry {
    std::string name;
    std::string sheet; // a sheet path under assets/, without ".plist"
    int width = 0;
    int height = 0;
    LayoutArtKind kind = LayoutArtKind::Panel;
    Rgba color;
    std::string caption;
};

// Throws std::runtime_error naming the entry when the manifest is malformed.
std::vector<LayoutArtEntry> parseLayoutManifest(const std::string& json);
// No file: no entries.
std::vector<LayoutArtEntry> readLayoutManifest(const std::filesystem::path& file);

} // namespace artgen
