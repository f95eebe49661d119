#pragma once
// Drawing straight into RGBA8 pixels in memory, for the software renderer: rectangles
// of whole pixels filled with a colour, or taking their texels from a texture (mirrored,
// flipped, turned by quarters and scaled any way), tinted and blended over what is
// there with straight alpha:
//
//   out.rgb = src.rgb * a + dst.rgb * (1 - a),   out.a = a + dst.a * (1 - a)
//
// where src is the texel multiplied by the tint (each channel rounded to the nearest),
// or the colour, and a its alpha. The sums are those SDL's software renderer drew the
// game with before, kept to the bit so that every picture drawn before (screenshots,
// reference images) stays the same: a texel's products are cut down to 256ths
// (x * a / 256 + dst * (255 - a) / 256, the alpha as 255 * a / 256 + ...), so a texel
// short of opaque leaves an opaque pixel at 253; a colour's to 255ths. A texel of
// alpha 0 leaves the pixel, one of 255 replaces it. Each drawn pixel takes the texel
// under its centre. Nothing is drawn outside the clip.

#include <cstdint>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Viewport.h"

namespace eng {

// RGBA8 pixels, `pitch` bytes from one row to the next, top row first.
struct PixelTarget {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

// Where the pixels of a placed rect take their texels: the texel of placed pixel
// (x, y), counted from the rect's top-left corner, is pixel rows[y] + columns[x] of
// `texels` (the texture's RGBA8 pixels, row-major). `contiguous` when the columns are
// consecutive texels, left to right.
struct TexelLookup {
    const uint8_t* texels = nullptr;
    std::vector<int64_t> columns;
    std::vector<int64_t> rows;
    bool contiguous = false;
};

// How a picture lies on the destination rect, as the texture holds it: the source rect
// in texture pixels (`rotated`: packed turned clockwise, so the upright picture's left
// edge runs along its top), mirrored as a sprite is (`flipX`), and then how its upright
// form lies on the target: its right edge pointing along x (`across` false) or along y
// (`across` true, a quarter turn), and whether each of the target's axes runs against
// the picture's own (left to right, top to bottom).
struct PictureOnTarget {
    PixelRect source;
    int textureWidth = 0;
    bool rotated = false;
    bool flipX = false;
    bool across = false;
    bool reverseX = false;
    bool reverseY = false;
};

// The lookup of the part `placed` of `destination` (the rect the whole picture covers):
// each target pixel takes the picture's pixel under its centre. Leaves `texels` alone.
void lookUpTexels(const PictureOnTarget& picture, const PixelRect& destination, const PixelRect& placed,
                  TexelLookup& lookup);

// Blends the texels of `lookup` over `placed`, tinted by `tint`.
void blendTexels(const PixelTarget& target, const PixelRect& placed, const TexelLookup& lookup, Color4B tint);

// Blends `color` over `area` (already clipped).
void blendColor(const PixelTarget& target, const PixelRect& area, Color4B color);

// Sets every pixel of `area` to `color` as it is, alpha included.
void fillColor(const PixelTarget& target, const PixelRect& area, Color4B color);

}  // namespace eng
