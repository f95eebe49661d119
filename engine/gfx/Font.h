#pragma once
// What a label lays its text out with: the metrics and picture of each glyph, the
// kerning between pairs, and the height of a line. Units are the font's own pixels,
// unscaled.

#include <unordered_set>

#include "engine/base/Ref.h"
#include "engine/gfx/SpriteFrame.h"

namespace eng {

struct Glyph {
    // The picture; its rect's size is the glyph's size. A frame without a texture is
    // an empty picture.
    RefPtr<SpriteFrame> frame;
    float xOffset = 0;   // from the pen to the picture's left edge
    float yOffset = 0;   // from the top of the line down to the picture's top edge
    float xAdvance = 0;  // how far the pen moves on
};

class Font : public Ref {
public:
    virtual float getLineHeight() const = 0;
    // Null when the font has no glyph for the code point.
    virtual const Glyph* findGlyph(char32_t codePoint) const = 0;
    // The extra pen movement between two glyphs that follow each other.
    virtual float getKerning(char32_t first, char32_t second) const = 0;
    // Adds the textures its glyphs are drawn from; none by default.
    virtual void collectTextures(std::unordered_set<const Texture*>&) const {}
};

}  // namespace eng
