/*
 * Checks how sprites are made and what they draw, by comparing the quads that come out of a node
 * tree with expected source rectangles, corners and tints. The fixture's constructor loads the
 * frames of the sprite sheet first, so a test can ask for "red.png" or "green.png" by name.
 * Sprites are then put through drawnQuads, or through onlyQuad where exactly one quad is expected.
 * Refused calls are seen through a null result or through the number of log lines they leave.
 */
#include "engine/gfx/Sprite.h"

#include <gtest/gtest.h>

#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "tests/engine/GfxFixture.h"

namespace eng::test {
namespace {

class SpriteTest : public GfxFixture {
protected:
    // The tests look frames up by name without loading anything themselves, so the sheet has to be
    // registered before a test body runs.
    SpriteTest() { engine.engine().getSpriteFrameCache().addSpriteFramesWithFile("sheet.plist"); }

    // The one quad `node` draws.
    static TexturedQuad onlyQuad(Node& node) {
        const std::vector<TexturedQuad> quads = drawnQuads(node);
        // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and this
        // helper has to return a quad. When nothing was drawn, the caller gets a default quad and
        // the empty vector is not indexed.
        EXPECT_EQ(quads.size(), 1u);
        return quads.empty() ? TexturedQuad{} : quads[0];
    }
};

TEST_F(SpriteTest, MadeFromFilesFramesAndTextures) {
    struct Case {
        const char* what;
        RefPtr<Sprite> sprite;
        Size contentSize;
    };
    Texture* sheet = engine.engine().getTextureCache().addImage("sheet.png");
    // The sheet measures 8 x 4. The rectangle at (6, 2) of size 5 x 5 would reach (11, 7), so it
    // is cut to the 2 x 2 that lies on the sheet. The frame green.png reports its untrimmed size,
    // 5 x 4, although fewer pixels of it are stored.
    const Case cases[] = {
        {"file", Sprite::create("sheet.png"), Size(8, 4)},
        {"frame name", Sprite::createWithSpriteFrameName("green.png"), Size(5, 4)},
        {"frame", Sprite::createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("red.png")),
         Size(4, 4)},
        {"texture", Sprite::createWithTexture(sheet), Size(8, 4)},
        {"texture rect", Sprite::createWithTexture(sheet, Rect(1, 1, 3, 2)), Size(3, 2)},
        {"texture rect partly outside", Sprite::createWithTexture(sheet, Rect(6, 2, 5, 5)), Size(2, 2)},
        {"no picture", Sprite::create(), Size(0, 0)},
    };
    for (const Case& c : cases) {
        // Stops the test at a null sprite, because the next lines dereference it.
        ASSERT_TRUE(c.sprite) << c.what;
        EXPECT_EQ(c.sprite->getContentSize(), c.contentSize) << c.what;
        EXPECT_EQ(c.sprite->getAnchorPoint(), Vec2(0.5f, 0.5f)) << c.what;
    }
    // Neither the clipped rectangle nor the sprite without a picture counts as an error.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SpriteTest, MissingPicturesGiveNull) {
    EXPECT_FALSE(Sprite::create("missing.png"));
    EXPECT_FALSE(Sprite::create(engine.writablePath() + "screenshot.png"));
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("missing.png"));
    EXPECT_FALSE(Sprite::createWithSpriteFrame(nullptr));
    EXPECT_FALSE(Sprite::createWithTexture(nullptr));
    // Five refused calls, five lines: a factory that returned null silently would make the count
    // fall short.
    EXPECT_EQ(logLines().size(), 5u);
}

TEST_F(SpriteTest, DrawsOneQuadOfItsFrameWithOffsetTurnAndFlip) {
    struct Case {
        const char* what;
        const char* frame;
        bool flipped;
        Rect source;
        bool rotated;
        Rect local;  // where the quad lies in the sprite's content
    };
    // The frame green.png lies turned on the sheet: 2 x 3 there, 3 x 2 when drawn. Its content is
    // 5 wide and the picture starts at x = 2, so flipping moves it to 5 - 2 - 3 = 0. The source
    // rectangle and the turn stay the same, since the flip is passed on as a flag.
    const Case cases[] = {
        {"plain frame", "red.png", false, Rect(0, 0, 4, 4), false, Rect(0, 0, 4, 4)},
        {"plain frame flipped", "red.png", true, Rect(0, 0, 4, 4), false, Rect(0, 0, 4, 4)},
        {"trimmed, turned frame", "green.png", false, Rect(4, 0, 2, 3), true, Rect(2, 0, 3, 2)},
        {"trimmed frame flipped: the offset mirrors", "green.png", true, Rect(4, 0, 2, 3), true, Rect(0, 0, 3, 2)},
    };
    for (const Case& c : cases) {
        auto sprite = Sprite::createWithSpriteFrameName(c.frame);
        // With the anchor at the corner and no position set, the quad's corners are in content
        // coordinates and can be compared with `local` directly.
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setFlippedX(c.flipped);
        EXPECT_EQ(sprite->isFlippedX(), c.flipped);
        const TexturedQuad quad = onlyQuad(*sprite);
        EXPECT_EQ(quad.texture, sprite->getTexture()) << c.what;
        EXPECT_EQ(quad.source, c.source) << c.what;
        EXPECT_EQ(quad.rotated, c.rotated) << c.what;
        EXPECT_EQ(quad.flipX, c.flipped) << c.what;
        expectCorners(quad.corners, c.local, c.what);
        EXPECT_EQ(quad.tint, Color4B::WHITE) << c.what;
    }
}

TEST_F(SpriteTest, FlippingMirrorsTheOwnPictureOnly) {
    auto sprite = Sprite::createWithSpriteFrameName("red.png");
    auto child = Sprite::createWithSpriteFrameName("red.png");
    sprite->addChild(child);
    sprite->setFlippedX(true);
    // The parent's quad comes before the child's. Both use the same frame, so the flag is what
    // tells them apart.
    const std::vector<TexturedQuad> quads = drawnQuads(*sprite);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_TRUE(quads[0].flipX);
    EXPECT_FALSE(quads[1].flipX);
}

TEST_F(SpriteTest, TheQuadFollowsTheNodeTransform) {
    auto sprite = Sprite::createWithSpriteFrameName("red.png");
    sprite->setPosition(100, 50);
    sprite->setScale(2);
    // The 4 x 4 frame doubles to 8 x 8 around its centre at (100, 50), which puts the lower left
    // corner at (96, 46).
    expectCorners(onlyQuad(*sprite).corners, Rect(96, 46, 8, 8), "scaled about the centre");
    sprite->setScale(1);
    sprite->setRotation(90);  // clockwise: the bottom-left corner goes to the top-left
    const QuadCorners corners = onlyQuad(*sprite).corners;
    // Unturned, this corner lies at (-2, -2) from the centre. A clockwise quarter turn takes it to
    // (-2, 2), hence (98, 52). The tolerance allows for rounding in the rotation.
    EXPECT_NEAR(corners[0].x, 98, 1e-3f);
    EXPECT_NEAR(corners[0].y, 52, 1e-3f);
}

TEST_F(SpriteTest, ColourAndOpacityCascadeIntoTheTint) {
    struct Case {
        const char* what;
        Color3B parentColor;
        uint8_t parentOpacity;
        Color3B ownColor;
        uint8_t ownOpacity;
        Color4B tint;
    };
    // Colours multiply per channel: cyan (0, 255, 255) over red (255, 0, 0) leaves black. Opacity
    // cascades separately, so a parent at 0 makes the alpha 0 while the red stays in the tint.
    const Case cases[] = {
        {"untouched", Color3B::WHITE, 255, Color3B::WHITE, 255, Color4B::WHITE},
        {"own colour and opacity", Color3B::WHITE, 255, Color3B(255, 156, 33), 100, Color4B(255, 156, 33, 100)},
        {"black silhouette", Color3B::WHITE, 255, Color3B::BLACK, 255, Color4B(0, 0, 0, 255)},
        {"parent faded out", Color3B::WHITE, 0, Color3B::RED, 255, Color4B(255, 0, 0, 0)},
        {"parent tinted", Color3B(0, 255, 255), 255, Color3B::RED, 255, Color4B(0, 0, 0, 255)},
        {"both at half", Color3B::WHITE, 255, Color3B::WHITE, 128, Color4B(255, 255, 255, 128)},
    };
    for (const Case& c : cases) {
        auto parent = Node::create();
        auto sprite = Sprite::createWithSpriteFrameName("red.png");
        parent->addChild(sprite);
        parent->setColor(c.parentColor);
        parent->setOpacity(c.parentOpacity);
        sprite->setColor(c.ownColor);
        sprite->setOpacity(c.ownOpacity);
        // The parent is a plain node without a picture, so the single quad found under it is the
        // sprite's.
        EXPECT_EQ(onlyQuad(*parent).tint, c.tint) << c.what;
    }
}

TEST_F(SpriteTest, TextureRectCountsRowsFromTheTopAndCropsTheScreenshot) {
    // A 4 x 6 "screenshot" whose row y has red = y.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 4; ++x) pixels.insert(pixels.end(), {static_cast<uint8_t>(y), 0, 0, 255});
    }
    const std::string path = engine.writablePath() + "screenshot.png";
    ASSERT_TRUE(Image(4, 6, std::move(pixels)).saveToFile(path));

    auto sprite = Sprite::create(path);
    ASSERT_TRUE(sprite);
    // The crop below takes five rows starting at row 1, so the picture must be taller than 5 for
    // it to fit.
    ASSERT_GT(sprite->getContentSize().height, 5);
    sprite->setTextureRect(Rect(0, 1, 4, 5));
    sprite->setAnchorPoint(Vec2::ZERO);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 5));
    const TexturedQuad quad = onlyQuad(*sprite);
    EXPECT_EQ(quad.source, Rect(0, 1, 4, 5));
    expectCorners(quad.corners, Rect(0, 0, 4, 5), "cropped");
    // The source's top row is row 1 of the picture.
    const uint8_t* topRow = &quad.texture->getPixels()[static_cast<size_t>(quad.source.getMinY()) * 4 * 4];
    // Row 1 starts at byte 1 * 4 pixels * 4 bytes = 16. A red value of 1 there shows that rows are
    // counted from the top; counted from the bottom, the crop would begin elsewhere.
    EXPECT_EQ(topRow[0], 1);

    sprite->setTextureRect(Rect(3, 4, 10, 10));  // clipped to the texture
    // From (3, 4) a 4 x 6 texture has one column and two rows left. The rectangle is measured from
    // the whole texture and not from the earlier crop, otherwise the source row would be 5.
    EXPECT_EQ(sprite->getContentSize(), Size(1, 2));
    EXPECT_EQ(onlyQuad(*sprite).source, Rect(3, 4, 1, 2));
}

TEST_F(SpriteTest, ASpriteWithoutAPictureDrawsNothing) {
    auto sprite = Sprite::create();
    EXPECT_TRUE(drawnQuads(*sprite).empty());
    sprite->setSpriteFrame(nullptr);  // changes nothing
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    sprite->setTextureRect(Rect(0, 0, 1, 1));
    // One line in total for the calls so far, so not both of the calls above may log.
    EXPECT_EQ(logLines().size(), 1u);
    // A sprite made empty can still be given a frame later, and then takes over its size and
    // draws.
    sprite->setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("red.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    EXPECT_EQ(drawnQuads(*sprite).size(), 1u);
}

}  // namespace
}  // namespace eng::test
