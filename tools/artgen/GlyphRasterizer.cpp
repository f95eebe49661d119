/*
 * Wraps one FreeType face and turns code points into coverage bitmaps with their metrics. The face
 * has one current size, so render and ascender go through setSize before they read anything from
 * it. Bitmaps are copied into the returned Glyph, because FreeType reuses its glyph slot on the
 * next load.
 */
#include "tools/artgen/GlyphRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>
#include <string>

namespace artgen {

struct GlyphRasterizer::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

GlyphRasterizer::GlyphRasterizer(const std::filesystem::path& fontFile) : _ft(new Library) {
    // The destructor does not run when a constructor throws, so each failure below frees by hand
    // what exists so far.
    if (FT_Init_FreeType(&_ft->library) != 0) {
        delete _ft;
        throw std::runtime_error("FreeType could not start");
    }
    if (FT_New_Face(_ft->library, fontFile.string().c_str(), 0, &_ft->face) != 0) {
        FT_Done_FreeType(_ft->library);
        delete _ft;
        throw std::runtime_error("cannot open the font " + fontFile.string());
    }
}

GlyphRasterizer::~GlyphRasterizer() {
    // The face goes before the library, because closing the library also destroys the faces it
    // still owns.
    FT_Done_Face(_ft->face);
    FT_Done_FreeType(_ft->library);
    delete _ft;
}

void GlyphRasterizer::setSize(int pixelSize) {
    if (pixelSize == _size) return;
    FT_Set_Pixel_Sizes(_ft->face, 0, static_cast<FT_UInt>(pixelSize));
    _size = pixelSize;
}

bool GlyphRasterizer::hasGlyph(char32_t codePoint) const {
    return FT_Get_Char_Index(_ft->face, static_cast<FT_ULong>(codePoint)) != 0;
}

Glyph GlyphRasterizer::render(char32_t codePoint, int pixelSize) {
    setSize(pixelSize);
    Glyph glyph;
    const FT_UInt index = FT_Get_Char_Index(_ft->face, static_cast<FT_ULong>(codePoint));
    // Index 0 means the face lacks the character. The caller then gets the default Glyph, the same
    // as when loading fails.
    if (index == 0) return glyph;
    // Hinting off keeps the outlines as drawn; FreeType's rasteriser is deterministic.
    if (FT_Load_Glyph(_ft->face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return glyph;
    const FT_GlyphSlot slot = _ft->face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // FreeType counts in 64ths of a pixel: an advance of 850 is 13.28 and rounds to 13.
    glyph.advance = static_cast<int>(std::lround(static_cast<double>(slot->advance.x) / 64.0));
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
    // Rows in FreeType's buffer are pitch bytes apart, which can be more than the width, so the
    // copy goes pixel by pixel and packs them tightly.
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] =
                bitmap.buffer[static_cast<std::ptrdiff_t>(y) * bitmap.pitch + x];
    return glyph;
}

int GlyphRasterizer::ascender(int pixelSize) {
    setSize(pixelSize);
    return static_cast<int>(std::lround(static_cast<double>(_ft->face->size->metrics.ascender) / 64.0));
}

std::string GlyphRasterizer::familyName() const {
    // FreeType may leave the family name null, and a std::string must not be built from that.
    return _ft->face->family_name ? _ft->face->family_name : "unknown";
}

} // namespace artgen
