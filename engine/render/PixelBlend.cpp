#include "engine/render/PixelBlend.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace eng {
namespace {

// A pixel as one 32-bit word: red in the low byte, alpha in the high one.
static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

uint32_t load(const uint8_t* p) {
    uint32_t word;
    std::memcpy(&word, p, 4);
    return word;
}

void store(uint8_t* p, uint32_t word) { std::memcpy(p, &word, 4); }

uint32_t wordOf(Color4B c) {
    return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16 |
           static_cast<uint32_t>(c.a) << 24;
}

// x / 255 rounded to the nearest, for x up to 255 x 255.
uint32_t divide255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// In each of the two 16-bit lanes of a word (red and blue, or green and alpha, each
// holding up to 255 x 255): the value / 256 and / 255, rounded down.
uint32_t divide256Lanes(uint32_t lanes) { return (lanes >> 8) & 0x00FF00FF; }
uint32_t divide255Lanes(uint32_t lanes) {
    return ((lanes + 0x00010001 + ((lanes >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
}

// A texel's lanes with 255 in place of its alpha: out.a = a + dst.a * (1 - a).
uint32_t redBlueOf(uint32_t word) { return word & 0x00FF00FF; }
uint32_t greenAlphaOf(uint32_t word) { return (word >> 8) & 0x00FF00FF; }
uint32_t greenOpaqueOf(uint32_t word) { return ((word >> 8) & 0xFF) | 0x00FF0000; }

// `texel` (whose alpha is `alpha`, neither 0 nor 255) over `under`.
uint32_t mixTexel(uint32_t texel, uint32_t under, uint32_t alpha) {
    const uint32_t rest = 255 - alpha;
    const uint32_t redBlue = divide256Lanes(redBlueOf(texel) * alpha) + divide256Lanes(redBlueOf(under) * rest);
    const uint32_t greenAlpha =
        divide256Lanes(greenOpaqueOf(texel) * alpha) + divide256Lanes(greenAlphaOf(under) * rest);
    return redBlue | greenAlpha << 8;
}

void blendTexel(uint8_t* pixel, uint32_t texel) {
    const uint32_t alpha = texel >> 24;
    if (alpha == 255) {
        store(pixel, texel);
    } else if (alpha != 0) {
        store(pixel, mixTexel(texel, load(pixel), alpha));
    }
}

uint32_t tinted(uint32_t texel, Color4B tint) {
    return divide255((texel & 0xFF) * tint.r) | divide255(((texel >> 8) & 0xFF) * tint.g) << 8 |
           divide255(((texel >> 16) & 0xFF) * tint.b) << 16 | divide255((texel >> 24) * tint.a) << 24;
}

uint8_t* rowOf(const PixelTarget& target, const PixelRect& area, int y) {
    return target.pixels + static_cast<std::ptrdiff_t>(area.y + y) * target.pitch + static_cast<std::ptrdiff_t>(area.x) * 4;
}

// The picture's index along one axis for each of `count` target pixels from `first`
// on, out of `length` pixels along the destination (`reverse`: counted from its far
// end) showing `size` picture pixels.
template <typename Fn>
void forEachIndex(int first, int count, int length, int size, bool reverse, Fn&& fn) {
    for (int i = 0; i < count; ++i) {
        const int k = reverse ? length - 1 - (first + i) : first + i;
        fn(i, static_cast<int>((2 * static_cast<int64_t>(k) + 1) * size / (2 * static_cast<int64_t>(length))));
    }
}

}  // namespace

void lookUpTexels(const PictureOnTarget& picture, const PixelRect& destination, const PixelRect& placed,
                  TexelLookup& lookup) {
    const PixelRect& source = picture.source;
    const int64_t stride = picture.textureWidth;
    // The upright picture's size.
    const int width = picture.rotated ? source.h : source.w;
    const int height = picture.rotated ? source.w : source.h;
    // A texel's index is the sum of a part that follows the picture's column and one
    // that follows its row. Packed turned clockwise, the picture's column runs down the
    // source and its row from the source's right edge to its left.
    const auto columnPart = [&](int column) -> int64_t { return picture.rotated ? column * stride : column; };
    const auto rowPart = [&](int row) -> int64_t {
        return picture.rotated ? source.y * stride + source.x + (height - 1 - row) : (source.y + row) * stride + source.x;
    };

    lookup.columns.resize(static_cast<size_t>(placed.w));
    lookup.rows.resize(static_cast<size_t>(placed.h));
    const int firstX = placed.x - destination.x;
    const int firstY = placed.y - destination.y;
    // A mirrored picture is counted from the other end of the destination, so that it
    // is the exact mirror of the plain one whatever the scale.
    if (picture.across) {
        // The target's x runs along the picture's rows, its y along the columns.
        forEachIndex(firstX, placed.w, destination.w, height, picture.reverseX,
                     [&](int i, int row) { lookup.columns[static_cast<size_t>(i)] = rowPart(row); });
        forEachIndex(firstY, placed.h, destination.h, width, picture.reverseY != picture.flipX,
                     [&](int i, int column) { lookup.rows[static_cast<size_t>(i)] = columnPart(column); });
    } else {
        forEachIndex(firstX, placed.w, destination.w, width, picture.reverseX != picture.flipX,
                     [&](int i, int column) { lookup.columns[static_cast<size_t>(i)] = columnPart(column); });
        forEachIndex(firstY, placed.h, destination.h, height, picture.reverseY,
                     [&](int i, int row) { lookup.rows[static_cast<size_t>(i)] = rowPart(row); });
    }
    lookup.contiguous = true;
    for (size_t i = 1; i < lookup.columns.size() && lookup.contiguous; ++i) {
        lookup.contiguous = lookup.columns[i] == lookup.columns[i - 1] + 1;
    }
}

void blendTexels(const PixelTarget& target, const PixelRect& placed, const TexelLookup& lookup, Color4B tint) {
    const bool plain = tint == Color4B::WHITE;
    for (int y = 0; y < placed.h; ++y) {
        uint8_t* pixel = rowOf(target, placed, y);
        const uint8_t* row = lookup.texels + lookup.rows[static_cast<size_t>(y)] * 4;
        if (plain && lookup.contiguous) {
            const uint8_t* texel = row + lookup.columns.front() * 4;
            for (int x = 0; x < placed.w; ++x, pixel += 4, texel += 4) blendTexel(pixel, load(texel));
            continue;
        }
        for (int x = 0; x < placed.w; ++x, pixel += 4) {
            const uint32_t texel = load(row + lookup.columns[static_cast<size_t>(x)] * 4);
            blendTexel(pixel, plain ? texel : tinted(texel, tint));
        }
    }
}

void blendColor(const PixelTarget& target, const PixelRect& area, Color4B color) {
    if (color.a == 255) return fillColor(target, area, color);
    if (color.a == 0) return;
    // The colour's share, the same for every pixel.
    const uint32_t alpha = color.a;
    const uint32_t rest = 255 - alpha;
    const uint32_t redBlue = (color.r * alpha / 255) | (color.b * alpha / 255) << 16;
    const uint32_t greenAlpha = (color.g * alpha / 255) | alpha << 16;
    for (int y = 0; y < area.h; ++y) {
        uint8_t* pixel = rowOf(target, area, y);
        for (int x = 0; x < area.w; ++x, pixel += 4) {
            const uint32_t under = load(pixel);
            store(pixel, (redBlue + divide255Lanes(redBlueOf(under) * rest)) |
                             (greenAlpha + divide255Lanes(greenAlphaOf(under) * rest)) << 8);
        }
    }
}

void fillColor(const PixelTarget& target, const PixelRect& area, Color4B color) {
    const uint32_t word = wordOf(color);
    for (int y = 0; y < area.h; ++y) {
        uint8_t* pixel = rowOf(target, area, y);
        for (int x = 0; x < area.w; ++x, pixel += 4) store(pixel, word);
    }
}

}  // namespace eng
