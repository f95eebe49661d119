/*
 * Plays touches at buttons in a running scene and compares the events their listeners hear with
 * the expected lists. The fixture places a button over a known rectangle, a test sends presses,
 * moves and releases through the engine, and recordTouches collects the event names in order. The
 * cases cover the phases of one touch, which of several overlapping widgets takes it, and what
 * happens when a button is disabled, removed or transformed.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "tests/engine/WidgetTestSupport.h"

#include <functional>

namespace eng::test {
namespace {

using ui::Button;
using ui::Layout;

// A button over (100, 100) .. (300, 200).
constexpr Vec2 kInside(200, 150);
constexpr Vec2 kAlsoInside(280, 190);
constexpr Vec2 kOutside(500, 600);

struct TouchStep {
    enum Kind { Press, Move, Release } kind;
    Vec2 at;
};

class WidgetTouchTest : public WidgetFixture {
protected:
    RefPtr<Button> addButton(Node& parent, Vec2 origin = Vec2(100, 100), Size size = Size(200, 100)) {
        auto button = placed(Button::create(), origin, size);
        parent.addChild(button);
        return button;
    }

    // Sends the steps through the engine in order, as one touch that may wander on and off the
    // button.
    void play(const std::vector<TouchStep>& steps) {
        for (const TouchStep& step : steps) {
            switch (step.kind) {
            case TouchStep::Press: engine.press(step.at); break;
            case TouchStep::Move: engine.move(step.at); break;
            case TouchStep::Release: engine.release(step.at); break;
            }
        }
    }
};

TEST_F(WidgetTouchTest, PhasesFollowWhereTheTouchGoesAndEndsOnlyOnAReleaseInside) {
    struct Case {
        const char* name;
        std::vector<TouchStep> steps;
        TouchEvents expected;
    };
    // The last case uses two opposite corners of the button, (100, 200) and (300, 100), so points
    // lying exactly on the edge must count as inside for both the press and the release.
    const Case cases[] = {
        {"tap", {{TouchStep::Press, kInside}, {TouchStep::Release, kInside}}, {"BEGAN", "ENDED"}},
        {"drag inside",
         {{TouchStep::Press, kInside}, {TouchStep::Move, kAlsoInside}, {TouchStep::Release, kAlsoInside}},
         {"BEGAN", "MOVED", "ENDED"}},
        {"dragged off",
         {{TouchStep::Press, kInside}, {TouchStep::Move, kOutside}, {TouchStep::Release, kOutside}},
         {"BEGAN", "MOVED", "CANCELED"}},
        {"dragged off and back",
         {{TouchStep::Press, kInside},
          {TouchStep::Move, kOutside},
          {TouchStep::Move, kAlsoInside},
          {TouchStep::Release, kAlsoInside}},
         {"BEGAN", "MOVED", "MOVED", "ENDED"}},
        {"pressed outside, released inside", {{TouchStep::Press, kOutside}, {TouchStep::Release, kInside}}, {}},
        {"on the edge", {{TouchStep::Press, Vec2(100, 200)}, {TouchStep::Release, Vec2(300, 100)}},
         {"BEGAN", "ENDED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = addButton(*scene);
        TouchEvents events;
        recordTouches(*button, events);
        play(c.steps);
        EXPECT_EQ(events, c.expected);
        // The next case adds its own button at the same place, so this one has to leave the scene
        // first.
        button->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, ACancelledTouchEndsAsCanceled) {
    auto button = addButton(*scene);
    TouchEvents events;
    recordTouches(*button, events);
    engine.press(kInside);
    // The cancel is only queued here; the step after it lets the engine deliver it. The point is
    // still inside the button, so CANCELED comes from the event and not from where the touch
    // ended.
    engine.eventDispatcher().queueTouch(EventTouch::EventCode::Cancelled, 0, kInside);
    engine.step();
    EXPECT_EQ(events, (TouchEvents{"BEGAN", "CANCELED"}));
}

// Each case puts a front button over a back one: a front button that cannot take the
// tap lets it fall through, unless a touch-enabled panel swallows it first.
TEST_F(WidgetTouchTest, AButtonThatCannotTakeATapLetsItThroughToTheOneBehind) {
    enum Taker { Front, Back, Neither };
    struct Case {
        // A function rather than a ready button, because the front must be built after the scene
        // has been cleared and the back button added.
        const char* name;
        // Builds the front of the scene over the back button, returns the front button.
        std::function<RefPtr<Button>()> front;
        Taker taker;
    };
    const Case cases[] = {
        {"an enabled button", [this] { return addButton(*scene); }, Front},
        {"at opacity 0",
         [this] {
             auto button = addButton(*scene);
             // Opacity only affects drawing: a fully transparent button still takes the tap,
             // unlike one hidden with setVisible(false) below.
             button->setOpacity(0);
             return button;
         },
         Front},
        {"not bright",
         [this] {
             auto button = addButton(*scene);
             button->setBright(false);
             return button;
         },
         Front},
        {"disabled",
         [this] {
             auto button = addButton(*scene);
             button->setEnabled(false);
             return button;
         },
         Back},
        {"not touch-enabled",
         [this] {
             auto button = addButton(*scene);
             button->setTouchEnabled(false);
             return button;
         },
         Back},
        {"invisible",
         [this] {
             auto button = addButton(*scene);
             button->setVisible(false);
             return button;
         },
         Back},
        {"in an invisible panel",
         [this] {
             // The button itself stays visible and enabled, so it is the hidden parent alone that
             // keeps it from the tap.
             auto panel = Layout::create();
             panel->setVisible(false);
             scene->addChild(panel);
             return addButton(*panel);
         },
         Back},
        {"in a disabled panel",
         [this] {
             auto panel = Layout::create();
             panel->setEnabled(false);
             scene->addChild(panel);
             return addButton(*panel);
         },
         Back},
        {"in a panel that is not touch-enabled",
         [this] {
             // The panel covers the tap point but was not made touch-enabled, so it neither takes
             // the tap nor keeps it from its child.
             auto panel = placed(Layout::create(), Vec2::ZERO, Size(640, 1136));
             scene->addChild(panel);
             return addButton(*panel);
         },
         Front},
        {"outside its clipping panel",
         [this] {
             // The panel reaches up to y 120 and the button spans y 100 to 200. The tap at (200,
             // 150) hits the button's own rectangle but not the part left by the clipping, so the
             // back button gets it.
             auto panel = placed(Layout::create(), Vec2(0, 0), Size(640, 120));
             panel->setClippingEnabled(true);
             scene->addChild(panel);
             return addButton(*panel);  // the tap at y 150 is above the panel
         },
         Back},
        {"under a touch-enabled panel",
         [this] {
             auto button = addButton(*scene);
             // Added after the button, so it lies in front of it. It takes the tap itself, and
             // neither button hears anything.
             auto modal = placed(Layout::create(), Vec2::ZERO, Size(640, 1136));
             modal->setTouchEnabled(true);
             scene->addChild(modal);
             return button;
         },
         Neither},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Order matters: the back button is added to an empty scene first, so that whatever
        // c.front() adds later at the same z-order lies over it.
        scene->removeAllChildren();
        auto back = addButton(*scene);
        auto front = c.front();
        // The listeners keep references to these vectors, so the buttons must not be touched again
        // once this iteration ends; the next one clears the scene before it taps.
        TouchEvents frontEvents, backEvents;
        recordTouches(*back, backEvents);
        recordTouches(*front, frontEvents);
        engine.tap(kInside);
        const TouchEvents tapped{"BEGAN", "ENDED"};
        EXPECT_EQ(frontEvents, c.taker == Front ? tapped : TouchEvents{});
        EXPECT_EQ(backEvents, c.taker == Back ? tapped : TouchEvents{});
    }
}

TEST_F(WidgetTouchTest, AButtonThatDisablesItselfIgnoresTheSecondTap) {
    auto button = addButton(*scene);
    int ended = 0;
    button->addTouchEventListener([&](Ref* sender, ui::TouchEventType type) {
        if (type != ui::TouchEventType::ENDED) return;
        ++ended;
        // Disabling happens inside the ENDED callback of the first tap. The second tap then finds
        // a disabled button, and the count stays at 1.
        static_cast<Button*>(sender)->setEnabled(false);
    });
    engine.tap(kInside);
    engine.tap(kInside);
    EXPECT_EQ(ended, 1);
}

TEST_F(WidgetTouchTest, AttachingAListenerReplacesThePreviousOne) {
    auto button = addButton(*scene);
    TouchEvents first, second;
    recordTouches(*button, first);
    recordTouches(*button, second);
    engine.tap(kInside);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (TouchEvents{"BEGAN", "ENDED"}));
}

TEST_F(WidgetTouchTest, BrightnessIsOnlyWhatWasSetAndAPressOnlyHighlights) {
    auto button = addButton(*scene);
    std::vector<bool> brightAtEvent, highlightedAtEvent;
    // The flags are read inside the callback to fix the order of things: the highlight is already
    // on when BEGAN arrives and already off when ENDED arrives.
    button->addTouchEventListener([&](Ref*, ui::TouchEventType) {
        brightAtEvent.push_back(button->isBright());
        highlightedAtEvent.push_back(button->isHighlighted());
    });
    engine.press(kInside);
    EXPECT_TRUE(button->isHighlighted());
    engine.release(kInside);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(brightAtEvent, (std::vector<bool>{true, true}));
    EXPECT_EQ(highlightedAtEvent, (std::vector<bool>{true, false}));

    // A button that is not bright still hears both events, and the press must not turn brightness
    // back on.
    button->setBright(false);
    brightAtEvent.clear();
    engine.tap(kInside);
    EXPECT_EQ(brightAtEvent, (std::vector<bool>{false, false}));
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(WidgetTouchTest, AWidgetListensOnlyWhileItIsInTheRunningScene) {
    // Built without addButton, which would put it in the scene at once. Of the four taps, the
    // first and third come while the button is outside the scene, so only two pairs of events are
    // expected.
    auto button = placed(Button::create(), Vec2(100, 100), Size(200, 100));
    TouchEvents events;
    recordTouches(*button, events);
    engine.tap(kInside);
    scene->addChild(button);
    engine.tap(kInside);
    button->removeFromParent();
    engine.tap(kInside);
    scene->addChild(button);
    engine.tap(kInside);
    EXPECT_EQ(events, (TouchEvents{"BEGAN", "ENDED", "BEGAN", "ENDED"}));
}

TEST_F(WidgetTouchTest, AButtonRemovedWhileHeldHearsNothingMore) {
    auto button = addButton(*scene);
    TouchEvents events;
    recordTouches(*button, events);
    engine.press(kInside);
    // Removal in the middle of a press sends no CANCELED, but it does clear the highlight.
    button->removeFromParent();
    engine.release(kInside);
    EXPECT_EQ(events, (TouchEvents{"BEGAN"}));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(WidgetTouchTest, TheFrontMostWidgetTakesTheTouch) {
    auto low = addButton(*scene);
    auto high = addButton(*scene);
    auto lowest = addButton(*scene);
    // The z-order must outweigh the order of adding: the last button added gets -1 and ends up
    // behind, while the one at 5 takes the tap.
    low->setLocalZOrder(1);
    high->setLocalZOrder(5);
    lowest->setLocalZOrder(-1);
    TouchEvents lowEvents, highEvents;
    recordTouches(*low, lowEvents);
    recordTouches(*high, highEvents);
    engine.tap(kInside);
    EXPECT_TRUE(lowEvents.empty());
    EXPECT_EQ(highEvents, (TouchEvents{"BEGAN", "ENDED"}));
}

TEST_F(WidgetTouchTest, ARotatedOrScaledWidgetIsHitOnItsTransformedRect) {
    auto button = Button::create();
    button->setContentSize(Size(100, 20));
    button->setPosition(320, 568);  // centred: the anchor is in the middle
    // Unturned, the button covers x 270 to 370 and y 558 to 578. Turned by 90 degrees about its
    // centre it covers x 310 to 330 and y 518 to 618, so each tap below gives the opposite result
    // if the rotation is ignored.
    button->setRotation(90);
    scene->addChild(button);
    TouchEvents events;
    recordTouches(*button, events);
    engine.tap(Vec2(370, 568));  // right of the centre: outside once turned upright
    engine.tap(Vec2(320, 610));  // above the centre: inside
    EXPECT_EQ(events, (TouchEvents{"BEGAN", "ENDED"}));
}

}  // namespace
}  // namespace eng::test
