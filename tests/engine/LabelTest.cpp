/*
 * Tests how Label turns text into letter sprites and lays them out, using a tiny font whose
 * metrics are small enough to work out by hand. The helpers read lines and edges back from the
 * sprites' positions, so the tests check where letters really lie. They go from glyph lookup
 * through wrapping, alignment, kerning and line height to what survives a new layout. The last
 * ones cover drawing, actions run on single letters, a missing font and TrueType labels.
 * Coordinates run upwards from the bottom left of the label's box, so the first line has the
 * greatest y.
 */
#include "engine/gfx/Label.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Utf8.h"
#include "engine/core/Scene.h"
#include "tests/engine/GfxFixture.h"

namespace eng::test {
namespace {

// The tiny fixture font: line height 10; A, B and a advance 5, space 3, あ 漢 。 10;
// kerning A then B is -1; '?' has no glyph.
class LabelTest : public GfxFixture {
protected:
    static RefPtr<Label> label(const std::string& text) { return Label::createWithBMFont("tiny.fnt", text); }

    // The label's lines as text, read back from where its letters lie.
    static std::vector<std::string> linesOf(const Label& label) {
        // Rebuilds the lines from the sprites alone. This works while the text starts at the top
        // of the box, as the line number is measured from there. Characters without a letter are
        // left out of the result.
        std::vector<std::string> lines;
        const std::u32string text = utf8::decode(label.getString());
        const float top = label.getContentSize().height;
        for (int i = 0; i < label.getStringLength(); ++i) {
            const Sprite* letter = label.getLetter(i);
            if (!letter) continue;
            const float topOfPicture = letter->getPositionY() + letter->getContentSize().height / 2;
            // In a box 20 high with lines of 10, an A on the first line has its top at 18, and (20
            // - 18) / 10 rounds down to 0; on the second line its top is at 8, which gives 1.
            const auto line = static_cast<size_t>(std::floor((top - topOfPicture) / label.getLineHeight()));
            // Growing past a line without letters leaves an empty string for it, which is how a
            // blank line between two others shows up.
            if (lines.size() <= line) lines.resize(line + 1);
            utf8::append(lines[line], text[static_cast<size_t>(i)]);
        }
        return lines;
    }
    // The left edge of letter i's picture.
    static float leftOf(const Label& label, int i) {
        // A letter's position is the centre of its picture, hence the half width.
        const Sprite* letter = label.getLetter(i);
        return letter->getPositionX() - letter->getContentSize().width / 2;
    }
};

TEST_F(LabelTest, OneLetterPerCharacterWithAGlyphAndNoneForBreaksControlsAndMissingGlyphs) {
    auto text = label("あA\nB\t漢?");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getStringLength(), 7);
    // In order: あ, A, line break, B, tab, 漢 and the question mark. Characters without a letter
    // still take an index, so indices match the string.
    const bool hasLetter[] = {true, true, false, true, false, true, false};
    for (int i = 0; i < 7; ++i) {
        Sprite* letter = text->getLetter(i);
        EXPECT_EQ(letter != nullptr, hasLetter[i]) << i;
        if (letter) {
            EXPECT_TRUE(letter->isVisible()) << i;
        }
    }
    EXPECT_EQ(text->getLetter(-1), nullptr);
    EXPECT_EQ(text->getLetter(7), nullptr);
    EXPECT_EQ(text->getString(), "あA\nB\t漢?");
    EXPECT_EQ(text->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Two lines of 15 each: あ+A, and B+漢 with the tab taking no room.
    EXPECT_EQ(text->getContentSize(), Size(15, 20));
    EXPECT_EQ(linesOf(*text), (std::vector<std::string>{"あA", "B漢"}));
    // The pictures of あ and 漢 are 8 wide and start 1 into their advance of 10. So あ is centred at
    // 1 + 4 = 5, and 漢, which follows B's advance of 5, at 5 + 1 + 4 = 10. A starts at 10 and is 4
    // wide, so its centre is 12.
    const struct {
        int index;
        Vec2 centre;
    } centres[] = {{0, Vec2(5, 15)}, {1, Vec2(12, 15)}, {3, Vec2(2, 5)}, {5, Vec2(10, 5)}};
    for (const auto& c : centres) EXPECT_EQ(text->getLetter(c.index)->getPosition(), c.centre) << c.index;
    EXPECT_EQ(text->getLetter(0)->getContentSize(), Size(8, 8));
}

TEST_F(LabelTest, WrapsAtTheBoxWidthAtCjkCharactersAndSpaces) {
    struct Case {
        const char* what;
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // Widths follow from the advances. "AAA AAA" reaches 23 with its fourth A and would reach 28
    // with the fifth, so it goes back to the space. "AAあAA" is 20 wide after あ and the next A
    // would make 25, past 22. In "AAAA  B" the four letters fill the 20 exactly, and the spaces
    // stay on that line instead of opening the next.
    const Case cases[] = {
        {"CJK breaks anywhere", "ああああ", 25, {"ああ", "ああ"}},
        {"exactly full", "ああ", 20, {"ああ"}},
        {"at the last space", "AAA AAA", 25, {"AAA ", "AAA"}},
        {"a word longer than the line is cut", "AAAAAAA", 25, {"AAAAA", "AA"}},
        {"after a CJK character", "AAあAA", 22, {"AAあ", "AA"}},
        {"before a CJK character", "AAAあ", 20, {"AAA", "あ"}},
        {"spaces hang past the edge", "AAAA  B", 20, {"AAAA  ", "B"}},
        {"explicit breaks stay", "あ\nああ\n\nA", 15, {"あ", "あ", "あ", "", "A"}},
        {"no width: no wrapping", "AAAAAAAAAAAA", 0, {"AAAAAAAAAAAA"}},
        {"a width narrower than a glyph still progresses", "ABa", 1, {"A", "B", "a"}},
    };
    for (const Case& c : cases) {
        auto text = label(c.text);
        text->setWidth(c.width);
        EXPECT_EQ(linesOf(*text), c.lines) << c.what;
        // Blank lines count towards the height as well.
        EXPECT_EQ(text->getContentSize().height, 10 * static_cast<float>(c.lines.size())) << c.what;
        if (c.width > 0) {
            // With a width set, the box has that width even if the lines are shorter.
            EXPECT_EQ(text->getContentSize().width, c.width) << c.what;
        }
    }
}

TEST_F(LabelTest, MaxLineWidthWrapsWithoutWideningTheBox) {
    auto text = Label::createWithBMFont("tiny.fnt", "ああああ", TextHAlignment::LEFT, 35);
    EXPECT_EQ(linesOf(*text), (std::vector<std::string>{"あああ", "あ"}));
    // Three characters make 30 and a fourth would pass the limit of 35; the box takes the 30 of
    // the longest line, not the limit.
    EXPECT_EQ(text->getContentSize(), Size(30, 20));
}

TEST_F(LabelTest, LinesAlignInTheBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float firstLeft, secondLeft;  // of "A" and of the first "A" of "AAA"
        float top;                    // of the box's first line
    };
    // Box 25 x 40; line widths 5 and 15; the text is 20 high.
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, 0, 40},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 10, 5, 30},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 20, 10, 20},
    };
    for (const Case& c : cases) {
        auto text = label("A\nAAA");
        text->setDimensions(25, 40);
        text->setAlignment(c.h, c.v);
        EXPECT_EQ(text->getHorizontalAlignment(), c.h);
        EXPECT_EQ(leftOf(*text, 0), c.firstLeft) << static_cast<int>(c.h);
        EXPECT_EQ(leftOf(*text, 2), c.secondLeft) << static_cast<int>(c.h);
        // A's picture starts 2 below its line's top and is 6 high.
        EXPECT_EQ(text->getLetter(0)->getPositionY(), c.top - 5) << static_cast<int>(c.v);
        EXPECT_EQ(text->getContentSize(), Size(25, 40));
    }
    auto right = Label::createWithBMFont("tiny.fnt", "AAAA  \nA", TextHAlignment::RIGHT);
    EXPECT_EQ(right->getContentSize().width, 20);  // trailing spaces take no room
    EXPECT_EQ(leftOf(*right, 0), 0);
    // Index 7 is the A after the break: four letters, two spaces and the break come before it. It
    // ends at the right edge, 20, so it starts at 15.
    EXPECT_EQ(leftOf(*right, 7), 15);
}

TEST_F(LabelTest, KerningMovesTheNextGlyph) {
    auto text = label("ABA");
    EXPECT_EQ(leftOf(*text, 1), 4);  // 5 - 1
    EXPECT_EQ(leftOf(*text, 2), 9);  // no kerning from B to A
    // 5 - 1 + 5 + 5 = 14, so kerning also narrows the box.
    EXPECT_EQ(text->getContentSize().width, 14);
    auto wrapped = label("AB");
    wrapped->setWidth(9);  // fits only thanks to the kerning
    EXPECT_EQ(linesOf(*wrapped), (std::vector<std::string>{"AB"}));
}

TEST_F(LabelTest, LineHeightSpacesTheLinesAndSizesTheBox) {
    auto text = label("A\nA");
    EXPECT_EQ(text->getLineHeight(), 10);
    text->setLineHeight(65);
    EXPECT_EQ(text->getLineHeight(), 65);
    EXPECT_EQ(text->getContentSize(), Size(5, 130));
    // The letter keeps its distance from the top of its line, 2 plus half of its 6, and the extra
    // line height falls below it.
    EXPECT_EQ(text->getLetter(0)->getPositionY(), 130 - 5);
    EXPECT_EQ(text->getLetter(2)->getPositionY(), 65 - 5);
    text->setString("A\nA\nA");  // the line height stays
    EXPECT_EQ(text->getContentSize().height, 195);
    text->setString("");
    EXPECT_EQ(text->getStringLength(), 0);
    // Empty text has no lines, so not even the line height of 65 counts.
    EXPECT_EQ(text->getContentSize(), Size(0, 0));
}

TEST_F(LabelTest, RelayingOutKeepsTheLettersButNewTextMakesThemAfresh) {
    auto text = label("ああああ");
    // Held to show that a new layout moves the same sprite instead of making another.
    Sprite* first = text->getLetter(0);
    text->getLetter(1)->setVisible(false);
    text->getLetter(2)->setColor(Color3B::RED);
    // Two characters of 10 fit in 25, which sends index 2 to the second line.
    text->setWidth(25);
    text->setAlignment(TextHAlignment::CENTER);
    text->setLineHeight(20);
    EXPECT_EQ(text->getLetter(0), first);
    EXPECT_FALSE(text->getLetter(1)->isVisible());
    EXPECT_EQ(text->getLetter(2)->getColor(), Color3B::RED);
    // Two lines of 20 make the box 40 high; the second starts 20 down, the picture 1 further, and
    // its centre is 4 below that.
    EXPECT_EQ(text->getLetter(2)->getPositionY(), 40 - 20 - 1 - 4);  // moved to the second line

    // The text is the same as before, yet setting it drops what was done to single letters.
    // Visibility and colour show this; a pointer would not, as a new sprite may reuse a freed
    // address.
    text->setString("ああああ");
    EXPECT_EQ(text->getProtectedChildren().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(text->getLetter(i)->isVisible()) << i;
        EXPECT_EQ(text->getLetter(i)->getColor(), Color3B::WHITE) << i;
    }
    // Letters are protected children, which removeAllChildren leaves alone.
    text->removeAllChildren();  // letters are the label's own parts
    EXPECT_EQ(text->getProtectedChildren().size(), 4u);
}

TEST_F(LabelTest, LettersDrawAsQuadsOfTheFontPageInTheLabelsColour) {
    auto text = label("A B");
    // Puts the box's lower left corner at the origin, so the corners below are plain label
    // coordinates.
    text->setAnchorPoint(Vec2::ZERO);
    text->setColor(Color3B::RED);
    text->setOpacity(128);
    text->getLetter(2)->setColor(Color3B(0, 0, 255));
    const std::vector<TexturedQuad> quads = drawnQuads(*text);
    ASSERT_EQ(quads.size(), 2u);  // the space has no picture
    EXPECT_EQ(quads[0].texture->getPath(), kGfxFixtures + "tiny.png");
    EXPECT_EQ(quads[0].source, Rect(0, 0, 4, 6));
    EXPECT_EQ(quads[1].source, Rect(4, 0, 4, 6));
    expectCorners(quads[0].corners, Rect(0, 2, 4, 6), "A");
    EXPECT_EQ(quads[0].tint, Color4B(255, 0, 0, 128));
    // Label and letter colours multiply per channel: red times blue leaves no channel lit, while
    // the label's opacity of 128 carries through.
    EXPECT_EQ(quads[1].tint, Color4B(0, 0, 0, 128));  // blue on red

    text->getLetter(0)->setVisible(false);
    EXPECT_EQ(drawnQuads(*text).size(), 1u);
    text->setScale(0.5f);
    // With A hidden, B is the first quad. It starts at 5 + 3 = 8, so its picture (8, 2, 4, 6)
    // halves to (4, 1, 2, 3).
    expectCorners(drawnQuads(*text)[0].corners, Rect(4, 1, 2, 3), "B scaled");
}

TEST_F(LabelTest, LettersRunTheirOwnActionsUntilTheLabelIsRemoved) {
    auto scene = Scene::create();
    engine.runScene(scene);
    auto text = label("あいう");  // い and う are missing: one letter
    scene->addChild(text);
    auto typewriter = label("AAA");
    scene->addChild(typewriter);
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
        Sprite* letter = typewriter->getLetter(i);
        letter->setVisible(false);
        // The delays are 0, 0.1 and 0.2, so the first reveal is due at once. The letter is
        // captured by value because the callback runs after this loop pass has ended.
        letter->runAction(Sequence::create(DelayTime::create(0.1f * static_cast<float>(i)), CallFunc::create([&, letter] {
                                               letter->setVisible(true);
                                               ++shown;
                                           })));
    }
    engine.step(1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(typewriter->getLetter(0)->isVisible());
    EXPECT_FALSE(typewriter->getLetter(1)->isVisible());
    // The local RefPtr still holds the label, so it is the removal, not destruction, that stops
    // the letters' actions.
    scene->removeChild(typewriter);  // cancels the pending reveals
    engine.step(20);
    EXPECT_EQ(shown, 1);
}

TEST_F(LabelTest, AMissingFontGivesNull) {
    EXPECT_FALSE(Label::createWithBMFont("missing.fnt", "A"));
    EXPECT_EQ(logLines().size(), 1u);
}

// Without a bitmap font the layout goes by the size alone: at 20, a Latin letter advances 10 and 漢
// 20, so "AB漢" is 40 wide, and two lines of 26 make 52. Letters still exist for code that works on
// them, but they give no quads.
TEST_F(LabelTest, TrueTypeLabelsUseFixedAdvancesAndDrawNothing) {
    auto text = Label::createWithTTF("AB漢\nA", "fonts/none.ttf", 20);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getStringLength(), 5);
    EXPECT_NE(text->getLetter(2), nullptr);
    EXPECT_EQ(text->getLetter(3), nullptr);
    EXPECT_EQ(text->getLineHeight(), 26);
    EXPECT_EQ(text->getContentSize(), Size(40, 52));
    EXPECT_TRUE(drawnQuads(*text).empty());

    auto boxed = Label::createWithTTF("A", "fonts/none.ttf", 20, Size(100, 100), TextHAlignment::RIGHT,
                                      TextVAlignment::BOTTOM);
    EXPECT_EQ(boxed->getContentSize(), Size(100, 100));
    EXPECT_EQ(leftOf(*boxed, 0), 90);
    // The single line fills the lowest 26 of the box; the picture starts 3 below its top and is 20
    // high, so its centre is another 10 down.
    EXPECT_EQ(boxed->getLetter(0)->getPositionY(), 26 - 3 - 10);
}

}  // namespace
}  // namespace eng::test
