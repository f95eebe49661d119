#pragma once
// The base of the layout widgets (buttons, images, panels, scroll views): a node with a
// name, an enabled and a bright state, and touch handling over its content rectangle.
//
// A touch-enabled widget claims a press that lands on its content rectangle when it and
// every ancestor are visible, every ancestor widget and itself are enabled, and the
// point lies inside every clipping ancestor. A claimed touch is swallowed (nothing
// behind the widget gets it). Opacity plays no part: a widget at opacity 0 still claims.
// A disabled or untouchable widget claims nothing, so the touch falls through.
//
// The one touch-event listener (attaching another replaces it) then hears:
//   BEGAN     on the press;
//   MOVED     on every move, inside or outside;
//   ENDED     on a release where the widget would still claim the touch;
//   CANCELED  on a release anywhere else, when the touch is cancelled, or when an
//             ancestor (a scroll view) takes the drag over; nothing follows it.
// Every phase is also shown to the claimer's ancestor widgets (interceptTouchEvent),
// which is how a scroll view scrolls under a held button.
//
// The widget registers its scene-graph touch listener when it enters the running scene
// and removes it when it leaves.

#include "engine/core/Node.h"
#include "engine/event/EventListenerTouchOneByOne.h"

#include <functional>

namespace eng {
class Touch;
}

namespace eng::ui {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

// Where an image a widget loads comes from: an image file, or a frame of the shared
// sprite-frame cache.
enum class TextureResType { LOCAL, PLIST };

class Widget : public Node {
public:
    using TouchEventListener = std::function<void(Ref* sender, TouchEventType type)>;

    static RefPtr<Widget> create();

    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Only what setBright set: a press in progress does not change it.
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }
    // Whether a touch this widget claimed is being held.
    bool isHighlighted() const { return _highlighted; }

    void addTouchEventListener(TouchEventListener listener) { _touchEventListener = std::move(listener); }

    // Whether this widget would claim a touch at `worldPoint` now.
    bool isClaimableAt(const Vec2& worldPoint) const;
    // Whether the widget's descendants are drawn and hit-tested only inside its rectangle.
    virtual bool isClippingEnabled() const { return false; }

    // Gives up the touch this widget holds to an ancestor: the listener hears CANCELED
    // and nothing more of that touch.
    void yieldTouch();

    // A size set here is the widget's from then on: images loaded later are stretched
    // to it instead of giving their own.
    void setContentSize(const Size& size) override;
    bool isSizeFixed() const { return _sizeFixed; }

    void onEnter() override;
    void onExit() override;

protected:
    // Takes an image's own size as the content size, unless a size was set.
    void adoptImageSize(const Size& imageSize);
    // Called after every change of the content size.
    virtual void onSizeChanged() {}

    // Called for every phase of a touch that this widget or one of its descendants
    // (`sender`, the claimer) holds, after the claimer's listener, on the claimer first
    // and then up the tree.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // Called when the enabled, bright or highlighted state changes.
    virtual void onStateChanged() {}

private:
    enum class TouchState { Idle, Holding, Yielded };

    bool handleTouchBegan(Touch* touch);
    void handleTouchMoved(Touch* touch);
    void handleTouchFinished(Touch* touch, bool cancelled);
    void notifyListener(TouchEventType type);
    void showToInterceptors(TouchEventType type, Touch* touch);
    void setHighlighted(bool highlighted);

    TouchEventListener _touchEventListener;
    RefPtr<EventListenerTouchOneByOne> _touchListener;
    TouchState _touchState = TouchState::Idle;
    bool _enabled = true;
    bool _bright = true;
    bool _touchEnabled = false;
    bool _highlighted = false;
    bool _sizeFixed = false;
};

}  // namespace eng::ui
