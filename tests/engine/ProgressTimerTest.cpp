/*
 * Tests a gauge that shows part of a sprite according to a percentage. Each timer wraps a frame
 * from a shared sprite sheet, and its output is captured as textured quads instead of pixels. The
 * tests follow the percentage from its clamped value through the cropped corners and source
 * rectangle to the final tint.
 */
#include "engine/gfx/ProgressTimer.h"

#include <gtest/gtest.h>

#include "engine/gfx/SpriteFrameCache.h"
#include "tests/engine/GfxFixture.h"

namespace eng::test {
namespace {

class ProgressTimerTest : public GfxFixture {
protected:
    // The sheet must be loaded before gauge() runs, because frames are looked up there by name.
    ProgressTimerTest() { SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"); }

    // A new timer stands at 0 and draws nothing, so a test that wants a quad has to raise the
    // percentage first.
    static RefPtr<ProgressTimer> gauge(const char* frame) {
        auto timer = ProgressTimer::create(Sprite::createWithSpriteFrameName(frame));
        timer->setAnchorPoint(Vec2::ZERO);
        return timer;
    }
};

TEST_F(ProgressTimerTest, PercentageIsClampedToTheGaugeRange) {
    auto timer = gauge("red.png");
    EXPECT_EQ(timer->getPercentage(), 0);
    struct Case {
        float set;
        float read;
    };
    const Case cases[] = {{100, 100}, {150, 100}, {33, 33}, {-20, 0}, {0, 0}, {100.5f, 100}};
    for (const Case& c : cases) {
        timer->setPercentage(c.set);
        EXPECT_EQ(timer->getPercentage(), c.read) << c.set;
    }
    // A life gauge tapped down in steps of 33 ends at 0, never below.
    timer->setPercentage(100);
    std::vector<float> seen;
    // The loop ends through the clamp: 100 goes to 67, 34 and 1, then 1 - 33 = -32 is stored as 0.
    // These small whole numbers are exact in a float, so comparing them directly works.
    while (timer->getPercentage() > 0) {
        timer->setPercentage(timer->getPercentage() - 33);
        seen.push_back(timer->getPercentage());
    }
    EXPECT_EQ(seen, (std::vector<float>{67, 34, 1, 0}));
}

TEST_F(ProgressTimerTest, DrawsTheSpritesQuadCroppedFromTheMidpointAlongTheRate) {
    struct Case {
        const char* what;
        const char* frame;
        Vec2 midpoint;
        Vec2 rate;
        float percentage;
        Rect local;
        Rect source;
    };
    // Along an axis with rate 1 the kept length is size times percentage, starting at midpoint
    // times the length removed: for 25 % of 4 with midpoint 1, length 1 from 3. Local y runs up
    // and source y runs down, so the bottom row is y 0 in one and 3 in the other. For the turned
    // frame the crop in width shows up as source height.
    const Case cases[] = {
        {"full", "red.png", Vec2(0, 0), Vec2(1, 0), 100, Rect(0, 0, 4, 4), Rect(0, 0, 4, 4)},
        {"half, emptying to the left", "red.png", Vec2(0, 0), Vec2(1, 0), 50, Rect(0, 0, 2, 4), Rect(0, 0, 2, 4)},
        {"quarter, emptying to the right", "red.png", Vec2(1, 0), Vec2(1, 0), 25, Rect(3, 0, 1, 4), Rect(3, 0, 1, 4)},
        {"half, from the centre both ways", "red.png", Vec2(0.5f, 0.5f), Vec2(1, 1), 50, Rect(1, 1, 2, 2),
         Rect(1, 1, 2, 2)},
        {"quarter, growing up from the bottom", "red.png", Vec2(0, 0), Vec2(0, 1), 25, Rect(0, 0, 4, 1),
         Rect(0, 3, 4, 1)},
        {"half of a trimmed, turned frame", "green.png", Vec2(0, 0), Vec2(1, 0), 50, Rect(2, 0, 0.5f, 2),
         Rect(4, 0, 2, 0.5f)},
    };
    for (const Case& c : cases) {
        auto timer = gauge(c.frame);
        timer->setType(ProgressTimer::Type::BAR);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        const std::vector<TexturedQuad> quads = drawnQuads(*timer);
        ASSERT_EQ(quads.size(), 1u) << c.what;
        expectCorners(quads[0].corners, c.local, c.what);
        EXPECT_EQ(quads[0].source, c.source) << c.what;
        EXPECT_EQ(quads[0].rotated, timer->getSprite()->getSpriteFrame()->isRotated()) << c.what;
    }
}

TEST_F(ProgressTimerTest, AnEmptyGaugeDrawsNothingAndTheTintCombinesGaugeAndSprite) {
    auto timer = gauge("red.png");
    EXPECT_EQ(timer->getContentSize(), Size(4, 4));
    EXPECT_TRUE(drawnQuads(*timer).empty());
    timer->setPercentage(100);
    timer->setOpacity(0);
    // Zero opacity still yields a quad, unlike zero percent, so taking element 0 works here.
    EXPECT_EQ(drawnQuads(*timer)[0].tint.a, 0);
    timer->setOpacity(255);
    timer->getSprite()->setColor(Color3B::RED);
    timer->setColor(Color3B(255, 255, 0));
    // The tints multiply per channel: red (255, 0, 0) with yellow (255, 255, 0) leaves red.
    EXPECT_EQ(drawnQuads(*timer)[0].tint, Color4B(255, 0, 0, 255));
    EXPECT_FALSE(ProgressTimer::create(nullptr));
    EXPECT_EQ(logLines().size(), 1u);
}

}  // namespace
}  // namespace eng::test
