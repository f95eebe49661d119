/*
 * Checks how layOutText splits text into lines and where it places them. The helper turns UTF-8
 * into code points, lays them out in a box of a given width with a font of known advances, and
 * turns each line's index range back into UTF-8, so that a table can compare plain strings. A
 * second test reads the ranges, widths and positions of the lines directly.
 */
#include "engine/gfx/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/gfx/FixedAdvanceFont.h"

namespace eng::test {
namespace {

// A fixed-advance font of size 10: every CJK character (kana, ideographs, full-width
// forms) advances 10, every other character 5.
std::vector<std::string> lines(const std::string& text, float width) {
    const RefPtr<FixedAdvanceFont> font = FixedAdvanceFont::create(10);
    const std::u32string codePoints = utf8::decode(text);
    TextLayoutOptions options;
    options.width = width;
    options.lineHeight = font->getLineHeight();
    const LaidOutText layout = layOutText(codePoints, *font, options);
    std::vector<std::string> found;
    for (const LaidOutText::Line& line : layout.lines) {
        std::string lineText;
        // begin and end are indices into the decoded code points, with end excluded, so a
        // multi-byte character is appended whole.
        for (size_t i = line.begin; i < line.end; ++i) utf8::append(lineText, codePoints[i]);
        found.push_back(lineText);
    }
    return found;
}

TEST(TextLayoutTest, JapaneseLinesBreakWhereJapaneseTextMay) {
    struct Case {
        const char* what;
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // The widths make the break rules show. The count "所持数：1,234,567匹" measures 40 + 45 + 10 = 95:
    // at 85 everything but the unit would fit, yet the break falls before the digits. The number
    // longer than its box has 26 characters of 5 each, so a width of 50 cuts it into 10, 10 and 6
    // characters.
    const Case cases[] = {
        {"a line ending in an exclamation mark takes a letter along", "扉を開けて中へ！", 70,
         {"扉を開けて中", "へ！"}},
        {"fits exactly: one line", "扉を開けて中へ！", 80, {"扉を開けて中へ！"}},
        {"no comma or full stop at a line start", "ああ、いい。", 20, {"あ", "あ、", "い", "い。"}},
        {"no small kana at a line start", "あちょっと", 30, {"あ", "ちょっ", "と"}},
        {"a run of forbidden starts that cannot fit breaks at the box edge", "あちょっと", 20,
         {"あ", "ちょ", "っと"}},
        {"no long-vowel mark at a line start", "スーパー", 30, {"スー", "パー"}},
        {"no opening bracket at a line end, no closing one at a start", "あい「うえ」", 30,
         {"あい", "「う", "え」"}},
        {"half-width and ASCII closing forms", "ああ)いい｡", 20, {"あ", "あ)", "い", "い｡"}},
        {"a count with its grouping and unit stays whole", "所持数：1,234,567匹", 85,
         {"所持数：", "1,234,567匹"}},
        {"a decimal number with its unit stays whole", "毎秒1,234.5匹", 60, {"毎秒", "1,234.5匹"}},
        {"a myriad unit and the unit after it stay with the digits", "損失-922京匹", 50, {"損失", "-922京匹"}},
        {"full-width digits stay together", "あ１２３", 30, {"あ", "１２３"}},
        {"a number longer than its box breaks at the box edge", "12,345,678,901,234,567,890", 50,
         {"12,345,678", ",901,234,5", "67,890"}},
        {"a comma after a number ends it", "1,234、ああ", 35, {"1,234、", "ああ"}},
        {"a line may still break before the unit's neighbour", "10匹の猫", 25, {"10匹", "の猫"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.text, c.width), c.lines) << c.what;
}

TEST(TextLayoutTest, LinesKnowWhereTheyLie) {
    const RefPtr<FixedAdvanceFont> font = FixedAdvanceFont::create(10);
    const std::u32string text = utf8::decode("ああああ A");
    TextLayoutOptions options;
    options.width = 30;
    options.lineHeight = 13;
    options.hAlignment = TextHAlignment::CENTER;
    const LaidOutText layout = layOutText(text, *font, options);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].begin, 0u);
    EXPECT_EQ(layout.lines[0].end, 3u);
    EXPECT_FLOAT_EQ(layout.lines[0].width, 30);
    EXPECT_FLOAT_EQ(layout.lines[0].left, 0);
    // Tops count upwards from the bottom of the box: two lines of height 13 put the first at 26
    // and the second at 13.
    EXPECT_FLOAT_EQ(layout.lines[0].top, 26);
    // "あ A": the trailing space does not count, the line is centred in the box.
    EXPECT_EQ(layout.lines[1].end, 6u);
    EXPECT_FLOAT_EQ(layout.lines[1].width, 20);
    // Half of the free width: (30 - 20) / 2.
    EXPECT_FLOAT_EQ(layout.lines[1].left, 5);
    EXPECT_FLOAT_EQ(layout.lines[1].top, 13);
}

}  // namespace
}  // namespace eng::test
