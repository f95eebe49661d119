/*
 * Renders a character set into page images and the matching descriptor text, then writes both to
 * disk. buildBitmapFont places the glyphs first, because the page count and size must be known
 * before pages can be created, and then uses the same placements for the pixels and the char
 * lines. writeBitmapFont saves the result and removes surplus pages.
 */
#include "tools/artgen/BitmapFont.h"

#include "tools/artgen/FileOutput.h"
#include "tools/artgen/PngWriter.h"

#include <algorithm>
#include <sstream>

namespace artgen {

namespace {

constexpr int kSpacing = 2; // empty pixels between glyphs on a page

struct PlacedGlyph {
    char32_t id;
    Glyph glyph;
    int page = 0;
    int x = 0;
    int y = 0;
};

// Returns the smallest power of two that is not below v: 700 gives 1024, 512 stays 512, and 1 or
// less gives 1.
int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}

} // namespace

BitmapFont buildBitmapFont(GlyphRasterizer& glyphs, const Charset& characters, const BitmapFontOptions& options) {
    BitmapFont font;
    std::vector<PlacedGlyph> placed;
    for (char32_t c : characters) {
        // A character without a glyph is only reported in font.missing; it gets no space on a page
        // and no char line.
        if (!glyphs.hasGlyph(c)) {
            font.missing.push_back(c);
            continue;
        }
        placed.push_back({c, glyphs.render(c, options.pixelSize)});
    }

    // Shelf packing in code-point order: rows of glyphs, a new page when a page is full.
    int page = 0, x = 0, y = 0, shelf = 0, usedHeight = 0, pagesNeeded = 1;
    for (PlacedGlyph& g : placed) {
        const int w = g.glyph.width, h = g.glyph.height;
        // With a limit of 2048, a glyph 30 wide at x = 2030 would end at 2060, so it opens a new
        // shelf below the tallest glyph of the current one. This relies on no glyph being larger
        // than pageLimit in either direction.
        if (x + w > options.pageLimit) {
            x = 0;
            y += shelf + kSpacing;
            shelf = 0;
        }
        // Tested after the shelf change, since that moves y down. A new page starts again at the
        // top left corner.
        if (y + h > options.pageLimit) {
            ++page;
            x = y = shelf = 0;
            pagesNeeded = page + 1;
        }
        g.page = page;
        g.x = x;
        g.y = y;
        x += w + kSpacing;
        shelf = std::max(shelf, h);
        usedHeight = std::max(usedHeight, page == 0 ? y + h : options.pageLimit);
    }
    const int pageWidth = options.pageLimit;
    // The common line holds a single scaleW and scaleH, so all pages share one size. Only a lone
    // page is shortened: 700 used rows give 1024. An empty set still yields one page, 1 pixel
    // high.
    const int pageHeight = pagesNeeded > 1 ? options.pageLimit : std::min(options.pageLimit, nextPowerOfTwo(std::max(usedHeight, 1)));

    for (int p = 0; p < pagesNeeded; ++p) {
        font.pages.emplace_back(pageWidth, pageHeight);
        font.pageFiles.push_back(p == 0 ? options.pageStem + ".png" : options.pageStem + "_" + std::to_string(p) + ".png");
    }
    for (const PlacedGlyph& g : placed)
        for (int gy = 0; gy < g.glyph.height; ++gy)
            for (int gx = 0; gx < g.glyph.width; ++gx)
                font.pages[static_cast<std::size_t>(g.page)].at(g.x + gx, g.y + gy) =
                    Rgba{255, 255, 255, g.glyph.coverage[static_cast<std::size_t>(gy * g.glyph.width + gx)]};

    // The line box is taller than the em: share the extra room above and below the glyphs.
    const int base = glyphs.ascender(options.pixelSize) + (options.lineHeight - options.pixelSize) / 2;
    std::ostringstream out;
    out << "info face=\"" << glyphs.familyName() << "\" size=" << options.pixelSize
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
        << kSpacing << "," << kSpacing << " outline=0\n";
    out << "common lineHeight=" << options.lineHeight << " base=" << base << " scaleW=" << pageWidth
        << " scaleH=" << pageHeight << " pages=" << pagesNeeded << " packed=0\n";
    for (int p = 0; p < pagesNeeded; ++p)
        out << "page id=" << p << " file=\"" << font.pageFiles[static_cast<std::size_t>(p)] << "\"\n";
    out << "chars count=" << placed.size() << "\n";
    // yoffset counts down from the top of the line: with base 51 and a glyph top of 36 it is 15.
    // The cast makes the stream write the code point as a decimal number, 12354 for U+3042.
    for (const PlacedGlyph& g : placed)
        out << "char id=" << static_cast<std::uint32_t>(g.id) << " x=" << g.x << " y=" << g.y
            << " width=" << g.glyph.width << " height=" << g.glyph.height << " xoffset=" << g.glyph.left
            << " yoffset=" << (base - g.glyph.top) << " xadvance=" << g.glyph.advance << " page=" << g.page
            << " chnl=15\n";
    out << "kernings count=0\n";
    font.descriptor = out.str();
    return font;
}

void writeBitmapFont(const BitmapFont& font, const std::filesystem::path& folder, const std::string& stem) {
    writeFile(folder / (stem + ".fnt"), font.descriptor);
    for (std::size_t p = 0; p < font.pages.size(); ++p) writePng(font.pages[p], folder / font.pageFiles[p]);
    // Pages left over from an earlier, larger character set.
    for (std::size_t p = std::max<std::size_t>(font.pages.size(), 1);; ++p) {
        const auto stale = folder / (stem + "_" + std::to_string(p) + ".png");
        if (!std::filesystem::exists(stale)) break;
        std::filesystem::remove(stale);
    }
}

} // namespace artgen
