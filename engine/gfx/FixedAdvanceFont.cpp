/*
 * Makes blank glyphs on demand and keeps them by code point, so a lookup here never returns null.
 */
#include "engine/gfx/FixedAdvanceFont.h"

#include "engine/gfx/TextLayout.h"

namespace eng {

RefPtr<FixedAdvanceFont> FixedAdvanceFont::create(float size) {
    return RefPtr<FixedAdvanceFont>::adopt(new FixedAdvanceFont(size));
}

const Glyph* FixedAdvanceFont::findGlyph(char32_t codePoint) const {
    auto found = _glyphs.find(codePoint);
    if (found == _glyphs.end()) {
        const float advance = isCjkCharacter(codePoint) ? _size : _size / 2;
        // Centres the glyph in its line: at size 20 the line is 26 high and the top offset is 3.
        const float top = (getLineHeight() - _size) / 2;
        found = _glyphs.emplace(codePoint, Glyph{SpriteFrame::create(nullptr, Rect(0, 0, advance, _size)), 0, top,
                                                 advance})
                    .first;
    }
    // Growth of an unordered_map leaves its elements in place, so pointers handed out earlier stay
    // valid.
    return &found->second;
}

}  // namespace eng
