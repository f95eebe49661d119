/*
 * Checks on which frames timers fire by stepping a real engine and comparing the recorded frame
 * numbers with expected lists. Sixty steps make one second, so 0.05 s is 3 frames. run() moves the
 * fixture's counter and the engine on together, callbacks copy that counter into a local vector,
 * and the test compares the vector afterwards. One test drives a bare Scheduler instead, to give
 * it a single update as long as a second. Callbacks capture locals by reference, so those locals
 * must outlive the last call.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

#include <numeric>
#include <vector>

namespace eng::test {
namespace {

// A running scene and a frame counter, with helpers that note on which frames a
// callback runs.
class SchedulerTest : public EngineFixture {
protected:
    void SetUp() override {
        scene = Scene::create();
        engine.runScene(scene);
    }

    // Steps `frames` frames, numbered from 1 after the set-up.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The counter goes up before the step, so a callback inside the first step reads 1,
            // not 0.
            ++frame;
            engine.step();
        }
    }
    // The callback reads the counter when it runs, not when it is made, and holds a reference to
    // the vector, which must outlive the timer.
    Node::TimerCallback noteFrames(std::vector<int>& frames) {
        return [this, &frames](float) { frames.push_back(frame); };
    }

    RefPtr<Scene> scene;
    int frame = 0;
};

TEST_F(SchedulerTest, FiftyMillisecondTimerFiresEveryThirdFrameAndTwentyMakeOneSecond) {
    std::vector<int> frames;
    std::vector<float> dts;
    scene->schedule("tick", [&](float dt) {
        frames.push_back(frame);
        dts.push_back(dt);
    }, 0.05f, Node::kRepeatForever, 0.05f);
    run(60);
    ASSERT_EQ(frames.size(), 20u);
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], 3 * static_cast<int>(i + 1));
    // The dt values add up to the whole second only if a call gets the time since the previous
    // one; a single frame's time would give 20 / 60.
    EXPECT_FLOAT_EQ(std::accumulate(dts.begin(), dts.end(), 0.0f), 1.0f);
}

TEST_F(SchedulerTest, FirstCallAfterTheDelayThenEveryInterval) {
    struct Case {
        float interval;
        float delay;
        std::vector<int> frames;  // in the first 40 frames
    };
    // A 0.4 s delay is 24 frames and a 0.1 s interval 6, hence 24, 30, 36. At 0.025 s calls fall
    // due after 1.5, 3, 4.5 and 6 frames and run on the first whole frame reached: 2, 3, 5, 6.
    const Case cases[] = {
        {0.1f, 0.4f, {24, 30, 36}},            // the depth sort
        {0.5f, 0.5f, {30}},                    // the pulse
        {0.1f, 0.0f, {6, 12, 18, 24, 30, 36}}, // no delay: the interval first
        {0.025f, 0.0f, {2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20, 21, 23, 24, 26, 27, 29, 30, 32, 33, 35, 36,
                        38, 39}},  // 1.5 frames: the remainder carries
    };
    for (const Case& c : cases) {
        std::vector<int> frames;
        const std::string key = "t" + std::to_string(c.interval) + "/" + std::to_string(c.delay);
        // The counter runs on from case to case, so frames are noted relative to this start.
        const int start = frame;
        scene->schedule(key, [&](float) { frames.push_back(frame - start); }, c.interval, Node::kRepeatForever,
                        c.delay);
        run(40);
        // The timer repeats forever and refers to this iteration's locals, so it has to go before
        // they do.
        scene->unschedule(key);
        EXPECT_EQ(frames, c.frames) << key;
    }
}

TEST_F(SchedulerTest, OneShotsFireOnceAfterTheirDelayOrOnTheNextFrame) {
    struct Case {
        float delay;
        int frame;
    };
    // A zero or negative delay, or one shorter than a frame such as 0.01 s, is due on the very
    // next frame. The longest, 2 s, is 120 frames and fits the 130 that are run.
    for (const Case& c : {Case{0.0f, 1}, Case{-3.0f, 1}, Case{0.01f, 1}, Case{0.05f, 3}, Case{2.0f, 120}}) {
        std::vector<int> frames;
        const int start = frame;
        scene->scheduleOnce("once", [&](float) { frames.push_back(frame - start); }, c.delay);
        run(130);
        EXPECT_EQ(frames, std::vector<int>{c.frame}) << c.delay;
        // A one-shot gives up its key once it has fired, which lets the next case use the same
        // key.
        EXPECT_FALSE(scene->isScheduled("once"));
    }
}

TEST_F(SchedulerTest, SchedulingAScheduledKeyAgainKeepsTheTimerRunning) {
    std::vector<int> pulses;
    // As the growth tick does: re-ensure a 0.5 s pulse every 0.05 s.
    scene->schedule("tick", [&](float) {
        // The first tick, on frame 3, starts the pulse, so it fires 30 frames later on 33, then on
        // 63 and 93. If scheduling the key again restarted the count, a pulse renewed every 3
        // frames would never reach 30.
        scene->schedule("pulse", noteFrames(pulses), 0.5f, Node::kRepeatForever, 0.5f);
    }, 0.05f, Node::kRepeatForever, 0.05f);
    run(93);
    EXPECT_EQ(pulses, (std::vector<int>{33, 63, 93}));
}

TEST_F(SchedulerTest, LongFrameFiresAsOftenAsTheTimeAllowsInOrder) {
    Scheduler scheduler;
    int target = 0;
    std::vector<std::string> calls;
    scheduler.schedule(&target, "a", [&](float) { calls.push_back("a"); }, 0.25, Scheduler::kRepeatForever, 0, false);
    scheduler.schedule(&target, "b", [&](float) { calls.push_back("b"); }, 0.5, 2, 0, false);
    // The argument is in microseconds, so this is one second: four calls at 0.25 s and two at 0.5
    // s. A timer makes all its due calls before the next timer's turn, so the calls are not
    // interleaved by due time.
    scheduler.update(1'000'000);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "a", "a", "b", "b"}));
    scheduler.update(1'000'000);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "b"), 3);  // repeat 2: three calls in all
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a"), 8);
}

TEST_F(SchedulerTest, ZeroIntervalFiresOncePerFrame) {
    std::vector<int> frames;
    scene->schedule("every", noteFrames(frames), 0.0f);
    run(3);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
}

TEST_F(SchedulerTest, TimersRunInRegistrationOrderAcrossTargets) {
    std::vector<std::string> calls;
    std::vector<RefPtr<Node>> nodes;
    // The names are out of alphabetical order, so sorting by name could not pass for registration
    // order.
    for (const char* name : {"c", "a", "b"}) {
        auto node = Node::create();
        scene->addChild(node);
        node->schedule("t", [&calls, name](float) { calls.push_back(name); }, 0.05f);
        nodes.push_back(node);
    }
    // Scheduling a key that is already in use keeps the old callback as well as the old timing, so
    // "replaced" never appears.
    nodes[0]->schedule("t", [&](float) { calls.push_back("replaced"); }, 0.05f);
    run(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthers) {
    std::vector<std::string> calls;
    scene->schedule("first", [&](float) {
        calls.push_back("first");
        // Both timers are due on frame 3. The first removes itself while it is running and also
        // the second, which must then not run even though its time has come in this same frame.
        scene->unschedule("first");
        scene->unschedule("second");
    }, 0.05f);
    scene->schedule("second", [&](float) { calls.push_back("second"); }, 0.05f);
    run(12);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(SchedulerTest, WorkScheduledDuringAFrameStartsCountingWithTheNextFrame) {
    std::vector<int> inner;
    scene->scheduleOnce("outer", [&](float) {
        // The outer call runs on frame 3, and that frame's time does not count for the new timers.
        // Zero delay therefore means frame 4, and 0.05 s covers frames 4, 5 and 6.
        scene->scheduleOnce("inner", noteFrames(inner), 0.05f);
        scene->scheduleOnce("next", noteFrames(inner), 0);
    }, 0.05f);
    run(10);
    EXPECT_EQ(inner, (std::vector<int>{4, 6}));
}

TEST_F(SchedulerTest, LastCallOfAOneShotMayArmItAgain) {
    std::vector<int> frames;
    std::function<void(float)> rearm = [&](float) {
        frames.push_back(frame);
        // The key can be taken again from inside the one-shot's own call. Three calls at 3-frame
        // distances give 3, 6, 9, after which nothing is armed.
        if (frames.size() < 3) scene->scheduleOnce("raid", rearm, 0.05f);
    };
    scene->scheduleOnce("raid", rearm, 0.05f);
    run(20);
    EXPECT_EQ(frames, (std::vector<int>{3, 6, 9}));
}

TEST_F(SchedulerTest, TimersWaitWhileTheNodeIsNotRunningAndStopWithCleanup) {
    auto node = Node::create();
    std::vector<int> frames;
    node->schedule("t", noteFrames(frames), 0.05f);  // before the node runs
    run(6);
    EXPECT_TRUE(frames.empty());
    scene->addChild(node);
    run(3);
    EXPECT_EQ(frames, std::vector<int>{9});
    node->removeFromParentAndCleanup(false);  // exits: paused, progress kept
    run(2);
    scene->addChild(node);
    // Frames 10 and 11 passed while the node was out of the scene and do not count; otherwise the
    // timer would fire on 12. Frames 12, 13 and 14 make up the interval.
    run(2);
    EXPECT_EQ(frames, std::vector<int>{9});
    run(1);
    EXPECT_EQ(frames, (std::vector<int>{9, 14}));
    node->removeFromParent();  // with clean-up
    EXPECT_FALSE(node->isScheduled("t"));
    scene->addChild(node);
    run(9);
    EXPECT_EQ(frames, (std::vector<int>{9, 14}));
}

TEST_F(SchedulerTest, NodeUpdateRunsEveryFrameWithTheFrameTime) {
    struct Ticker : Node {
        float total = 0;
        int calls = 0;
        void update(float dt) override {
            total += dt;
            ++calls;
        }
    };
    auto ticker = makeRef<Ticker>();
    scene->addChild(ticker);
    ticker->scheduleUpdate();
    run(60);
    EXPECT_EQ(ticker->calls, 60);
    EXPECT_NEAR(ticker->total, 1.0f, 1e-5f);
    ticker->unscheduleUpdate();
    run(5);
    EXPECT_EQ(ticker->calls, 60);
}

TEST_F(SchedulerTest, DestroyedNodeLeavesNoTimerBehind) {
    int calls = 0;
    WeakRef<Node> watch;
    {
        auto node = Node::create();
        scene->addChild(node);
        node->schedule("t", [&](float) { ++calls; }, 0.0f);
        watch = node.get();
        run(1);
        // The timer callback removes its own node, which is then destroyed.
        Node* raw = node.get();
        // The raw pointer adds no reference, so after this block the scene alone keeps the node
        // alive. This timer was registered after "t", so on the next frame "t" makes its second
        // call before the node goes.
        node->schedule("remove", [raw](float) { raw->removeFromParent(); }, 0.0f);
    }
    run(3);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace eng::test
