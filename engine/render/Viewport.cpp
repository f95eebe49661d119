/*
 * Maps between the design space, where y runs up, and whole target pixels, where y runs down. A
 * Viewport is built either one to one for a given size or from a View's frame, origin and scales.
 * The rect overload of toTargetPixels sends two opposite corners through the point overload and
 * rounds the results.
 */
#include "engine/render/Viewport.h"

#include "engine/core/View.h"

#include <algorithm>
#include <cmath>

namespace eng {

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int x0 = std::max(x, other.x);
    const int y0 = std::max(y, other.y);
    const int x1 = std::min(x + w, other.x + other.w);
    const int y1 = std::min(y + h, other.y + other.h);
    // Rects that only touch count as empty too: x 0..10 and 10..20 give x0 = x1 = 10.
    if (x1 <= x0 || y1 <= y0) return PixelRect{x0, y0, 0, 0};
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

Viewport Viewport::oneToOne(int width, int height) {
    Viewport viewport;
    viewport.targetWidth = width;
    viewport.targetHeight = height;
    viewport.designSize = Size(static_cast<float>(width), static_cast<float>(height));
    return viewport;
}

Viewport Viewport::of(const View& view) {
    const Size& frame = view.getFrameSize();
    const Rect& area = view.getViewportRect();
    Viewport viewport;
    viewport.targetWidth = static_cast<int>(std::lround(frame.width));
    viewport.targetHeight = static_cast<int>(std::lround(frame.height));
    viewport.originX = area.origin.x;
    viewport.originY = area.origin.y;
    viewport.scaleX = view.getScaleX();
    viewport.scaleY = view.getScaleY();
    viewport.designSize = view.getWinSize();
    return viewport;
}

Vec2 Viewport::toTargetPixels(Vec2 designPoint) const {
    // The origin is measured from the bottom, so the sum is subtracted from the height: one to one
    // at height 50, design y 10 becomes 40.
    return Vec2(originX + designPoint.x * scaleX, static_cast<float>(targetHeight) - (originY + designPoint.y * scaleY));
}

PixelRect Viewport::toTargetPixels(const Rect& designRect) const {
    const Vec2 topLeft = toTargetPixels(Vec2(designRect.getMinX(), designRect.getMaxY()));
    const Vec2 bottomRight = toTargetPixels(Vec2(designRect.getMaxX(), designRect.getMinY()));
    const int x0 = static_cast<int>(std::lround(std::min(topLeft.x, bottomRight.x)));
    const int x1 = static_cast<int>(std::lround(std::max(topLeft.x, bottomRight.x)));
    const int y0 = static_cast<int>(std::lround(std::min(topLeft.y, bottomRight.y)));
    const int y1 = static_cast<int>(std::lround(std::max(topLeft.y, bottomRight.y)));
    // The size comes from the rounded edges, not from a rounded width: 10.4 to 20.6 gives 10 to
    // 21, width 11.
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
