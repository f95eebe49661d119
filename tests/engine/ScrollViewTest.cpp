/*
 * Drives a ScrollView with simulated touches and frames and checks how far its inner container has
 * moved. The fixture puts one button inside the view and records its touch events, so a test can
 * tell whether the button or the view got a drag. y grows upwards: at the top the container sits
 * at 400 - 1000 = -600, and scrolling down by d raises it to -600 + d. The scrolled distance stays
 * between 0 and the inner height less the view height, here 600.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/WidgetTestSupport.h"

namespace eng::test {
namespace {

using ui::Button;
using ui::ScrollView;

// A 640 x 400 view at y 100 over a 640 x 1000 inner container. Showing the top, the
// container's local y 600..1000 is on screen at y 100..500.
class ScrollViewTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        view = placed(ScrollView::create(), Vec2(0, 100), Size(640, 400));
        view->setInnerContainerSize(Size(640, 1000));
        scene->addChild(view);
        // Near the top of the content: on screen at y 400..500.
        button = placed(Button::create(), Vec2(100, 900), Size(200, 100));
        button->setName("btnInside");
        view->addChild(button);
        recordTouches(*button, events);
    }

    // This is relative to the view, not the screen, so the view's own y of 100 is not part of it.
    float containerY() const { return view->getInnerContainer()->getPositionY(); }

    RefPtr<ScrollView> view;
    RefPtr<Button> button;
    TouchEvents events;
};

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainerWhichStartsAtTheTop) {
    EXPECT_EQ(button->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildByName("btnInside"), button.get());
    EXPECT_EQ(view->getChildren().size(), 1u);
    EXPECT_EQ(containerY(), 400.0f - 1000.0f);
    EXPECT_EQ(view->getScrolledDistance(), 0.0f);

    // Child calls on the view act on the inner container's children, so removing them all leaves
    // the container itself attached.
    view->removeAllChildren();
    EXPECT_EQ(view->getChildren().size(), 0u);
    EXPECT_EQ(button->getParent(), nullptr);
    EXPECT_EQ(view->getInnerContainer()->getParent(), view.get());
}

TEST_F(ScrollViewTest, AChildButtonGetsATapAndLosesTheTouchToADrag) {
    struct Case {
        const char* name;
        std::vector<float> moves;  // touch y after the press at y 450
        TouchEvents expected;
        float scrolled;
    };
    // Moves 5 and 10 from the press stay with the button, while 20 is past the threshold: the
    // button gets that MOVED, then CANCELED, and nothing more. The scroll counts from the press,
    // so 450 to 480 gives 30, not just the part past the threshold. A drag down at the top stays
    // at 0, and one to y 2000 stops at 600.
    const Case cases[] = {
        {"tap", {}, {"BEGAN", "ENDED"}, 0},
        {"a wobble within the threshold", {455, 460, 445}, {"BEGAN", "MOVED", "MOVED", "MOVED", "ENDED"}, 0},
        {"a drag up", {455, 470, 480}, {"BEGAN", "MOVED", "MOVED", "CANCELED"}, 30},
        {"a drag down at the top", {430, 400}, {"BEGAN", "MOVED", "CANCELED"}, 0},
        {"a drag far beyond the bottom", {2000}, {"BEGAN", "MOVED", "CANCELED"}, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one view, so the scroll of the case before has to be undone.
        view->jumpToTop();
        events.clear();
        engine.press(Vec2(200, 450));
        for (float y : c.moves) engine.move(Vec2(200, y));
        engine.release(Vec2(200, c.moves.empty() ? 450 : c.moves.back()));
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(view->getScrolledDistance(), c.scrolled);
        EXPECT_EQ(containerY(), -600.0f + c.scrolled);
    }
}

TEST_F(ScrollViewTest, ADragOnTheViewItselfScrollsIt) {
    // This point is right of the button, which ends at x 300. The content follows the finger both
    // ways: up 100 and back 50 leaves 50.
    engine.press(Vec2(500, 200));
    engine.move(Vec2(500, 300));
    engine.move(Vec2(500, 250));
    engine.release(Vec2(500, 250));
    EXPECT_EQ(view->getScrolledDistance(), 50.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollViewTest, WidgetsOutsideTheViewAreNeitherHitNorDrawn) {
    // Content at local y 500..600 sits at y 0..100 on screen: below the view.
    auto hidden = placed(Button::create(), Vec2(100, 500), Size(200, 100));
    view->addChild(hidden);
    auto behind = placed(Button::create(), Vec2(100, 0), Size(200, 100));
    scene->addChild(behind, -1);
    TouchEvents hiddenEvents, behindEvents;
    recordTouches(*hidden, hiddenEvents);
    recordTouches(*behind, behindEvents);
    // The tap lies inside the bounds of both new buttons. The one in the view is clipped away, so
    // the touch must reach the one behind although its z order of -1 puts it below the view.
    engine.tap(Vec2(200, 50));
    EXPECT_TRUE(hiddenEvents.empty());
    EXPECT_EQ(behindEvents, (TouchEvents{"BEGAN", "ENDED"}));

    RecordingRenderer renderer;
    scene->visit(renderer, AffineTransform::IDENTITY);
    ASSERT_FALSE(renderer.commands().empty());
    // The view pushes its own rectangle as the scissor before its content and pops it at the end,
    // so all other recorded commands lie between the two.
    const auto& push = renderer.commands().front();
    EXPECT_EQ(push.kind, RecordingRenderer::Command::Kind::PushScissor);
    EXPECT_EQ(push.scissor, Rect(0, 100, 640, 400));
    EXPECT_EQ(renderer.commands().back().kind, RecordingRenderer::Command::Kind::PopScissor);
}

TEST_F(ScrollViewTest, JumpAndScrollToTheTop) {
    const auto scrollDown = [&] {
        engine.press(Vec2(500, 200));
        engine.move(Vec2(500, 500));
        engine.release(Vec2(500, 500));
        // ASSERT in a lambda leaves only the lambda, so the test itself would go on after a
        // failure here.
        ASSERT_EQ(view->getScrolledDistance(), 300.0f);
    };
    scrollDown();
    view->jumpToTop();
    EXPECT_EQ(view->getScrolledDistance(), 0.0f);

    struct Case {
        const char* name;
        float seconds;
        bool attenuated;
        int framesToTop;
        float halfWay;  // the distance left after half the frames
    };
    // 0.3 s is 18 frames. Halfway, a linear scroll has 150 of the 300 left, while the attenuated
    // one starts faster and has only a quarter, 75. The frame counts must be even, since the loop
    // steps them in halves.
    const Case cases[] = {
        {"default time, attenuated", ScrollView::kDefaultScrollSeconds, true, 18, 75},
        {"linear", 0.3f, false, 18, 150},
        {"one second", 1.0f, false, 60, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scrollDown();
        view->scrollToTop(c.seconds, c.attenuated);
        EXPECT_EQ(view->getScrolledDistance(), 300.0f) << "nothing moves inside the call";
        engine.step(c.framesToTop / 2);
        EXPECT_NEAR(view->getScrolledDistance(), c.halfWay, 0.01f);
        // This stops one frame short of the end, for instance after 17 of 18, so that the single
        // step below shows the exact frame of arrival.
        engine.step(c.framesToTop / 2 - 1);
        EXPECT_GT(view->getScrolledDistance(), 0.0f);
        EXPECT_TRUE(view->isAutoScrolling());
        engine.step();
        EXPECT_EQ(view->getScrolledDistance(), 0.0f);
        EXPECT_FALSE(view->isAutoScrolling());
    }

    scrollDown();
    view->scrollToTop(0, true);
    EXPECT_EQ(view->getScrolledDistance(), 0.0f) << "no time: a jump";
}

TEST_F(ScrollViewTest, ATouchStopsTheScrollToTheTop) {
    engine.press(Vec2(500, 200));
    engine.move(Vec2(500, 500));
    engine.release(Vec2(500, 500));
    view->scrollToTop(0.3f, false);
    // After 6 of 18 frames about 200 of the 300 is left, so the press lands in the middle of the
    // scroll.
    engine.step(6);
    engine.press(Vec2(500, 200));
    const float stoppedAt = view->getScrolledDistance();
    // Thirty frames are more than the 12 the scroll still needed, so a scroll that was not stopped
    // would have reached 0.
    engine.step(30);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(view->getScrolledDistance(), stoppedAt);
    EXPECT_GT(stoppedAt, 0.0f);
}

TEST_F(ScrollViewTest, ResizingKeepsTheContentsDistanceFromTheTop) {
    struct Case {
        const char* name;
        float scrolledBefore;
        Size resize;
        Size expectedInner;
        float scrolledAfter;
    };
    // A scroll survives resizing as far as the new height allows: at 700 the limit is 700 - 400 =
    // 300, so 500 becomes 300. An inner size below the view's is raised to 640 x 400, which leaves
    // nothing to scroll.
    const Case cases[] = {
        {"taller, at the top", 0, Size(640, 2000), Size(640, 2000), 0},
        {"shorter, at the top", 0, Size(640, 700), Size(640, 700), 0},
        {"taller, scrolled", 100, Size(640, 1500), Size(640, 1500), 100},
        {"shorter than the scroll", 500, Size(640, 700), Size(640, 700), 300},
        {"smaller than the view", 200, Size(100, 50), Size(640, 400), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The size is restored before the jump, since the earlier case may have left a container
        // too short for this one's drag.
        view->setInnerContainerSize(Size(640, 1000));
        view->jumpToTop();
        if (c.scrolledBefore > 0) {
            engine.press(Vec2(500, 150));
            engine.move(Vec2(500, 150 + c.scrolledBefore));
            engine.release(Vec2(500, 150 + c.scrolledBefore));
        }
        ASSERT_EQ(view->getScrolledDistance(), c.scrolledBefore);
        view->setInnerContainerSize(c.resize);
        EXPECT_EQ(view->getInnerContainerSize(), c.expectedInner);
        EXPECT_EQ(view->getScrolledDistance(), c.scrolledAfter);
        // The container's top edge is that far above the view's.
        EXPECT_EQ(containerY() + c.expectedInner.height, 400.0f + c.scrolledAfter);
    }
}

TEST_F(ScrollViewTest, ResizingTheViewKeepsTheTopAndRaisesTheInnerContainer) {
    // The inner height stays 1000, so the container moves to 300 - 1000 = -700 to keep its top
    // edge at the view's.
    view->setContentSize(Size(640, 300));
    EXPECT_EQ(containerY() + 1000.0f, 300.0f);
    // The view is now larger than the content both ways, so the container grows to the same size
    // and sits at 0.
    view->setContentSize(Size(700, 1200));
    EXPECT_EQ(view->getInnerContainerSize(), Size(700, 1200));
    EXPECT_EQ(containerY(), 0.0f);
}

}  // namespace
}  // namespace eng::test
