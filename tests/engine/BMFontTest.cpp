/*
 * Loads bitmap fonts and checks what comes out: glyph rects and offsets, kerning, line height and
 * the number of log lines. Most tests go through the font cache, which hands back a font or null,
 * while one calls the parser directly on text. Font files come from the fixture folder, or are
 * built as text and written to the writable directory beside their page picture. The error tests
 * keep two outcomes apart: a broken file gives no font at all, while a bad glyph is dropped and
 * the rest of the font stays usable.
 */
#include "engine/gfx/BMFont.h"

#include <gtest/gtest.h>

#include "engine/gfx/BMFontParser.h"
#include "engine/gfx/FontCache.h"
#include "engine/gfx/TextureCache.h"
#include "tests/engine/GfxFixture.h"

namespace eng::test {
namespace {

class BMFontTest : public GfxFixture {
protected:
    FontCache& fonts() { return engine.engine().getFontCache(); }

    // A font of the fixture page (32 x 16) with `chars` after its common and page lines.
    static std::string fontText(const std::string& chars) {
        // The text ends in a newline so that `chars` starts on a line of its own. The page line
        // names tiny.png, so a test using this needs a picture of that name beside the font file.
        return "common lineHeight=10 base=8 scaleW=32 scaleH=16 pages=1\npage id=0 file=\"tiny.png\"\n" + chars;
    }
};

TEST_F(BMFontTest, ReadsGlyphsKerningAndLineHeight) {
    const RefPtr<BMFont> font = fonts().getBMFont("tiny.fnt");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getLineHeight(), 10);
    // The page must be in the shared texture cache under its full path. Having that pointer lets
    // the loop check that every glyph's frame uses the very same texture.
    const Texture* page = engine.engine().getTextureCache().getTextureForKey(kGfxFixtures + "tiny.png");
    ASSERT_NE(page, nullptr);
    struct Expected {
        char32_t codePoint;
        Rect rect;
        float xOffset, yOffset, xAdvance;
    };
    // The blank has an empty rect but is still a glyph: it must be found, because its advance of 3
    // moves the pen.
    const Expected glyphs[] = {
        {U'A', Rect(0, 0, 4, 6), 0, 2, 5},
        {U' ', Rect(0, 0, 0, 0), 0, 0, 3},
        {U'あ', Rect(12, 0, 8, 8), 1, 1, 10},
        {U'。', Rect(0, 8, 4, 4), 1, 5, 10},
    };
    for (const Expected& e : glyphs) {
        const Glyph* glyph = font->findGlyph(e.codePoint);
        // The cast prints the code point as a number, since streaming a char32_t is deleted in
        // C++20.
        ASSERT_NE(glyph, nullptr) << static_cast<uint32_t>(e.codePoint);
        EXPECT_EQ(glyph->frame->getTexture(), page);
        EXPECT_EQ(glyph->frame->getRect(), e.rect);
        EXPECT_EQ(glyph->xOffset, e.xOffset);
        EXPECT_EQ(glyph->yOffset, e.yOffset);
        EXPECT_EQ(glyph->xAdvance, e.xAdvance);
    }
    // A code point the font lacks gives null, not a substitute glyph, so callers have to check.
    EXPECT_EQ(font->findGlyph(U'?'), nullptr);
    // Kerning belongs to an ordered pair: A before B gives -1, while B before A gives 0.
    EXPECT_EQ(font->getKerning(U'A', U'B'), -1);
    EXPECT_EQ(font->getKerning(U'B', U'A'), 0);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(BMFontTest, FontsAreCachedByFullPath) {
    const RefPtr<BMFont> font = fonts().getBMFont("tiny.fnt");
    // This compares pointers, so equal means the same font object. The short name and the full
    // path must lead to one cache entry.
    EXPECT_EQ(fonts().getBMFont("tiny.fnt"), font);
    EXPECT_EQ(fonts().getBMFont(kGfxFixtures + "tiny.fnt"), font);
}

TEST_F(BMFontTest, PagesAreFoundNextToTheFontFileItself) {
    // A font in the writable directory whose page shares its name with a fixture
    // picture of another size: the font must take the one beside it.
    copyFixture("sheet.png", "download/tiny.png");  // 8 x 4
    // The 4 x 4 glyph at the origin fits both the 8 x 4 picture and the 32 x 16 fixture page, so
    // it is kept whichever is loaded and the texture's path decides the test.
    const std::string path = writeFile("download/newest_font.fnt", fontText("char id=65 x=0 y=0 width=4 height=4 "
                                                                          "xoffset=0 yoffset=0 xadvance=5 page=0\n"));
    const RefPtr<BMFont> font = fonts().getBMFont(path);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->findGlyph(U'A')->frame->getTexture()->getPath(), engine.writablePath() + "download/tiny.png");
}

TEST_F(BMFontTest, BrokenFontFilesGiveNullAndOneLogLine) {
    const std::string whole = readFixture("tiny.fnt");
    const std::string glyph = "char id=65 x=0 y=0 width=4 height=6 xoffset=0 yoffset=2 xadvance=5 page=0\n";
    struct Case {
        const char* what;
        std::string text;  // no file is written when empty
    };
    // The cut case keeps 20 characters from the start of "char id=66", so the text ends 10
    // characters after that id. The picture case names tiny.fnt, a file that exists but holds no
    // image. The overflow case uses 99999999999, which is more than 32 bits can hold.
    const Case cases[] = {
        {"missing file", ""},
        {"cut inside a char line", whole.substr(0, whole.find("char id=66") + 20)},
        {"no common line", "page id=0 file=\"tiny.png\"\n" + glyph},
        {"line height is text", "common lineHeight=big\npage id=0 file=\"tiny.png\"\n"},
        {"line height with trailing text", "common lineHeight=10px\npage id=0 file=\"tiny.png\"\n"},
        {"no page", "common lineHeight=10\n" + glyph},
        {"page without a file", "common lineHeight=10\npage id=0\n"},
        {"page id is text", "common lineHeight=10\npage id=zero file=\"tiny.png\"\n"},
        {"quote not closed", "common lineHeight=10\npage id=0 file=\"tiny.png\n"},
        {"page file missing", "common lineHeight=10\npage id=0 file=\"nothing.png\"\n"},
        {"page file is no picture", "common lineHeight=10\npage id=0 file=\"tiny.fnt\"\n"},
        {"char field missing", fontText("char id=65 x=0 y=0 width=4 xoffset=0 yoffset=2 xadvance=5 page=0\n")},
        {"char field is a fraction", fontText("char id=65 x=0 y=0 width=4.5 height=6 xoffset=0 yoffset=2 "
                                              "xadvance=5 page=0\n")},
        {"char field overflows", fontText("char id=65 x=99999999999 y=0 width=4 height=6 xoffset=0 yoffset=2 "
                                          "xadvance=5 page=0\n")},
        {"kerning amount missing", fontText(glyph + "kerning first=65 second=66\n")},
    };
    // Both files must lie beside the broken fonts. Without tiny.png, a case with a good page line
    // could fail for its missing picture and hide the fault it is meant to show.
    copyFixture("tiny.png", "tiny.png");
    copyFixture("tiny.fnt", "tiny.fnt");
    int index = 0;
    for (const Case& c : cases) {
        // Each case gets a fresh name because fonts are cached by path.
        const std::string name = "broken" + std::to_string(index++) + ".fnt";
        if (!c.text.empty()) writeFile(name, c.text);
        // Cleared just before the load, so that the count below covers this case alone.
        clearLog();
        EXPECT_FALSE(fonts().getBMFont(name)) << c.what;
        EXPECT_EQ(logLines().size(), 1u) << c.what;
    }
}

TEST_F(BMFontTest, AGlyphOffItsPageIsLeftOutWithOneLogLine) {
    const std::string good = "char id=66 x=4 y=0 width=4 height=6 xoffset=0 yoffset=2 xadvance=5 page=0\n";
    struct Case {
        const char* what;
        std::string badGlyph;
    };
    // The page is 32 x 16. The first glyph ends at 30 + 4 = 34 and the second at 12 + 6 = 18, both
    // outside. The negative width puts the right edge at 2 - 2 = 0, which is inside, so the size
    // needs a check of its own. The header declares page 0 only, and 1114112 is 0x110000, one past
    // the last Unicode code point.
    const Case cases[] = {
        {"past the right edge", "char id=65 x=30 y=0 width=4 height=6 xoffset=0 yoffset=2 xadvance=5 page=0\n"},
        {"past the bottom edge", "char id=65 x=0 y=12 width=4 height=6 xoffset=0 yoffset=2 xadvance=5 page=0\n"},
        {"negative origin", "char id=65 x=-1 y=0 width=4 height=6 xoffset=0 yoffset=2 xadvance=5 page=0\n"},
        {"negative size", "char id=65 x=2 y=0 width=-2 height=6 xoffset=0 yoffset=2 xadvance=5 page=0\n"},
        {"on a page the font lacks", "char id=65 x=0 y=0 width=4 height=6 xoffset=0 yoffset=2 xadvance=5 page=1\n"},
        {"id is no code point", "char id=1114112 x=0 y=0 width=4 height=6 xoffset=0 yoffset=2 xadvance=5 page=0\n"},
    };
    copyFixture("tiny.png", "tiny.png");
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "glyphs" + std::to_string(index++) + ".fnt";
        writeFile(name, fontText(good + c.badGlyph));
        clearLog();
        const RefPtr<BMFont> font = fonts().getBMFont(name);
        ASSERT_TRUE(font) << c.what;
        EXPECT_EQ(logLines().size(), 1u) << c.what;
        EXPECT_EQ(font->findGlyph(U'A'), nullptr) << c.what;
        // The good glyph comes before the bad one in the text and must survive it.
        EXPECT_NE(font->findGlyph(U'B'), nullptr) << c.what;
    }
}

TEST_F(BMFontTest, TheParserTakesQuotedValuesWithBlanksAndIgnoresUnknownLines) {
    // The text has CRLF line ends, an empty line, a field without a key on an unknown line, and a
    // last line without a line end.
    const std::optional<BMFontDescription> font = parseBMFont(
        "info face=\"IPA Gothic\" size=50 padding=0,0,0,0\r\n"
        "common lineHeight=65 base=51\r\n"
        "page id=0 file=\"my font.png\"\r\n"
        "page id=3 file=plain.png\r\n"
        "chars count=1\r\n"
        "char id=12354 x=1 y=2 width=3 height=4 xoffset=-1 yoffset=5 xadvance=50 page=3 chnl=15\r\n"
        "future tag=\"x\" =y\r\n"
        "\r\n"
        "kerning first=1 second=2 amount=-3");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lineHeight, 65);
    EXPECT_EQ(font->pageFiles.at(0), "my font.png");
    // Page ids need not be consecutive. The unquoted name also shows that the carriage return is
    // not taken into the value.
    EXPECT_EQ(font->pageFiles.at(3), "plain.png");
    ASSERT_EQ(font->chars.size(), 1u);
    EXPECT_EQ(font->chars[0].id, 12354);
    EXPECT_EQ(font->chars[0].xOffset, -1);
    EXPECT_EQ(font->chars[0].page, 3);
    ASSERT_EQ(font->kernings.size(), 1u);
    EXPECT_EQ(font->kernings[0].amount, -3);
}

TEST_F(BMFontTest, TheShippedFontLoadsWhole) {
    const RefPtr<BMFont> font = fonts().getBMFont(std::string(PROJECT_SOURCE_DIR) + "/assets/fonts/tesk_50.fnt");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getLineHeight(), 65);
    // A char32_t string is walked by whole code points, so each kana or kanji is one lookup.
    for (char32_t c : std::u32string(U"0123456789,.%あア襲撃残り")) {
        EXPECT_NE(font->findGlyph(c), nullptr) << static_cast<uint32_t>(c);
    }
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

}  // namespace
}  // namespace eng::test
