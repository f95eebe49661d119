/*
 * Checks who hears a touch, in what order, and what happens when listeners, nodes or the
 * dispatcher change between or during deliveries. Handlers append "name:phase" to a shared
 * journal, and a test compares the whole journal, so a call too many or out of order fails as
 * surely as a missing one. A listener that returns true from its began handler claims the touch
 * and gets the later phases; a swallowing claim also hides the press from the listeners behind it.
 */
#include "engine/action/MoveBy.h"
#include "engine/core/Scene.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace eng::test {
namespace {

using Code = EventTouch::EventCode;

// A running scene with helpers that build listeners writing "name:phase" to a journal.
class EventDispatcherTest : public EngineFixture {
protected:
    void SetUp() override {
        scene = Scene::create();
        engine.runScene(scene);
    }

    // Makes an unregistered listener; the test picks its priority. It does no hit testing, so it
    // reacts to a press at any point, and claims decides only what the began handler returns.
    RefPtr<EventListenerTouchOneByOne> listener(const std::string& name, bool claims = true, bool swallows = false) {
        auto l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            journal.push_back(name + ":began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { journal.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { journal.push_back(name + ":cancelled"); };
        return l;
    }
    // A node of the scene with a hit-testing scene-graph listener over its rect.
    RefPtr<Node> button(const std::string& name, Rect rect, int z, bool swallows = true) {
        auto node = Node::create();
        node->setPosition(rect.origin);
        node->setContentSize(rect.size);
        scene->addChild(node, z);
        auto l = listener(name, true, swallows);
        // The handler captures a raw pointer and so does not keep the node alive.
        Node* raw = node.get();
        // Replaces the handler from listener(). A press outside the rect returns false before
        // anything is journaled, so a missed button leaves no trace.
        l->onTouchBegan = [this, name, raw](Touch* touch, Event*) {
            if (!raw->hitTest(touch->getLocation())) return false;
            journal.push_back(name + ":began");
            return true;
        };
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return node;
    }
    EventDispatcher& dispatcher() { return engine.eventDispatcher(); }
    // Dispatches at once, without waiting for a frame, so the journal can be checked on the next
    // line.
    void touch(Code code, Vec2 point = Vec2(100, 100)) { dispatcher().dispatchTouch(code, 0, point); }
    void tapNow(Vec2 point = Vec2(100, 100)) {
        touch(Code::Began, point);
        touch(Code::Ended, point);
    }

    RefPtr<Scene> scene;
    std::vector<std::string> journal;
};

TEST_F(EventDispatcherTest, PressGoesToNegativeFixedThenFrontMostNodesThenPositiveFixed) {
    // Registered out of order on purpose: the result must come from the priorities -200, -100 and
    // 5, with the scene-graph listeners between the negative and the positive ones. No listener
    // here swallows, so the press reaches all seven.
    dispatcher().addEventListenerWithFixedPriority(listener("late"), 5);
    dispatcher().addEventListenerWithFixedPriority(listener("scenario"), -100);
    dispatcher().addEventListenerWithFixedPriority(listener("early"), -200);
    button("screen", Rect(0, 0, 640, 1136), 0, false);
    button("dialog", Rect(0, 0, 640, 1136), 15, false);
    auto confirm = button("confirm", Rect(0, 0, 640, 1136), 16, false);
    // A child is in front of its parent; a negative z puts it behind.
    auto badge = Node::create();
    badge->setContentSize(Size(640, 1136));
    confirm->addChild(badge, -1);
    // The badge sits behind its parent confirm (16) but still in front of dialog (15), because a
    // child is ordered within its parent's place among the siblings.
    dispatcher().addEventListenerWithSceneGraphPriority(listener("behindConfirm"), badge);
    touch(Code::Began);
    EXPECT_EQ(journal, (std::vector<std::string>{"early:began", "scenario:began", "confirm:began",
                                                 "behindConfirm:began", "dialog:began", "screen:began",
                                                 "late:began"}));
}

TEST_F(EventDispatcherTest, SwallowingClaimStopsThePressAndClaimersGetTheRest) {
    dispatcher().addEventListenerWithFixedPriority(listener("scenario"), -100);
    button("door", Rect(0, 0, 200, 200), 0);
    button("dialog", Rect(50, 50, 100, 100), 15);
    dispatcher().addEventListenerWithFixedPriority(listener("idle", false), -50);
    // The default point (100, 100) lies in both rects. The dialog has the higher z and swallows,
    // so the door hears nothing. The idle listener sees the press but declines it, and so gets
    // neither moved nor ended.
    touch(Code::Began);
    touch(Code::Moved, Vec2(400, 400));  // dragged off: the claimers still hear of it
    touch(Code::Ended, Vec2(400, 400));
    EXPECT_EQ(journal, (std::vector<std::string>{"scenario:began", "idle:began", "dialog:began", "scenario:moved",
                                                 "dialog:moved", "scenario:ended", "dialog:ended"}));
    journal.clear();
    touch(Code::Began, Vec2(10, 10));  // outside the dialog: the door below takes it
    touch(Code::Cancelled, Vec2(10, 10));
    EXPECT_EQ(journal, (std::vector<std::string>{"scenario:began", "idle:began", "door:began",
                                                 "scenario:cancelled", "door:cancelled"}));
}

TEST_F(EventDispatcherTest, HiddenNodesGetNoTouchesButKeepTheirActions) {
    auto dialog = button("dialog", Rect(0, 0, 640, 1136), 15);
    button("screen", Rect(0, 0, 640, 1136), 0);
    auto child = Node::create();
    child->setContentSize(Size(640, 1136));
    dialog->addChild(child);
    // This listener would journal a press anywhere, so its silence shows that a hidden ancestor is
    // enough to shut out a visible child.
    dispatcher().addEventListenerWithSceneGraphPriority(listener("dialogButton"), child);
    dialog->setVisible(false);
    dialog->runAction(MoveBy::create(0.05f, Vec2(0, 30)));
    // Three frames at 1/60 s make up the 0.05 s of the move, so the hidden dialog ends exactly at
    // (0, 30).
    engine.step(3);
    tapNow();
    EXPECT_EQ(journal, (std::vector<std::string>{"screen:began", "screen:ended"}));
    EXPECT_EQ(dialog->getPosition(), Vec2(0, 30));
}

TEST_F(EventDispatcherTest, TransparentNodesStillTakeTouches) {
    auto enemy = button("enemy", Rect(0, 0, 200, 200), 0);
    // Unlike setVisible(false), zero opacity does not take the node out of touch delivery.
    enemy->setOpacity(0);
    tapNow();
    EXPECT_EQ(journal, (std::vector<std::string>{"enemy:began", "enemy:ended"}));
}

TEST_F(EventDispatcherTest, HandlerThatDisablesItsListenerIgnoresTheSecondTap) {
    auto close = listener("close");
    int closes = 0;
    // Raw, because a RefPtr held in the listener's own closure would be a reference cycle and the
    // listener would never be freed.
    EventListenerTouchOneByOne* raw = close.get();
    close->onTouchEnded = [&closes, raw](Touch*, Event*) {
        ++closes;
        raw->setEnabled(false);
    };
    dispatcher().addEventListenerWithSceneGraphPriority(close, scene);
    engine.tap(Vec2(300, 300));
    engine.tap(Vec2(300, 300));
    EXPECT_EQ(closes, 1);
}

TEST_F(EventDispatcherTest, ListenerRemovedDuringDeliveryIsNotCalledAgain) {
    auto scenario = listener("scenario");
    EventListenerTouchOneByOne* raw = scenario.get();
    scenario->onTouchEnded = [this, raw](Touch*, Event*) {
        journal.push_back("scenario:ended");
        dispatcher().removeEventListener(raw);  // removes itself from inside its handler
    };
    dispatcher().addEventListenerWithFixedPriority(scenario, -100);
    // The victim is last in order at -10, so the remover at -50 takes it out before the press gets
    // there, and it never journals anything.
    auto victim = listener("victim");
    auto remover = listener("remover");
    remover->onTouchBegan = [this, victim](Touch*, Event*) {
        journal.push_back("remover:began");
        dispatcher().removeEventListener(victim);
        return true;
    };
    dispatcher().addEventListenerWithFixedPriority(remover, -50);
    dispatcher().addEventListenerWithFixedPriority(victim, -10);
    tapNow();
    tapNow();
    // On the first release the scenario removes itself, yet the remover behind it must still get
    // its ended call. The second tap reaches the remover alone, which removes the already removed
    // victim again with no effect on the journal.
    EXPECT_EQ(journal, (std::vector<std::string>{"scenario:began", "remover:began", "scenario:ended",
                                                 "remover:ended", "remover:began", "remover:ended"}));
    EXPECT_FALSE(raw->isRegistered());
    EXPECT_FALSE(victim->isRegistered());
}

TEST_F(EventDispatcherTest, ListenerAddedDuringDeliveryWaitsForTheNextTouch) {
    auto adder = listener("adder");
    adder->onTouchBegan = [this](Touch*, Event*) {
        journal.push_back("adder:began");
        // The size check adds the listener during the first press only. Its priority 10 comes
        // after the adder's -10, so it could still have been reached in the same pass; the
        // expected journal shows that it is not.
        if (journal.size() == 1) dispatcher().addEventListenerWithFixedPriority(listener("added"), 10);
        return false;
    };
    dispatcher().addEventListenerWithFixedPriority(adder, -10);
    touch(Code::Began);
    touch(Code::Began);
    EXPECT_EQ(journal, (std::vector<std::string>{"adder:began", "adder:began", "added:began"}));
}

TEST_F(EventDispatcherTest, ListenerOfADestroyedOwnerIsNeverCalledAndGoesAway) {
    auto layer = Node::create();
    scene->addChild(layer);
    auto scenario = listener("scenario");
    // The third argument ties the listener's life to a node, although its fixed priority has
    // nothing to do with the node's place in the scene.
    dispatcher().addEventListenerWithFixedPriority(scenario, -100, layer);
    EXPECT_EQ(scenario->getOwner(), layer.get());
    layer->removeFromParent();
    // Drops the last reference after the scene let go of its own. The listener does not keep its
    // owner alive, and by the end of the next tap it is no longer registered.
    layer.reset();
    tapNow();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(scenario->isRegistered());
    EXPECT_EQ(scenario->getOwner(), nullptr);
}

TEST_F(EventDispatcherTest, NodeThatLeftTheSceneGetsNoMoreOfItsTouch) {
    auto dialog = button("dialog", Rect(0, 0, 640, 1136), 15);
    touch(Code::Began);
    // The local RefPtr keeps the dialog alive, so it is leaving the scene, not destruction, that
    // ends delivery. Neither ended nor cancelled arrives.
    dialog->removeFromParent();
    touch(Code::Ended);
    EXPECT_EQ(journal, std::vector<std::string>{"dialog:began"});
}

TEST_F(EventDispatcherTest, QueuedTouchesAreDeliveredInOrderByTheNextFrame) {
    button("door", Rect(0, 0, 640, 1136), 0);
    // Queuing only stores the touches. One frame then delivers all three, without merging them or
    // spreading them over several frames.
    dispatcher().queueTouch(Code::Began, 0, Vec2(10, 10));
    dispatcher().queueTouch(Code::Moved, 0, Vec2(20, 10));
    dispatcher().queueTouch(Code::Ended, 0, Vec2(30, 10));
    EXPECT_TRUE(journal.empty());
    engine.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"door:began", "door:moved", "door:ended"}));
    EXPECT_EQ(dispatcher().getQueuedTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, TouchCarriesItsLocations) {
    auto l = listener("l");
    std::vector<Vec2> seen;
    l->onTouchMoved = [&](Touch* t, Event* e) {
        // Overwritten by each move, so the values checked are those of the second one: start (10,
        // 10), previous (15, 12), current (20, 20), and delta (20 - 15, 20 - 12) = (5, 8).
        seen = {t->getStartLocation(), t->getPreviousLocation(), t->getLocation(), t->getDelta()};
        EXPECT_EQ(static_cast<EventTouch*>(e)->getEventCode(), Code::Moved);
    };
    dispatcher().addEventListenerWithFixedPriority(l, -1);
    touch(Code::Began, Vec2(10, 10));
    touch(Code::Moved, Vec2(15, 12));
    touch(Code::Moved, Vec2(20, 20));
    EXPECT_EQ(seen, (std::vector<Vec2>{{10, 10}, {15, 12}, {20, 20}, {5, 8}}));
}

TEST_F(EventDispatcherTest, DisabledDispatcherDropsTouches) {
    dispatcher().addEventListenerWithFixedPriority(listener("l"), -1);
    touch(Code::Began);
    // Disabling also forgets the claim from the first press: its release is dropped here, and the
    // release sent after enabling does not reach the listener either.
    dispatcher().setEnabled(false);
    touch(Code::Ended);
    touch(Code::Began);
    dispatcher().setEnabled(true);
    touch(Code::Ended);  // that press was never seen
    tapNow();
    EXPECT_EQ(journal, (std::vector<std::string>{"l:began", "l:began", "l:ended"}));
}

TEST_F(EventDispatcherTest, RegistrationMistakesAreRefused) {
    auto l = listener("l");
    // Three calls are refused with one log message each: fixed priority 0, the second registration
    // of a listener already registered at -1, and a null node. The single began shows that the
    // listener was not added twice.
    dispatcher().addEventListenerWithFixedPriority(l, 0);
    EXPECT_FALSE(l->isRegistered());
    dispatcher().addEventListenerWithFixedPriority(l, -1);
    dispatcher().addEventListenerWithFixedPriority(l, -2);
    dispatcher().addEventListenerWithSceneGraphPriority(listener("orphan"), nullptr);
    touch(Code::Began);
    EXPECT_EQ(journal, std::vector<std::string>{"l:began"});
    EXPECT_EQ(engine.log().messages().size(), 3u);
}

}  // namespace
}  // namespace eng::test
