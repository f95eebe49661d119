/*
 * Packs rectangles in rows, called shelves, on a single page. packOnePage sorts the items by
 * height, tries page widths from 128 up in doublings through packAtWidth and keeps the smallest
 * area. Sorting by height puts items of similar height on one shelf, which wastes less space.
 */
#include "tools/artgen/SheetPacker.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace artgen {

namespace {

std::optional<PackResult> packAtWidth(const std::vector<PackItem>& items, const std::vector<std::size_t>& order,
                                      int pageWidth) {
    PackResult result;
    result.places.resize(items.size());
    int x = 0, y = 0, shelf = 0, usedWidth = 0;
    for (std::size_t idx : order) {
        const PackItem& item = items[idx];
        if (item.width > pageWidth) return std::nullopt;
        // Sizes 60x40, 60x30 and 20x10 at width 128: the second goes to x 62, the third would
        // reach 144 and so opens a shelf at y 42.
        if (x + item.width > pageWidth) {
            y += shelf + kPackPadding;
            x = 0;
            shelf = 0;
        }
        // Stored under the item's own index, not its sorted position, so callers can match places
        // to items.
        result.places[idx] = {x, y};
        usedWidth = std::max(usedWidth, x + item.width);
        x += item.width + kPackPadding;
        shelf = std::max(shelf, item.height);
    }
    // The page shrinks to the width in use; the minimum of 1 keeps a page for an empty list.
    result.pageWidth = std::max(usedWidth, 1);
    result.pageHeight = std::max(y + shelf, 1);
    if (result.pageHeight > kMaxTextureSize) return std::nullopt;
    return result;
}

} // namespace

PackResult packOnePage(const std::vector<PackItem>& items) {
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // A stable sort keeps equal heights in the caller's order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return items[a].height > items[b].height; });
    std::optional<PackResult> best;
    for (int width = 128; width <= kMaxTextureSize; width *= 2) {
        auto candidate = packAtWidth(items, order, width);
        if (!candidate) continue;
        const long area = static_cast<long>(candidate->pageWidth) * candidate->pageHeight;
        // On equal areas the narrower trial width stays.
        if (!best || area < static_cast<long>(best->pageWidth) * best->pageHeight) best = candidate;
    }
    if (!best) throw std::runtime_error("the frames do not fit on one 2048 x 2048 page");
    return *best;
}

} // namespace artgen
