/*
 * Drives actions on nodes of a running scene one engine frame at a time and checks in which frame
 * they take effect. A frame is 1/60 s, so a time in seconds multiplied by 60 is the frame to
 * expect: 0.05 s ends in frame 3. A typical test starts an action with runAction, steps the engine
 * through run(), then compares the node's properties or the frame numbers collected by noteFrame()
 * callbacks. Starting an action changes nothing by itself; progress comes with the engine's steps.
 */
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/TintTo.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <vector>

namespace eng::test {
namespace {

class ActionTest : public EngineFixture {
protected:
    void SetUp() override {
        scene = Scene::create();
        engine.runScene(scene);
        node = Node::create();
        scene->addChild(node);
    }

    // The counter goes up before the step, so a callback running inside the step sees the number
    // of the frame under way, counted from 1.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            engine.step();
        }
    }
    // The returned action keeps a reference to the caller's vector, so the vector must outlive the
    // action's last run.
    RefPtr<CallFunc> noteFrame(std::vector<int>& frames) {
        return CallFunc::create([this, &frames] { frames.push_back(frame); });
    }

    RefPtr<Scene> scene;
    RefPtr<Node> node;
    // Counts on through the whole test and is not reset between table rows, hence the start value
    // subtracted there.
    int frame = 0;
};

TEST_F(ActionTest, SequenceStepEndsOnTheFrameItsTimeIsReachedAndTheTrailingCallRunsThen) {
    struct Case {
        const char* name;
        std::function<RefPtr<Action>(RefPtr<CallFunc>)> make;
        int frame;
    };
    const Case cases[] = {
        {"delay 0.05", [](auto call) { return Sequence::create(DelayTime::create(0.05f), call); }, 3},
        {"fade out 0.1", [](auto call) { return Sequence::create(FadeOut::create(0.1f), call); }, 6},
        {"two halves carry", [](auto call) {
             return Sequence::create(DelayTime::create(0.025f), DelayTime::create(0.025f), call);
         }, 3},
        {"black panel 0.7 + 1.0 + 0.6", [](auto call) {
             return Sequence::create(FadeIn::create(0.7f), DelayTime::create(1.0f), FadeOut::create(0.6f), call);
         }, 138},
        {"zero delay", [](auto call) { return Sequence::create(DelayTime::create(0), call); }, 1},
        {"nested", [](auto call) {
             return Sequence::create(Sequence::create(DelayTime::create(0.5f), DelayTime::create(0.5f)),
                                     Sequence::create(DelayTime::create(0), call));
         }, 60},
    };
    for (const Case& c : cases) {
        std::vector<int> frames;
        const int start = frame;
        node->runAction(c.make(noteFrame(frames)));
        // Must exceed the longest row, 138 frames, so that the sequence has finished before its
        // vector goes out of scope.
        run(150);
        ASSERT_EQ(frames.size(), 1u) << c.name;
        EXPECT_EQ(frames[0] - start, c.frame) << c.name;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.name;
    }
}

// A letter with delay 0 still waits for the first step, so it is noted in frame 1, not 0; the
// others follow at i times 6.
TEST_F(ActionTest, LetterRevealsFollowTheirDelays) {
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        auto letter = Node::create();
        node->addChild(letter);
        letter->runAction(Sequence::create(DelayTime::create(static_cast<float>(i) * 0.1f), noteFrame(frames)));
    }
    run(30);
    EXPECT_EQ(frames, (std::vector<int>{1, 6, 12, 18, 24}));
}

TEST_F(ActionTest, NothingRunsInsideRunAction) {
    bool called = false;
    node->runAction(CallFunc::create([&] { called = true; }));
    EXPECT_FALSE(called);
    run(1);
    EXPECT_TRUE(called);
}

// The move covers 60 units in 6 frames, 10 a frame. Removing the node without cleanup keeps the
// action and its progress, so the node stays at 30 while detached and does the remaining 30 once
// it is added again.
TEST_F(ActionTest, ActionsOnlyRunOnRunningNodes) {
    auto detached = Node::create();
    detached->runAction(MoveBy::create(0.1f, Vec2(60, 0)));
    run(10);
    EXPECT_EQ(detached->getPosition(), Vec2::ZERO);
    scene->addChild(detached);
    run(3);
    EXPECT_FLOAT_EQ(detached->getPositionX(), 30);
    detached->removeFromParentAndCleanup(false);
    run(3);
    EXPECT_FLOAT_EQ(detached->getPositionX(), 30);
    scene->addChild(detached);
    run(3);
    EXPECT_FLOAT_EQ(detached->getPositionX(), 60);
}

// Every row lasts 0.1 s, so 3 frames are half the way and 6 the end. Half values are linear from
// the start value: opacity 55 to 255 gives 55 + 100 = 155, and a tint from 0 to 255 gives 127.5,
// rounded to 128.
TEST_F(ActionTest, PropertyActionsGoFromTheStartValueToTheTarget) {
    struct Case {
        const char* name;
        std::function<void(Node&)> prepare;
        std::function<RefPtr<Action>()> make;
        std::function<void(const Node&, const char* when)> expectHalf;
        std::function<void(const Node&, const char* when)> expectEnd;
    };
    const Case cases[] = {
        {"MoveTo", [](Node& n) { n.setPosition(100, 100); }, [] { return MoveTo::create(0.1f, Vec2(200, 0)); },
         [](const Node& n, const char* w) { EXPECT_EQ(n.getPosition(), Vec2(150, 50)) << w; },
         [](const Node& n, const char* w) { EXPECT_EQ(n.getPosition(), Vec2(200, 0)) << w; }},
        {"MoveBy", [](Node& n) { n.setPosition(100, 100); }, [] { return MoveBy::create(0.1f, Vec2(0, 80)); },
         [](const Node& n, const char* w) { EXPECT_EQ(n.getPosition(), Vec2(100, 140)) << w; },
         [](const Node& n, const char* w) { EXPECT_EQ(n.getPosition(), Vec2(100, 180)) << w; }},
        {"ScaleTo", [](Node& n) { n.setScale(0.4f); }, [] { return ScaleTo::create(0.1f, 0.6f); },
         [](const Node& n, const char* w) {
             EXPECT_FLOAT_EQ(n.getScaleX(), 0.5f) << w;
             EXPECT_FLOAT_EQ(n.getScaleY(), 0.5f) << w;
         },
         [](const Node& n, const char* w) { EXPECT_FLOAT_EQ(n.getScaleY(), 0.6f) << w; }},
        {"FadeOut", [](Node& n) { n.setOpacity(200); }, [] { return FadeOut::create(0.1f); },
         [](const Node& n, const char* w) { EXPECT_EQ(n.getOpacity(), 100) << w; },
         [](const Node& n, const char* w) {
             EXPECT_EQ(n.getOpacity(), 0) << w;
             EXPECT_TRUE(n.isVisible()) << w;
         }},
        {"FadeIn from the current opacity", [](Node& n) { n.setOpacity(55); }, [] { return FadeIn::create(0.1f); },
         [](const Node& n, const char* w) { EXPECT_EQ(n.getOpacity(), 155) << w; },
         [](const Node& n, const char* w) { EXPECT_EQ(n.getOpacity(), 255) << w; }},
        {"FadeTo", [](Node& n) { n.setOpacity(0); }, [] { return FadeTo::create(0.1f, 100); },
         [](const Node& n, const char* w) { EXPECT_EQ(n.getOpacity(), 50) << w; },
         [](const Node& n, const char* w) { EXPECT_EQ(n.getOpacity(), 100) << w; }},
        {"TintTo back from black", [](Node& n) { n.setColor(Color3B::BLACK); },
         [] { return TintTo::create(0.1f, 255, 255, 255); },
         [](const Node& n, const char* w) { EXPECT_EQ(n.getColor(), Color3B(128, 128, 128)) << w; },
         [](const Node& n, const char* w) { EXPECT_EQ(n.getColor(), Color3B::WHITE) << w; }},
    };
    for (const Case& c : cases) {
        auto target = Node::create();
        scene->addChild(target);
        c.prepare(*target);
        target->runAction(c.make());
        run(3);
        c.expectHalf(*target, c.name);
        run(3);
        c.expectEnd(*target, c.name);
        run(3);
        c.expectEnd(*target, c.name);
        EXPECT_EQ(target->getNumberOfRunningActions(), 0u) << c.name;
    }
}

TEST_F(ActionTest, StartValuesAreReadWhenTheActionStarts) {
    node->runAction(MoveBy::create(0.05f, Vec2(10, 0)));
    node->setPosition(100, 0);  // after runAction, before the first update
    run(3);
    EXPECT_EQ(node->getPosition(), Vec2(110, 0));
}

TEST_F(ActionTest, ZeroLengthFadeCompletesOnItsFirstUpdate) {
    node->setOpacity(0);
    node->runAction(FadeIn::create(0));
    run(1);
    EXPECT_EQ(node->getOpacity(), 255);
}

// Both sequences share tag 2016. Stopping by tag takes away just the earlier one, whose note would
// have come in frame 6; the later one still fires in frame 12.
TEST_F(ActionTest, TagsFindAndStopTheFirstMatch) {
    std::vector<int> frames;
    auto first = Sequence::create(DelayTime::create(0.1f), noteFrame(frames));
    auto second = Sequence::create(DelayTime::create(0.2f), noteFrame(frames));
    first->setTag(2016);
    second->setTag(2016);
    node->runAction(first);
    node->runAction(second);
    EXPECT_EQ(node->getActionByTag(2016), first.get());
    node->stopActionByTag(2016);
    EXPECT_EQ(node->getActionByTag(2016), second.get());
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    run(15);
    EXPECT_EQ(frames, std::vector<int>{12});
}

TEST_F(ActionTest, RepeatForeverRunsUntilStoppedByTag) {
    std::vector<int> frames;
    auto loop = RepeatForever::create(Sequence::create(DelayTime::create(0.1f), noteFrame(frames)));
    loop->setTag(2025);
    node->runAction(loop);
    run(30);
    EXPECT_EQ(frames, (std::vector<int>{6, 12, 18, 24, 30}));
    node->stopActionByTag(2025);
    run(30);
    EXPECT_EQ(frames.size(), 5u);
}

// A loop that repeats until the frame's time is used up would never leave the step here, since the
// call consumes none; one turn per frame is the limit that prevents this.
TEST_F(ActionTest, RepeatedActionThatTakesNoTimeRunsOncePerFrame) {
    int calls = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    run(4);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTest, SeveralActionsRunOnOneNodeAtOnce) {
    node->runAction(MoveBy::create(0.1f, Vec2(0, 80)));
    node->runAction(FadeOut::create(0.1f));
    run(6);
    EXPECT_EQ(node->getPosition(), Vec2(0, 80));
    EXPECT_EQ(node->getOpacity(), 0);
}

// Dropping the fixture's reference leaves the scene as the owner, so the callback in frame 3
// destroys the node while its own sequence is being updated. The lambda takes a raw pointer
// because a counted one would make the node's own action a further owner.
TEST_F(ActionTest, CallbackRemovingItsOwnNodeEndsTheRestOfItsSequence) {
    std::vector<int> frames;
    WeakRef<Node> watch(node.get());
    Node* raw = node.get();
    node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([raw] { raw->removeFromParent(); }),
                                     noteFrame(frames)));
    node.reset();
    run(10);
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(watch.expired());
}

// The notes are due in frames 6, 12 and 18. Removal after frame 6 must also reach the letters
// below the label; running on to frame 26 passes both remaining times.
TEST_F(ActionTest, CleanupCancelsTheActionsOfTheWholeSubtree) {
    std::vector<int> frames;
    auto label = Node::create();
    node->addChild(label);
    for (int i = 0; i < 3; ++i) {
        auto letter = Node::create();
        label->addChild(letter);
        letter->runAction(Sequence::create(DelayTime::create(0.1f * static_cast<float>(i + 1)), noteFrame(frames)));
    }
    run(6);
    EXPECT_EQ(frames, std::vector<int>{6});
    node->removeChild(label);
    run(20);
    EXPECT_EQ(frames, std::vector<int>{6});
    EXPECT_EQ(label->getChildren()[2]->getNumberOfRunningActions(), 0u);
}

// The second action is due in the same frame as the first, so its cancellation has to take effect
// in the middle of that update.
TEST_F(ActionTest, StopAllActionsFromInsideACallbackStopsTheOthers) {
    std::vector<int> frames;
    node->runAction(CallFunc::create([this] { node->stopAllActions(); }));
    node->runAction(noteFrame(frames));
    run(2);
    EXPECT_TRUE(frames.empty());
}

TEST_F(ActionTest, AnActionRunsOnOneNodeAtATime) {
    auto move = MoveBy::create(0.1f, Vec2(10, 0));
    auto other = Node::create();
    scene->addChild(other);
    node->runAction(move);
    other->runAction(move);
    EXPECT_TRUE(engine.logged("already running"));
    run(6);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_EQ(other->getPosition(), Vec2::ZERO);
    other->runAction(move);  // finished: free again
    run(6);
    EXPECT_EQ(other->getPosition(), Vec2(10, 0));
}

// A nullptr ends the argument list: with nothing before it no sequence is made, after an action it
// is accepted.
TEST_F(ActionTest, EmptyCompositesAreNotMade) {
    EXPECT_EQ(Sequence::create(nullptr), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_NE(Sequence::create(DelayTime::create(1), nullptr), nullptr);
}

}  // namespace
}  // namespace eng::test
