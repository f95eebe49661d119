#pragma once
// A bitmap font read from an AngelCode text file (see BMFontParser.h): glyph
// pictures on page textures found next to the .fnt file, glyph metrics and kerning.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/BMFontParser.h"
#include "engine/gfx/Font.h"

namespace eng {

class BMFont : public Font {
public:
    // The texture of a page file named in the font; null when it cannot be read (the
    // loader logs why).
    using PageLoader = std::function<RefPtr<Texture>(const std::string& file)>;

    // The font `description` gives, its pages from `loadPage`; null when a page cannot
    // be read. A glyph outside its page, on a page the font does not have, or with an
    // id that is no code point is left out with one log line naming `source`.
    static RefPtr<BMFont> create(const BMFontDescription& description, const PageLoader& loadPage,
                                 const std::string& source);

    float getLineHeight() const override { return _lineHeight; }
    const Glyph* findGlyph(char32_t codePoint) const override;
    float getKerning(char32_t first, char32_t second) const override;
    // Its pages.
    void collectTextures(std::unordered_set<const Texture*>& used) const override;

private:
    BMFont() = default;
    static uint64_t pairKey(char32_t first, char32_t second) { return (uint64_t{first} << 32) | second; }

    float _lineHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<uint64_t, float> _kernings;
    std::vector<RefPtr<Texture>> _pages;
};

}  // namespace eng
