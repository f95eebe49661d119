/*
 * Drags, auto-scrolls and resizes all end in scrollTo, the one place that clamps the scrolled
 * distance and moves the inner container to match. Touch phases arrive through
 * interceptTouchEvent, where a press stops a running auto-scroll before it records the start of a
 * drag. The child methods forward to the inner container, so init has to run before any of them.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/FrameClock.h"
#include "engine/event/Touch.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

RefPtr<ScrollView> ScrollView::create() { return createWithInit<ScrollView>(); }

bool ScrollView::init() {
    if (!Layout::init()) return false;
    setClippingEnabled(true);
    setTouchEnabled(true);
    _innerContainer = Layout::create();
    // addChild on this class forwards into the container, so the container itself is attached as a
    // protected child.
    addProtectedChild(_innerContainer);
    return true;
}

float ScrollView::getMaxScrollDistance() const {
    // Never negative, because std::clamp in scrollTo needs an upper bound that is not below 0.
    return std::max(0.0f, getInnerContainerSize().height - getContentSize().height);
}

void ScrollView::scrollTo(float distance) {
    _scrolledDistance = std::clamp(distance, 0.0f, getMaxScrollDistance());
    // With a view 300 high and an inner height of 1000, distance 0 gives y = -700, where the top
    // edges meet, and distance 700 gives y = 0, where the bottoms meet.
    _innerContainer->setPosition(0, getContentSize().height - getInnerContainerSize().height + _scrolledDistance);
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    _innerContainer->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    // The old distance is clamped to the new range: at 700 of 1000, a view growing from 300 to 500
    // brings it down to 500.
    scrollTo(_scrolledDistance);
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // Raises the inner size where the new view is larger. It does not shrink back when the view
    // gets smaller again.
    setInnerContainerSize(Size(getInnerContainerSize()));
}

void ScrollView::jumpToTop() {
    stopAutoScroll();
    scrollTo(0);
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    const int64_t duration = secondsToMicros(seconds);
    // Tested after the conversion, since update divides by the duration in microseconds.
    if (duration <= 0) {
        jumpToTop();
        return;
    }
    _autoScroll = AutoScroll{true, attenuated, 0, duration, getScrolledDistance()};
    scheduleUpdate();
}

void ScrollView::stopAutoScroll() {
    if (!_autoScroll.active) return;
    _autoScroll.active = false;
    unscheduleUpdate();
}

void ScrollView::update(float dt) {
    if (!_autoScroll.active) return;
    // Capped at the duration, so the last step has a progress of exactly 1 and lands on distance
    // 0.
    _autoScroll.elapsedMicros = std::min(_autoScroll.durationMicros, _autoScroll.elapsedMicros + secondsToMicros(dt));
    const double progress =
        static_cast<double>(_autoScroll.elapsedMicros) / static_cast<double>(_autoScroll.durationMicros);
    // Attenuated: a quadratic ease-out, fast at first and coming to rest at the top.
    const double eased = _autoScroll.attenuated ? 1.0 - (1.0 - progress) * (1.0 - progress) : progress;
    // Halfway from a start of 400, the linear form gives 200 and the attenuated one 100 (eased is
    // 0.75).
    scrollTo(static_cast<float>(_autoScroll.startDistance * (1.0 - eased)));
    if (_autoScroll.elapsedMicros >= _autoScroll.durationMicros) stopAutoScroll();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // Measured in the view's own space, which stays put while the inner container moves under the
    // finger.
    const float y = convertToNodeSpace(touch->getLocation()).y;
    switch (type) {
    case TouchEventType::BEGAN:
        stopAutoScroll();
        _drag = Drag{true, false, y, getScrolledDistance()};
        break;
    case TouchEventType::MOVED:
        if (!_drag.held) break;
        if (!_drag.scrolling && std::fabs(y - _drag.startY) > kDragThreshold) {
            _drag.scrolling = true;
            // The claimer keeps passing on the moves after it yields, so the drag continues. When
            // the view claimed the touch itself, there is nobody to take it from.
            if (sender != this) sender->yieldTouch();
        }
        // The offset counts from the press, threshold included: a first move from 100 to 112
        // scrolls by 12 at once.
        if (_drag.scrolling) scrollTo(_drag.startDistance + (y - _drag.startY));
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        _drag = Drag{};
        break;
    }
}

// ---- children live in the inner container ----

void ScrollView::addChild(Node* child, int localZOrder, int tag) { _innerContainer->addChild(child, localZOrder, tag); }

Node* ScrollView::getChildByTag(int tag) const { return _innerContainer->getChildByTag(tag); }

Node* ScrollView::getChildByName(const std::string& name) const { return _innerContainer->getChildByName(name); }

const std::vector<RefPtr<Node>>& ScrollView::getChildren() const { return _innerContainer->getChildren(); }

void ScrollView::removeChild(Node* child, bool cleanup) { _innerContainer->removeChild(child, cleanup); }

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { _innerContainer->removeAllChildrenWithCleanup(cleanup); }

}  // namespace eng::ui
