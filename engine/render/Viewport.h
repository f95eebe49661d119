#pragma once
// Where the design area lands on a render target.
//
// The design point (0, 0) maps to `origin` (target pixels, measured from the target's
// bottom-left corner, y up) and a design unit is `scaleX` x `scaleY` pixels. The design
// area is `designSize` from there; what of the target lies outside it (the letterbox
// bands of a SHOW_ALL view) is black and never drawn on.

#include "engine/base/Types.h"

namespace eng {

class View;

// A rectangle of whole target pixels, origin at the top-left, y down (as SDL counts).
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr bool isEmpty() const { return w <= 0 || h <= 0; }
    constexpr bool operator==(const PixelRect&) const = default;
    // The overlap; empty when there is none.
    PixelRect intersection(const PixelRect& other) const;
};

struct Viewport {
    int targetWidth = 640;
    int targetHeight = 1136;
    float originX = 0;
    float originY = 0;
    float scaleX = 1;
    float scaleY = 1;
    Size designSize{640, 1136};

    constexpr bool operator==(const Viewport&) const = default;

    // A target of `width` x `height` pixels showing a design area of the same size,
    // one pixel a unit (render textures).
    static Viewport oneToOne(int width, int height);
    // The frame of `view` (its frame size in pixels) under its design-resolution policy.
    static Viewport of(const View& view);

    // A design point in target pixels, origin top-left, y down.
    Vec2 toTargetPixels(Vec2 designPoint) const;
    // The target pixels a design-space rect covers: each edge goes to the nearest pixel
    // boundary, so rects that share an edge share the pixel boundary too.
    PixelRect toTargetPixels(const Rect& designRect) const;
    // The whole design area in target pixels.
    PixelRect designArea() const { return toTargetPixels(Rect(Vec2::ZERO, designSize)); }
};

}  // namespace eng
