#pragma once
// Renders single characters of one TrueType/OpenType face through FreeType: the glyph
// source of both the bitmap font and the captions drawn into the art.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

struct Glyph {
    int width = 0;   // bitmap size in pixels
    int height = 0;
    int left = 0;    // pen position to the bitmap's left edge
    int top = 0;     // baseline to the bitmap's top edge (up is positive)
    int advance = 0; // pen advance in whole pixels
    std::vector<std::uint8_t> coverage; // width x height, rows from the top
};

class GlyphRasterizer {
public:
    // Throws std::runtime_error when FreeType or the face cannot be opened.
    explicit GlyphRasterizer(const std::filesystem::path& fontFile);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    bool hasGlyph(char32_t codePoint) const;
    // Renders at the given pixel size (em height); a character without a glyph gives an empty glyph.
    Glyph render(char32_t codePoint, int pixelSize);
    // Distance from the baseline to the top of the tallest glyphs, in pixels.
    int ascender(int pixelSize);
    std::string familyName() const;

private:
    void setSize(int pixelSize);

    struct Library;
    Library* _ft = nullptr;
    int _size = 0;
};

} // namespace artgen
