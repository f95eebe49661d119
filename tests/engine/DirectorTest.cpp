/*
 * Steps the director frame by frame and checks when scenes enter and leave, in what order one
 * frame does its work, and what stopping the loop holds back. Probe scenes write their lifecycle
 * calls to a shared journal, while busy scenes note their timer, action and touch calls with the
 * frame number. A scene change is only a request until the next frame begins, so the tests ask
 * first, step, and then look. Steps last 1/60 s unless a test changes the interval, which is how
 * times turn into frame counts, such as 2 s into 120 frames.
 */
#include "engine/action/CallFunc.h"
#include "engine/action/RepeatForever.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/LayerColor.h"
#include "engine/core/TransitionFade.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Probe.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace eng::test {
namespace {

class DirectorTest : public EngineFixture {
protected:
    Director& director() { return engine.director(); }

    // A probe scene whose timer, action and touch listener note "name:timer",
    // "name:action" and "name:touch" with the frame number.
    RefPtr<ProbeScene> busyScene(const std::string& name) {
        auto scene = ProbeScene::create(name, &journal);
        // An interval of 0 fires in every frame. The name is captured by value because the
        // callbacks outlive this call.
        scene->schedule("tick", [this, name](float) { ticks.push_back(name + ":timer@" + std::to_string(frame)); },
                        0.0f);
        scene->runAction(RepeatForever::create(CallFunc::create(
            [this, name] { ticks.push_back(name + ":action@" + std::to_string(frame)); })));
        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](Touch*, Event*) {
            ticks.push_back(name + ":touch@" + std::to_string(frame));
            // The touch is noted but not claimed, so no move or end follows for it.
            return false;
        };
        engine.eventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
        return scene;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so that callbacks note the number of the frame they run in.
            // Code that steps the engine without run() has to raise the count itself.
            ++frame;
            engine.step();
        }
    }
    bool ticked(const std::string& entry) const { return std::count(ticks.begin(), ticks.end(), entry) > 0; }

    Journal journal;
    std::vector<std::string> ticks;
    int frame = 0;
};

TEST_F(DirectorTest, ReplacementTakesEffectAtTheNextFrameAndStopsEverythingOfTheOldScene) {
    auto a = busyScene("A");
    director().runWithScene(a);
    // runWithScene() also waits for the next frame, so nothing is running yet.
    EXPECT_EQ(director().getRunningScene(), nullptr);
    run(1);
    EXPECT_EQ(director().getRunningScene(), a.get());
    EXPECT_EQ(journal, (Journal{"A:onEnter", "A:onEnterTransitionDidFinish"}));

    auto b = ProbeScene::create("B", &journal);
    auto ignored = ProbeScene::create("ignored", &journal);
    // The timer needs three frames of 1/60 s to reach 0.05 s. It is set after frame 1 and so fires
    // in frame 4, and the change happens in frame 5. Raw pointers are enough here, as b and
    // ignored hold the scenes until the test ends.
    a->scheduleOnce("leave", [this, b = b.get(), ignored = ignored.get()](float) {
        director().replaceScene(ignored);
        director().replaceScene(b);  // the last request wins
    }, 0.05f);
    WeakRef<Scene> oldScene(a.get());
    // The test gives up its own reference, so the old scene can be destroyed during the change and
    // the journal can show when.
    a.reset();
    journal.clear();
    run(4);
    // Frame 4: the request; the old scene still runs to the end of that frame.
    EXPECT_TRUE(ticked("A:timer@4"));
    EXPECT_FALSE(ticked("A:timer@5"));
    EXPECT_FALSE(ticked("A:action@5"));
    // The old scene is taken down completely before the new one enters, and the scene that lost to
    // the later request never appears.
    EXPECT_EQ(journal, (Journal{"A:onExitTransitionDidStart", "A:onExit", "A:cleanup", "A:destroyed", "B:onEnter",
                                "B:onEnterTransitionDidFinish"}));
    EXPECT_TRUE(oldScene.expired());
    EXPECT_EQ(director().getRunningScene(), b.get());
}

TEST_F(DirectorTest, StoppedLoopRunsNothingAndTheFirstFrameAfterARestartLastsNothing) {
    auto scene = busyScene("S");
    engine.runScene(scene);
    std::vector<int> fires;
    scene->schedule("fifty", [&](float) { fires.push_back(frame); }, 0.05f);
    run(2);
    ticks.clear();
    director().stopAnimation();
    bool posted = false;
    // Work and touches handed over while the loop is stopped are kept, not dropped: both must run
    // in the first frame after the restart.
    director().runOnGameThread([&] { posted = true; });
    engine.eventDispatcher().queueTouch(EventTouch::EventCode::Began, 0, Vec2(5, 5));
    const int64_t before = director().getFrameClock().now();
    // These are frames 3 to 32, none of which counts as time. The timer had 2/60 s before them,
    // gains nothing in the zero-length frame 33 and fires in frame 34.
    run(30);
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(posted);
    EXPECT_EQ(director().getFrameClock().now(), before);
    director().startAnimation();
    run(1);  // lasts 0: the 0.05 s timer is still one frame short
    EXPECT_TRUE(fires.empty());
    EXPECT_TRUE(posted);
    EXPECT_TRUE(ticked("S:touch@33"));
    EXPECT_EQ(director().getFrameClock().now(), before);
    run(1);
    EXPECT_EQ(fires, std::vector<int>{34});
    director().startAnimation();  // already running: no second zero frame
    run(3);
    // The next firing comes three full frames later, at 37. A second zero-length frame would have
    // moved it to 38.
    EXPECT_EQ(fires, (std::vector<int>{34, 37}));

    // A scene change asked for while stopped waits for the restart.
    director().stopAnimation();
    auto next = Scene::create();
    director().replaceScene(next);
    run(5);
    EXPECT_EQ(director().getRunningScene(), scene.get());
    director().startAnimation();
    run(1);
    EXPECT_EQ(director().getRunningScene(), next.get());
}

TEST_F(DirectorTest, FrameRunsPostedWorkThenTouchesThenActionsUpdatesTimersAndTheDrawer) {
    // A scene type of its own is needed because update() is an override, not a callback that can
    // be set.
    struct Updating : Scene {
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back("update"); }
    };
    std::vector<std::string> order;
    // makeRef builds the object directly and not through a create function, so init() is called by
    // hand.
    auto scene = makeRef<Updating>();
    scene->init();
    scene->order = &order;
    // The scene is running before anything is registered, so the list holds only what the single
    // step below does.
    engine.runScene(scene);
    scene->scheduleUpdate();
    scene->schedule("timer", [&](float) { order.push_back("timer"); }, 0.0f);
    scene->runAction(CallFunc::create([&] { order.push_back("action"); }));
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        order.push_back("touch");
        return false;
    };
    engine.eventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
    director().setSceneDrawer([&](Scene& running) {
        EXPECT_EQ(&running, scene.get());
        order.push_back("draw");
    });
    // The touch is queued before the work is posted, yet the work must run first: the order
    // depends on the kind of work, not on when it was handed in.
    engine.eventDispatcher().queueTouch(EventTouch::EventCode::Began, 0, Vec2(1, 1));
    director().runOnGameThread([&] { order.push_back("posted"); });
    engine.step();
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "touch", "action", "update", "timer", "draw"}));
}

TEST_F(DirectorTest, WorkFromOtherThreadsRunsOnTheGameThreadInOrder) {
    engine.runScene(Scene::create());
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because the loop has moved on by the time this runs.
            // The vectors need no lock, as only the game thread writes to them.
            director().runOnGameThread([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // After the join all three jobs are posted, and the empty list proves that posting alone runs
    // none of them.
    worker.join();
    EXPECT_TRUE(order.empty());
    engine.step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(std::all_of(threads.begin(), threads.end(),
                            [](std::thread::id id) { return id == std::this_thread::get_id(); }));
}

TEST_F(DirectorTest, FadeTransitionPausesTheOutgoingSceneBlocksInputAndFinishesAtItsEnd) {
    auto a = busyScene("A");
    engine.runScene(a);
    auto b = busyScene("B");  // its timer and action wait, registered before it runs
    director().replaceScene(TransitionFade::create(2.0f, b));
    WeakRef<Scene> oldScene(a.get());
    a.reset();
    journal.clear();
    ticks.clear();

    run(1);  // the transition starts
    // During the fade the running scene is the transition itself, which holds both the outgoing
    // and the incoming scene.
    auto* fade = dynamic_cast<TransitionFade*>(director().getRunningScene());
    ASSERT_NE(fade, nullptr);
    // The incoming scene has entered but is not told that the transition is finished, and the
    // outgoing one has not exited yet.
    EXPECT_EQ(journal, (Journal{"A:onExitTransitionDidStart", "B:onEnter"}));
    EXPECT_EQ(fade->getShownScene(), fade->getOutScene());
    EXPECT_TRUE(ticked("B:timer@1"));
    EXPECT_TRUE(ticked("B:action@1"));
    EXPECT_FALSE(ticked("A:timer@1"));

    run(29);  // 0.5 s of 2: the veil is half way to black, over the outgoing scene
    RecordingRenderer renderer;
    // This gives the outgoing scene something to draw, so the first command is its white layer and
    // the second the veil on top.
    fade->getOutScene()->addChild(LayerColor::create(Color4B::WHITE));
    fade->visit(renderer, AffineTransform::IDENTITY);
    ASSERT_EQ(renderer.commands().size(), 2u);
    EXPECT_EQ(renderer.commands()[0].color, Color4B::WHITE);
    // The first second fades to black, so after 0.5 s the alpha is 255 * 0.5 = 127.5, rounded to
    // 128.
    EXPECT_EQ(renderer.commands()[1].color, Color4B(0, 0, 0, 128));
    EXPECT_EQ(renderer.commands()[1].corners[2], Vec2(640, 1136));
    // press() and release() each step a frame of their own, so the count is raised by hand to stay
    // in line: 30 + 2 + 28 = 60.
    ++frame;
    engine.press(Vec2(5, 5));  // frames 31 and 32: dropped
    ++frame;
    engine.release(Vec2(5, 5));
    run(28);  // frame 60: half time, black, the incoming scene shown
    EXPECT_EQ(fade->getVeil()->getOpacity(), 255);
    EXPECT_EQ(fade->getShownScene(), b.get());
    run(59);  // frame 119
    EXPECT_EQ(journal.size(), 2u);
    run(1);  // frame 120: 2.0 s
    EXPECT_EQ(journal, (Journal{"A:onExitTransitionDidStart", "B:onEnter", "A:onExit", "A:cleanup", "A:destroyed",
                                "B:onEnterTransitionDidFinish"}));
    EXPECT_TRUE(oldScene.expired());
    EXPECT_EQ(fade->getVeil()->getOpacity(), 0);
    // Nothing of the outgoing scene ran since the fade began, and neither scene's listener saw the
    // touch.
    EXPECT_FALSE(std::any_of(ticks.begin(), ticks.end(), [](const std::string& t) {
        return t.rfind("A:", 0) == 0 || t.find(":touch") != std::string::npos;
    }));

    // The transition ended in frame 120, but it hands over to the incoming scene itself one frame
    // later. Only then do touches arrive again.
    run(1);
    EXPECT_EQ(director().getRunningScene(), b.get());
    ++frame;
    engine.press(Vec2(5, 5));
    EXPECT_TRUE(ticked("B:touch@122"));
}

TEST_F(DirectorTest, TransitionReplacedBeforeItsEndTakesBothScenesDown) {
    engine.runScene(ProbeScene::create("A", &journal));
    director().replaceScene(TransitionFade::create(1.0f, ProbeScene::create("B", &journal)));
    run(10);
    director().replaceScene(ProbeScene::create("C", &journal));
    // The request has called nothing yet, so clearing here drops just the entries from the start
    // of the fade, and the journal below holds the takedown alone.
    journal.clear();
    run(1);
    EXPECT_EQ(journal, (Journal{"A:onExit", "A:cleanup", "A:destroyed", "B:onExitTransitionDidStart", "B:onExit",
                                "B:cleanup", "B:destroyed", "C:onEnter", "C:onEnterTransitionDidFinish"}));
    // The fade blocks input while it runs, so being cut short must also switch the dispatcher back
    // on, or the next scene would get no touches.
    EXPECT_TRUE(engine.eventDispatcher().isEnabled());
}

TEST_F(DirectorTest, FirstSceneMayFadeInFromBlack) {
    auto scene = ProbeScene::create("first", &journal);
    director().runWithScene(TransitionFade::create(0.5f, scene));
    // 0.5 s is 30 frames. With no outgoing scene the incoming one still gets both enter calls, and
    // it becomes the running scene a frame later.
    run(30);
    EXPECT_EQ(journal, (Journal{"first:onEnter", "first:onEnterTransitionDidFinish"}));
    run(1);
    EXPECT_EQ(director().getRunningScene(), scene.get());
}

TEST_F(DirectorTest, SettingsAreKept) {
    director().setContentScaleFactor(1.0f);
    director().setDisplayStats(false);
    director().setAnimationInterval(1.0 / 30);
    EXPECT_EQ(director().getContentScaleFactor(), 1.0f);
    EXPECT_FALSE(director().isDisplayStats());
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 30);
    engine.step();
    // The interval sets the length of a step: 1/30 s is 33333 whole microseconds on the frame
    // clock.
    EXPECT_EQ(director().getFrameClock().now(), 33333);
    // Asking for a null scene must leave a message in the log that names the call.
    director().replaceScene(nullptr);
    EXPECT_TRUE(engine.logged("replaceScene"));
}

}  // namespace
}  // namespace eng::test
