/*
 * Checks how the engine publishes itself and its services through global accessors, and what its
 * destruction takes along. Engines nest like a stack: a new one hides the one before it, and
 * leaving its scope brings that one back. The tests rely on block scopes to end an engine or
 * application at a known point and then look at what remains.
 */
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/base/LogRecorder.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace eng::test {
namespace {

TEST(Engine, SingletonAccessorsReachTheNewestEngineAndComeBackAfterIt) {
    EXPECT_EQ(Engine::current(), nullptr);
    EXPECT_EQ(Director::getInstance(), nullptr);
    EXPECT_EQ(KeyValueStore::getInstance(), nullptr);
    EngineServices services;
    services.keyValueStore = std::make_unique<MemoryKeyValueStore>();
    // Taken before the move below, because services gives up its pointer there while the store
    // itself stays at the same address.
    KeyValueStore* store = services.keyValueStore.get();
    Engine outer(std::move(services));
    EXPECT_EQ(Engine::current(), &outer);
    EXPECT_EQ(KeyValueStore::getInstance(), store);
    {
        Engine inner;
        EXPECT_EQ(Director::getInstance(), &inner.getDirector());
        EXPECT_EQ(FileUtils::getInstance(), &inner.getFileUtils());
        EXPECT_EQ(NotificationCenter::getInstance(), &inner.getNotificationCenter());
        // The inner engine was given no store, so the accessor gives null; it does not fall back
        // to the outer engine's store.
        EXPECT_EQ(KeyValueStore::getInstance(), nullptr);
    }
    EXPECT_EQ(Director::getInstance(), &outer.getDirector());
}

TEST(Engine, DestructionTakesTheSceneTreeDownAndRestoresTheLogSink) {
    // Declared before the engine's block because the probes still write to it while the engine is
    // being destroyed.
    Journal journal;
    LogRecorder outside;
    {
        EngineServices services;
        auto recorder = std::make_unique<LogRecorder>();
        LogRecorder* inside = recorder.get();
        services.logSink = std::move(recorder);
        Engine engine(std::move(services));
        log("inside");
        EXPECT_EQ(inside->messages(), std::vector<std::string>{"inside"});
        auto scene = ProbeScene::create("scene", &journal);
        auto child = ProbeNode::create("child", &journal);
        scene->addChild(child);
        child->schedule("t", [](float) {}, 0.1f);
        // A closure that holds a node: destroyed with everything else.
        child->scheduleOnce("hold", [keep = RefPtr<Node>(Node::create())](float) {}, 5);
        // From here the director keeps the tree alive: the local RefPtrs go before the engine at
        // the end of the block, yet the nodes still get their exit and cleanup calls.
        engine.getDirector().runWithScene(scene);
        engine.getDirector().mainLoopStep();
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"scene:onExitTransitionDidStart", "child:onExitTransitionDidStart", "scene:onExit",
                                "child:onExit", "scene:cleanup", "child:cleanup", "scene:destroyed",
                                "child:destroyed"}));
    log("outside");
    EXPECT_EQ(outside.messages(), std::vector<std::string>{"outside"});
}

TEST(TestEngine, WallClockFollowsFrameTimeAndTheStoreCanBeChosen) {
    TestEngineOptions options;
    std::string storeDirectory;
    options.makeStore = [&](const std::string& writablePath) {
        storeDirectory = writablePath;
        return std::make_unique<MemoryKeyValueStore>();
    };
    TestEngine engine(options);
    EXPECT_EQ(storeDirectory, engine.writablePath());
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), engine.writablePath());
    EXPECT_EQ(engine.memoryStore(), nullptr);
    const int64_t start = engine.wallClock().now();
    // Frames last 1/60 s, so 1.5 s is 90 frames. The wall clock shows whole seconds: +1 after 1.5
    // s, +2 once 30 more frames complete 2.0 s. Moving it by 100 gives +102, and 60 frames more
    // give +103.
    EXPECT_EQ(engine.advance(1.5), 90);
    EXPECT_EQ(engine.wallClock().now(), start + 1);
    engine.step(30);
    EXPECT_EQ(engine.wallClock().now(), start + 2);
    engine.wallClock().advance(100);  // time away, as a background test moves it
    engine.step(60);
    EXPECT_EQ(engine.wallClock().now(), start + 103);
    engine.director().stopAnimation();
    EXPECT_EQ(engine.advance(0.05), 3);  // counted, though nothing runs
    EXPECT_EQ(engine.wallClock().now(), start + 103);
}

TEST(Application, ConstructionRegistersTheRunningApplication) {
    struct Game : Application {
        bool onLaunchFinished() override { return true; }
        void onEnterBackground() override {}
        void onEnterForeground() override {}
    };
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        // The base constructor registers the object and the end of the block unregisters it, which
        // the null check after the block relies on.
        Game game;
        EXPECT_EQ(Application::getInstance(), &game);
        EXPECT_TRUE(Application::getInstance()->onLaunchFinished());
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

}  // namespace
}  // namespace eng::test
