#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "tests/support/FakeKeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Probe.h"

#include <gtest/gtest.h>

namespace eng::test {
namespace {

TEST(Engine, SingletonAccessorsReachTheNewestEngineAndComeBackAfterIt) {
    EXPECT_EQ(Engine::current(), nullptr);
    EXPECT_EQ(Director::getInstance(), nullptr);
    EXPECT_EQ(KeyValueStore::getInstance(), nullptr);
    EngineServices services;
    services.keyValueStore = std::make_unique<FakeKeyValueStore>();
    KeyValueStore* store = services.keyValueStore.get();
    Engine outer(std::move(services));
    EXPECT_EQ(Engine::current(), &outer);
    EXPECT_EQ(KeyValueStore::getInstance(), store);
    {
        Engine inner;
        EXPECT_EQ(Director::getInstance(), &inner.getDirector());
        EXPECT_EQ(FileUtils::getInstance(), &inner.getFileUtils());
        EXPECT_EQ(NotificationCenter::getInstance(), &inner.getNotificationCenter());
        EXPECT_EQ(KeyValueStore::getInstance(), nullptr);
    }
    EXPECT_EQ(Director::getInstance(), &outer.getDirector());
}

TEST(Engine, DestructionTakesTheSceneTreeDownAndRestoresTheLogSink) {
    Journal journal;
    LogCapture outside;
    LogSink* before = setLogSink(&outside);
    {
        EngineServices services;
        auto capture = std::make_unique<LogCapture>();
        LogCapture* inside = capture.get();
        services.logSink = std::move(capture);
        Engine engine(std::move(services));
        log("inside");
        EXPECT_TRUE(inside->contains("inside"));
        auto scene = ProbeScene::create("scene", &journal);
        auto child = ProbeNode::create("child", &journal);
        scene->addChild(child);
        child->schedule("t", [](float) {}, 0.1f);
        // A closure that holds a node: destroyed with everything else.
        child->scheduleOnce("hold", [keep = RefPtr<Node>(Node::create())](float) {}, 5);
        engine.getDirector().runWithScene(scene);
        engine.getDirector().mainLoopStep();
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"scene:onExitTransitionDidStart", "child:onExitTransitionDidStart", "scene:onExit",
                                "child:onExit", "scene:cleanup", "child:cleanup", "scene:destroyed",
                                "child:destroyed"}));
    log("outside");
    EXPECT_TRUE(outside.contains("outside"));
    EXPECT_EQ(setLogSink(before), &outside);
}

TEST(Application, ConstructionRegistersTheRunningApplication) {
    struct Game : Application {
        bool onLaunchFinished() override { return true; }
        void onEnterBackground() override {}
        void onEnterForeground() override {}
    };
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        Game game;
        EXPECT_EQ(Application::getInstance(), &game);
        EXPECT_TRUE(Application::getInstance()->onLaunchFinished());
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

}  // namespace
}  // namespace eng::test
