// UTF-8, the font's character set and the bitmap font it builds.
#include "tools/artgen/BitmapFont.h"
#include "tools/artgen/Charset.h"
#include "tools/artgen/Utf8.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace artgen {
namespace {

TEST(Utf8, DecodesEveryLengthAndReplacesBrokenBytes) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE3\x81\x82\xF0\xA5\x9D\xB1"), (std::vector<char32_t>{U'a', 0xE9, 0x3042, 0x25771}));
    EXPECT_EQ(decodeUtf8("\xFF" "a"), (std::vector<char32_t>{0xFFFD, U'a'}));
    EXPECT_EQ(decodeUtf8("\xE3\x81"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
    for (char32_t c : {char32_t{0x41}, char32_t{0x3A9}, char32_t{0x4E07}, char32_t{0x25771}})
        EXPECT_EQ(decodeUtf8(encodeUtf8(c)), std::vector<char32_t>{c});
}

TEST(Charset, BaseSetHoldsTheUnitsAndPunctuationAndTextsSkipControls) {
    Charset set = baseCharset();
    for (char32_t c : {char32_t{U'0'}, char32_t{U'~'}, char32_t{0x3042}, char32_t{0x30F3}, char32_t{0xFF1A},
                       char32_t{0x2026}, char32_t{0x4E07}, char32_t{0x25771}, char32_t{0x7121}})
        EXPECT_TRUE(set.contains(c)) << static_cast<unsigned>(c);
    Charset text;
    addText(text, "a\nb\tc");
    EXPECT_EQ(text, (Charset{U'a', U'b', U'c'}));
}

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
    EXPECT_EQ(font.missing, std::vector<char32_t>{0xE000});
    ASSERT_GE(font.pages.size(), 2u);
    EXPECT_EQ(font.pageFiles[0], "tesk_50.png");
    EXPECT_EQ(font.pageFiles[1], "tesk_50_1.png");

    std::istringstream in(font.descriptor);
    std::string line;
    std::map<int, std::map<std::string, int>> chars;
    int pagesLine = 0;
    bool kernings = false;
    while (std::getline(in, line)) {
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
    ASSERT_EQ(chars.size(), 5u);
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
                EXPECT_EQ(p.r & p.g & p.b, 255);
                ink += p.a > 128;
            }
        EXPECT_GT(ink, 10) << id;
    }
}

} // namespace
} // namespace artgen
