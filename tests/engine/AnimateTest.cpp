/*
 * Plays two-frame animations on a sprite and checks which sprite frame it shows after a given
 * number of engine steps. The fixture supplies a red and a green frame from a sheet, and a third
 * frame, own, that the sprite shows at first, so that a restored original can be told from both
 * animation frames. At 60 steps a second, a delay of 0.5 s is 30 steps.
 */
#include "engine/gfx/Animate.h"

#include <gtest/gtest.h>

#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/action/CallFunc.h"
#include "engine/core/Scene.h"
#include "engine/gfx/AnimationCache.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "tests/engine/GfxFixture.h"

namespace eng::test {
namespace {

class AnimateTest : public GfxFixture {
protected:
    void SetUp() override {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
        red = SpriteFrameCache::getInstance()->getSpriteFrameByName("red.png");
        green = SpriteFrameCache::getInstance()->getSpriteFrameByName("green.png");
        own = SpriteFrame::create(TextureCache::getInstance()->addImage("tiny.png"), Rect(0, 0, 2, 2));
        scene = Scene::create();
        engine.runScene(scene);
        sprite = Sprite::createWithSpriteFrame(own);
        scene->addChild(sprite);
    }

    RefPtr<Animation> redThenGreen(float delay, unsigned loops, bool restore) {
        auto animation = Animation::createWithSpriteFrames({red, green}, delay, loops);
        animation->setRestoreOriginalFrame(restore);
        return animation;
    }

    // The frame shown after each of `frames` frames.
    std::vector<SpriteFrame*> play(int frames) {
        // Element i is the frame shown after step i + 1, so the state after n steps is at index n
        // - 1.
        std::vector<SpriteFrame*> shown;
        for (int i = 0; i < frames; ++i) {
            engine.step();
            shown.push_back(sprite->getSpriteFrame());
        }
        return shown;
    }

    // Plain pointers from the sprite frame cache, which this fixture does not own; own is made
    // here and held by a counted reference.
    SpriteFrame* red = nullptr;
    SpriteFrame* green = nullptr;
    RefPtr<SpriteFrame> own;
    RefPtr<Scene> scene;
    RefPtr<Sprite> sprite;
};

TEST_F(AnimateTest, SetsEachFrameAtItsTimeAndRestoresTheOriginalAtTheEnd) {
    struct Case {
        const char* what;
        float delay;
        unsigned loops;
        bool restore;
        // (frames run since runAction, the frame shown then)
        std::vector<std::pair<int, int>> checkpoints;  // 0 own, 1 red, 2 green
        // Two frames times delay times loops: 2 * 0.5 * 2 = 2.0 for the row with two loops.
        float duration;
    };
    // At 60 fps: 0.5 s is 30 frames, 0.4 s is 24.
    const Case cases[] = {
        {"attack: 0.5 s each, restores", 0.5f, 1, true, {{1, 1}, {29, 1}, {30, 2}, {59, 2}, {60, 0}, {90, 0}}, 1.0f},
        {"death: 0.4 s each, stays on the last", 0.4f, 1, false, {{1, 1}, {23, 1}, {24, 2}, {48, 2}, {90, 2}}, 0.8f},
        {"two loops", 0.5f, 2, true, {{30, 2}, {60, 1}, {90, 2}, {119, 2}, {120, 0}}, 2.0f},
        {"no delay: the last frame at once", 0.0f, 1, false, {{1, 2}, {5, 2}}, 0.0f},
    };
    const SpriteFrame* byIndex[] = {own, red, green};
    for (const Case& c : cases) {
        // A row that does not restore leaves the sprite on green, so the next row needs own put
        // back first.
        sprite->setSpriteFrame(own);
        auto animate = Animate::create(redThenGreen(c.delay, c.loops, c.restore));
        EXPECT_FLOAT_EQ(animate->getDuration(), c.duration) << c.what;
        sprite->runAction(animate);
        EXPECT_EQ(sprite->getSpriteFrame(), own.get()) << c.what << ": nothing happens inside runAction";
        const int last = c.checkpoints.back().first;
        const std::vector<SpriteFrame*> shown = play(last);
        for (const auto& [frames, index] : c.checkpoints) {
            EXPECT_EQ(shown[frames - 1], byIndex[index]) << c.what << " after " << frames << " frames";
        }
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << c.what;
    }
}

// The original is taken at the first update, so own comes back rather than green. The counter goes
// up after the step returns, so a call made during the 60th step still reads 59.
TEST_F(AnimateTest, RestoresTheFrameFromWhenItStartedAndHandsOnTheLeftoverTime) {
    sprite->setSpriteFrame(green);
    int finishedAfter = 0;
    int frames = 0;
    sprite->runAction(Sequence::create(Animate::create(redThenGreen(0.5f, 1, true)),
                                       CallFunc::create([&] { finishedAfter = frames; })));
    sprite->setSpriteFrame(own);  // before the first update: the action has not started yet
    for (; frames < 70; ++frames) {
        engine.step();
    }
    EXPECT_EQ(sprite->getSpriteFrame(), own.get());
    EXPECT_EQ(finishedAfter, 59);  // the call ran in the 60th frame
}

// A cycle is 48 steps. Index 48 is one step into the second cycle, so red; index 73 is two steps
// past the change at 72, so green. Stopping by tag does not put an earlier frame back.
TEST_F(AnimateTest, RepeatsForEverUntilStoppedByTagAndThenKeepsTheFrame) {
    auto loop = RepeatForever::create(Animate::create(redThenGreen(0.4f, 1, false)));
    loop->setTag(2025);
    sprite->runAction(loop);
    const std::vector<SpriteFrame*> shown = play(24 * 5);
    EXPECT_EQ(shown[24 * 2], red);      // a new cycle starts on red
    EXPECT_EQ(shown[24 * 3 + 1], green);
    sprite->stopActionByTag(2025);
    SpriteFrame* stoppedOn = sprite->getSpriteFrame();
    play(30);
    EXPECT_EQ(sprite->getSpriteFrame(), stoppedOn);
}

TEST_F(AnimateTest, AnimationsAreFoundByName) {
    AnimationCache& cache = *AnimationCache::getInstance();
    auto death = redThenGreen(0.4f, 1, false);
    auto attack = redThenGreen(0.5f, 1, true);
    cache.addAnimation(death, "enemy_death");
    cache.addAnimation(attack, "enemy_attack");
    EXPECT_EQ(cache.getAnimation("enemy_death"), death.get());
    EXPECT_EQ(cache.getAnimation("enemy_attack"), attack.get());
    EXPECT_TRUE(logLines().empty());
    // An unknown name gives null and one log line; the successful lookups before it logged
    // nothing.
    EXPECT_EQ(cache.getAnimation("enemy_walk"), nullptr);
    EXPECT_EQ(logLines().size(), 1u);
}

// The action has no sprite to change but still uses up its 1 s, so whatever follows it in a
// sequence keeps its timing. A single log line after 60 steps shows that the message is not
// repeated in every update.
TEST_F(AnimateTest, OnANodeThatIsNoSpriteItOnlyTakesItsTime) {
    auto node = Node::create();
    scene->addChild(node);
    bool finished = false;
    node->runAction(Sequence::create(Animate::create(redThenGreen(0.5f, 1, true)),
                                     CallFunc::create([&] { finished = true; })));
    engine.step(59);
    EXPECT_FALSE(finished);
    engine.step();
    EXPECT_TRUE(finished);
    EXPECT_EQ(logLines().size(), 1u);
    EXPECT_FALSE(Animate::create(nullptr));
}

}  // namespace
}  // namespace eng::test
