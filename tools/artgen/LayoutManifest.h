#pragma once
// The layout-art manifest (tools/layout_art.json): the frames the layouts show that the
// code never looks up (panels, bars, tab and dialog buttons, backdrops), described by
// kind, size, colour and caption so that the generator can draw them. A caption may be
// given the box it must keep to (where the code draws no label over it), and a frame a
// padlock in a box of its own.

#include "tools/artgen/Image.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace artgen {

// A shutter is a button face closed by slats: the look of something not open yet.
enum class LayoutArtKind { Panel, Button, Bar, Backdrop, Frame, Shutter };

// A box in the frame's pixels, from its top-left corner.
struct ArtBox {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

struct LayoutArtEntry {
    std::string name;
    std::string sheet; // a sheet path under assets/, without ".plist"
    int width = 0;
    int height = 0;
    LayoutArtKind kind = LayoutArtKind::Panel;
    Rgba color;
    std::string caption;
    std::optional<ArtBox> captionBox; // the caption centred in it, shrunk to fit; else on the face
    std::optional<ArtBox> padlockBox; // a padlock as tall as the box, centred in it
};

// Throws std::runtime_error naming the entry when the manifest is malformed.
std::vector<LayoutArtEntry> parseLayoutManifest(const std::string& json);
// No file: no entries.
std::vector<LayoutArtEntry> readLayoutManifest(const std::filesystem::path& file);

} // namespace artgen
