// UTF-8, the font's character set, the bitmap font it builds, and the captions drawn
// into the art with the list of where they went.
#include "tools/artgen/BitmapFont.h"
#include "tools/artgen/Caption.h"
#include "tools/artgen/Charset.h"
#include "tools/artgen/PaintedTexts.h"
#include "tools/artgen/Utf8.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace artgen {
namespace {

TEST(Utf8, DecodesEveryLengthAndReplacesBrokenBytes) {
    // The input holds sequences of one, two, three and four bytes in turn.
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE3\x81\x82\xF0\xA5\x9D\xB1"), (std::vector<char32_t>{U'a', 0xE9, 0x3042, 0x25771}));
    // The literal is split because a hex escape takes as many hex digits as follow, and the letter
    // a is one.
    EXPECT_EQ(decodeUtf8("\xFF" "a"), (std::vector<char32_t>{0xFFFD, U'a'}));
    // A three-byte sequence cut short after two bytes gives one replacement character per byte,
    // not one for the whole sequence.
    EXPECT_EQ(decodeUtf8("\xE3\x81"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
    // These code points need one, two, three and four bytes in UTF-8, so the round trip covers
    // each length of the encoder.
    for (char32_t c : {char32_t{0x41}, char32_t{0x3A9}, char32_t{0x4E07}, char32_t{0x25771}})
        EXPECT_EQ(decodeUtf8(encodeUtf8(c)), std::vector<char32_t>{c});
}

TEST(Charset, BaseSetHoldsTheUnitsAndPunctuationAndTextsSkipControls) {
    Charset set = baseCharset();
    // Samples from ASCII, the kana, the punctuation and the kanji. 0x25771 lies above 0xFFFF, so a
    // set limited to 16 bits would lose it.
    for (char32_t c : {char32_t{U'0'}, char32_t{U'~'}, char32_t{0x3042}, char32_t{0x30F3}, char32_t{0xFF1A},
                       char32_t{0x2026}, char32_t{0x4E07}, char32_t{0x25771}, char32_t{0x7121}})
        EXPECT_TRUE(set.contains(c)) << static_cast<unsigned>(c);
    Charset text;
    // The newline and the tab separate text but need no glyph, so they must not reach the set.
    addText(text, "a\nb\tc");
    EXPECT_EQ(text, (Charset{U'a', U'b', U'c'}));
}

// Splits a descriptor line at white space and keeps the numeric name=value pairs: from id=65 x=3
// file="a.png" it returns id 65 and x 3. Of a comma-separated value just the first number is kept,
// because stoi stops at the comma.
std::map<std::string, int> fields(const std::string& line) {
    std::map<std::string, int> out;
    std::istringstream in(line);
    std::string token;
    while (in >> token)
        if (auto eq = token.find('='); eq != std::string::npos && token[eq + 1] != '"')
            out[token.substr(0, eq)] = std::stoi(token.substr(eq + 1));
    return out;
}

TEST(BitmapFont, DescribesEveryGlyphOnItsPage) {
    GlyphRasterizer glyphs(IPA_GOTHIC_FONT);
    Charset set{U' ', U'A', U'g', 0x3042, 0x25771, 0xE000 /* private use: no glyph */};
    BitmapFontOptions look;
    look.pageLimit = 64; // small pages, so that the glyphs spread over several
    const BitmapFont font = buildBitmapFont(glyphs, set, look);
    // A character without a glyph is reported here instead of failing the build or getting a char
    // line.
    EXPECT_EQ(font.missing, std::vector<char32_t>{0xE000});
    ASSERT_GE(font.pages.size(), 2u);
    // The first page's file name has no number; the second page gets the suffix _1.
    EXPECT_EQ(font.pageFiles[0], "tesk_50.png");
    EXPECT_EQ(font.pageFiles[1], "tesk_50_1.png");

    std::istringstream in(font.descriptor);
    std::string line;
    std::map<int, std::map<std::string, int>> chars;
    int pagesLine = 0;
    bool kernings = false;
    while (std::getline(in, line)) {
        // rfind with position 0 is a starts-with test. The trailing space in the prefixes matters:
        // without it, a line starting with chars would be taken for a char line.
        if (line.rfind("common ", 0) == 0) {
            const auto f = fields(line);
            EXPECT_EQ(f.at("lineHeight"), 65);
            EXPECT_EQ(f.at("pages"), static_cast<int>(font.pages.size()));
            EXPECT_GT(f.at("base"), 40);
        }
        if (line.rfind("page ", 0) == 0) ++pagesLine;
        if (line.rfind("char ", 0) == 0) chars[fields(line).at("id")] = fields(line);
        if (line == "kernings count=0") kernings = true;
    }
    EXPECT_EQ(pagesLine, static_cast<int>(font.pages.size()));
    EXPECT_TRUE(kernings);
    // Six characters went in and the private-use one has no glyph, which leaves five.
    ASSERT_EQ(chars.size(), 5u);
    // The space has to move the pen although it paints nothing, so the loop below skips it when it
    // looks for ink.
    EXPECT_GT(chars[32].at("xadvance"), 0);
    for (auto& [id, c] : chars) {
        if (id == 32) continue;
        const Image& page = font.pages.at(static_cast<std::size_t>(c.at("page")));
        ASSERT_LE(c.at("x") + c.at("width"), page.width()) << id;
        ASSERT_LE(c.at("y") + c.at("height"), page.height()) << id;
        int ink = 0;
        for (int y = 0; y < c.at("height"); ++y)
            for (int x = 0; x < c.at("width"); ++x) {
                const Rgba p = page.at(c.at("x") + x, c.at("y") + y);
                // The bitwise and is 255 just when all three channels are. The colour must be
                // white even where a pixel is transparent, so the glyph's shape is carried by
                // alpha alone.
                EXPECT_EQ(p.r & p.g & p.b, 255);
                // The comparison adds 1 for a pixel more than half opaque.
                ink += p.a > 128;
            }
        EXPECT_GT(ink, 10) << id;
    }
}

TEST(Caption, RecordsWhereItPaintedAlsoWithoutPixels) {
    GlyphRasterizer glyphs(IPA_GOTHIC_FONT);
    Caption caption(glyphs);
    std::vector<PaintedText> painted;
    caption.recordInto(&painted);
    CaptionStyle style;
    style.pixelSize = 24;
    style.outlineColor = Rgba{0, 0, 0, 255};
    Image picture(200, 80);
    caption.draw(picture, "開放\nLv.2", style, 100, 40);
    Image sizeOnly = Image::sizeOnly(200, 80);
    // The same call on an image that has a size but no pixels must record an identical entry,
    // which lets the positions be found without painting.
    caption.draw(sizeOnly, "開放\nLv.2", style, 100, 40);
    // A text that runs off the picture is recorded as far as it is on it.
    caption.draw(sizeOnly, "開放", style, 195, 40);
    caption.recordInto(nullptr);
    // Recording was switched off just before, so this fourth draw must not be listed and the count
    // stays at three.
    caption.draw(sizeOnly, "開放", style, 100, 40);

    ASSERT_EQ(painted.size(), 3u);
    EXPECT_EQ(painted[1], painted[0]);
    EXPECT_EQ(painted[0].text, "開放\nLv.2");
    const PaintedText& r = painted[0];
    int inkInside = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Any alpha above zero counts, so the rect has to enclose the outline and the soft
            // edges as well.
            if (picture.at(x, y).a == 0) continue;
            const bool inside = x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
            EXPECT_TRUE(inside) << x << "," << y;
            inkInside += inside;
        }
    EXPECT_GT(inkInside, 100);
    // The rect is tight: the ink reaches its first and last rows.
    const auto rowHasInk = [&](int y) {
        for (int x = r.x; x < r.x + r.width; ++x)
            if (picture.at(x, y).a > 0) return true;
        return false;
    };
    EXPECT_TRUE(rowHasInk(r.y));
    EXPECT_TRUE(rowHasInk(r.y + r.height - 1));
    // The text drawn around x 195 runs past the right edge, and its recorded rect is cut to end at
    // the picture's width of 200.
    EXPECT_EQ(painted[2].x + painted[2].width, 200);
    for (const Rgba& p : sizeOnly.pixels()) EXPECT_EQ(p.a, 0);
    EXPECT_FALSE(sizeOnly.hasPixels());
}

TEST(PaintedTexts, ListsTheFramesWithTextOneALine) {
    GlyphRasterizer glyphs(IPA_GOTHIC_FONT);
    Caption caption(glyphs);
    FrameCatalog catalog;
    catalog.declareSheet("s");
    // A frame that paints no text must be left out of the list, hence the expected size of one.
    catalog.add("s", {"plain.png", 20, 20, [](Image&, ArtContext&) {}});
    catalog.add("s", {"button.png", 120, 40, [](Image& img, ArtContext& ctx) {
                          ctx.caption.draw(img, "買う", CaptionStyle{}, 60, 20);
                      }});
    const PaintedTextList list = findPaintedTexts(catalog, caption);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list.at("button.png").size(), 1u);
    const PaintedText& t = list.at("button.png")[0];
    EXPECT_EQ(t.text, "買う");
    EXPECT_GT(t.width, 30);
    // The exact bytes are fixed: one line per frame, the rect as x, y, width, height, the text as
    // plain UTF-8 rather than escapes, and a newline at the end.
    EXPECT_EQ(paintedTextsToJson(list), "{\n  \"frames\": {\n    \"button.png\": [{\"rect\":[" + std::to_string(t.x) + "," +
                                            std::to_string(t.y) + "," + std::to_string(t.width) + "," +
                                            std::to_string(t.height) + "],\"text\":\"買う\"}]\n  }\n}\n");
}

} // namespace
} // namespace artgen
