/*
 * A claimed touch takes the widget from Idle to Holding, perhaps on to Yielded, and back to Idle.
 * The handlers registered in onEnter drive this, telling the widget's own listener first and then
 * the widgets from this one up the tree. An ancestor may call yieldTouch during that walk, which
 * silences the listener but not the walk. Callbacks may release the widget, so the code that calls
 * out holds a reference to it meanwhile.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Engine.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"

#include <vector>

namespace eng::ui {

RefPtr<Widget> Widget::create() { return createWithInit<Widget>(); }

void Widget::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    onStateChanged();
}

void Widget::setBright(bool bright) {
    if (_bright == bright) return;
    _bright = bright;
    onStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (_highlighted == highlighted) return;
    _highlighted = highlighted;
    onStateChanged();
}

void Widget::setContentSize(const Size& size) {
    _sizeFixed = true;
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::adoptImageSize(const Size& imageSize) {
    if (_sizeFixed) return;
    // Node's version is called directly, because this class's setContentSize would mark the size
    // as fixed and later images could no longer set it.
    Node::setContentSize(imageSize);
    onSizeChanged();
}

bool Widget::isClaimableAt(const Vec2& worldPoint) const {
    if (!_touchEnabled || !_enabled || !isVisibleInTree() || !hitTest(worldPoint)) return false;
    // Plain nodes are passed over here; their visibility was covered above. The clipping test is
    // what stops a button scrolled out of its view from claiming a press on its own rectangle.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!widget) continue;
        if (!widget->_enabled) return false;
        if (widget->isClippingEnabled() && !widget->hitTest(worldPoint)) return false;
    }
    return true;
}

void Widget::onEnter() {
    Node::onEnter();
    Engine* engine = Engine::current();
    // Without a running engine nothing is registered and the widget hears no touches. The second
    // test prevents a double registration.
    if (!engine || _touchListener) return;
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    // The handlers capture a bare `this`, so the listener must not outlast the widget; onExit
    // removes it.
    _touchListener->onTouchBegan = [this](Touch* touch, Event*) { return handleTouchBegan(touch); };
    _touchListener->onTouchMoved = [this](Touch* touch, Event*) { handleTouchMoved(touch); };
    _touchListener->onTouchEnded = [this](Touch* touch, Event*) { handleTouchFinished(touch, false); };
    _touchListener->onTouchCancelled = [this](Touch* touch, Event*) { handleTouchFinished(touch, true); };
    engine->getEventDispatcher().addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void Widget::onExit() {
    if (_touchListener) {
        if (Engine* engine = Engine::current()) engine->getEventDispatcher().removeEventListener(_touchListener);
        _touchListener.reset();
    }
    // A touch held when the widget leaves the scene is not delivered any further.
    _touchState = TouchState::Idle;
    // The listener gets no CANCELED here, and with the state already Idle a late move or release
    // is ignored.
    setHighlighted(false);
    Node::onExit();
}

bool Widget::handleTouchBegan(Touch* touch) {
    if (!isClaimableAt(touch->getLocation())) return false;
    const RefPtr<Widget> keep(this);
    _touchState = TouchState::Holding;
    setHighlighted(true);
    notifyListener(TouchEventType::BEGAN);
    showToInterceptors(TouchEventType::BEGAN, touch);
    return true;
}

void Widget::handleTouchMoved(Touch* touch) {
    if (_touchState == TouchState::Idle) return;
    const RefPtr<Widget> keep(this);
    // After a yield only the interceptors still see the moves, which keeps an ancestor's drag
    // going.
    if (_touchState == TouchState::Holding) notifyListener(TouchEventType::MOVED);
    showToInterceptors(TouchEventType::MOVED, touch);
}

void Widget::handleTouchFinished(Touch* touch, bool cancelled) {
    if (_touchState == TouchState::Idle) return;
    const RefPtr<Widget> keep(this);
    const bool wasHolding = _touchState == TouchState::Holding;
    // Reset before any callback runs, so a handler that calls yieldTouch now does nothing and no
    // second CANCELED is sent.
    _touchState = TouchState::Idle;
    setHighlighted(false);
    // Asked afresh at the release: a widget disabled or hidden during the press gets CANCELED even
    // with the finger still inside.
    const bool releasedInside = !cancelled && isClaimableAt(touch->getLocation());
    const TouchEventType type = releasedInside ? TouchEventType::ENDED : TouchEventType::CANCELED;
    if (wasHolding) notifyListener(type);
    showToInterceptors(type, touch);
}

void Widget::yieldTouch() {
    if (_touchState != TouchState::Holding) return;
    const RefPtr<Widget> keep(this);
    // Not Idle, because the move and finish handlers return early on Idle and the ancestor would
    // lose the rest of the touch.
    _touchState = TouchState::Yielded;
    setHighlighted(false);
    notifyListener(TouchEventType::CANCELED);
}

void Widget::notifyListener(TouchEventType type) {
    if (!_touchEventListener) return;
    // A copy: the handler may attach another listener.
    const TouchEventListener listener = _touchEventListener;
    listener(this, type);
}

void Widget::showToInterceptors(TouchEventType type, Touch* touch) {
    // Collected first: a handler may change the tree.
    std::vector<RefPtr<Widget>> chain;
    // Starts at this widget, so the claimer's own interceptTouchEvent runs before its ancestors'.
    for (Node* node = this; node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) chain.emplace_back(widget);
    }
    for (auto& widget : chain) widget->interceptTouchEvent(type, this, touch);
}

void Widget::interceptTouchEvent(TouchEventType, Widget*, Touch*) {}

}  // namespace eng::ui
