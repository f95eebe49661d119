#pragma once
// Places rectangles on one texture page (shelf packing, tallest first) and picks the
// page width that wastes least, up to the largest texture the game may load.

#include <string>
#include <vector>

namespace artgen {

struct PackItem {
    int width = 0;
    int height = 0;
};

struct PackResult {
    int pageWidth = 0;
    int pageHeight = 0;
    struct Place {
        int x = 0;
        int y = 0;
    };
    std::vector<Place> places; // one per item, in the items' order
};

inline constexpr int kMaxTextureSize = 2048;
inline constexpr int kPackPadding = 2; // transparent pixels between frames, against bleeding

// Throws std::runtime_error when the items do not fit on one kMaxTextureSize page.
PackResult packOnePage(const std::vector<PackItem>& items);

} // namespace artgen
