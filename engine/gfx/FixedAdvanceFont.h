#pragma once
// The stand-in for TrueType text: every glyph is an empty picture of a fixed advance,
// half the font size for narrow characters and the full size for CJK ones, on lines
// 1.3 times the size. It keeps labels of that kind laid out sensibly without a font
// renderer; their letters draw nothing.

#include <unordered_map>

#include "engine/gfx/Font.h"

namespace eng {

class FixedAdvanceFont : public Font {
public:
    static RefPtr<FixedAdvanceFont> create(float size);

    float getLineHeight() const override { return _size * 1.3f; }
    const Glyph* findGlyph(char32_t codePoint) const override;
    float getKerning(char32_t, char32_t) const override { return 0; }

private:
    explicit FixedAdvanceFont(float size) : _size(size) {}

    float _size;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;  // made on first use
};

}  // namespace eng
