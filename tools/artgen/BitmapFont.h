#pragma once
// Builds the game's bitmap font: every character of a set rendered by FreeType at one
// pixel size as white glyphs with alpha, packed on as many pages as needed, and the
// text BMFont descriptor (info, common, page, chars, char and kernings lines).

#include "tools/artgen/Charset.h"
#include "tools/artgen/GlyphRasterizer.h"
#include "tools/artgen/Image.h"

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

struct BitmapFontOptions {
    std::string pageStem = "tesk_50"; // pages are <stem>.png, <stem>_1.png, ...
    int pixelSize = 50;
    int lineHeight = 65;
    int pageLimit = 2048; // the largest page side
};

struct BitmapFont {
    std::string descriptor;          // the .fnt text
    std::vector<std::string> pageFiles;
    std::vector<Image> pages;
    std::vector<char32_t> missing;   // characters of the set the face has no glyph for
};

BitmapFont buildBitmapFont(GlyphRasterizer& glyphs, const Charset& characters, const BitmapFontOptions& options);
// Writes <folder>/<stem>.fnt and its pages.
void writeBitmapFont(const BitmapFont& font, const std::filesystem::path& folder, const std::string& stem);

} // namespace artgen
