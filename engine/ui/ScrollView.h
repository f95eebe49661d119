#pragma once
// A vertical scroll view: a clipping panel over a taller inner container that holds the
// scroll view's children.
//
// addChild, getChildByName, getChildByTag, getChildren, removeChild and
// removeAllChildren work on the inner container, whose origin is its bottom-left
// corner. The inner container is at least as large as the view; its top edge starts
// aligned with the view's top edge, and a resize keeps the content's distance from the
// top (so a view showing the top still shows the top).
//
// Dragging scrolls: once a touch held on the view, or on a widget inside it, has moved
// more than kDragThreshold vertically, the view follows the finger within its bounds
// and the widget that held the touch hears CANCELED. A tap without such a drag reaches
// the widget as usual. Drawing and hit tests are clipped to the view by default.

#include "engine/ui/Layout.h"

namespace eng::ui {

class ScrollView : public Layout {
public:
    // Vertical distance, in the view's units, after which a held touch becomes a drag.
    static constexpr float kDragThreshold = 10.0f;
    // The duration scrollToTop uses by default, in seconds.
    static constexpr float kDefaultScrollSeconds = 0.3f;

    static RefPtr<ScrollView> create();
    bool init() override;

    Layout* getInnerContainer() const { return _innerContainer.get(); }
    const Size& getInnerContainerSize() const { return _innerContainer->getContentSize(); }
    // Each dimension is raised to the view's when smaller.
    void setInnerContainerSize(const Size& size);

    // Shows the top of the inner container at once.
    void jumpToTop();
    // Scrolls to the top over `seconds` (slowing down towards the end when attenuated);
    // 0 or less jumps. A new touch on the view stops it where it is.
    void scrollToTop(float seconds = kDefaultScrollSeconds, bool attenuated = true);
    bool isAutoScrolling() const { return _autoScroll.active; }

    // How far the content is scrolled down from the top, between 0 and the inner
    // height minus the view's height.
    float getScrolledDistance() const { return _scrolledDistance; }

    using Layout::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(const std::string& name) const override;
    const std::vector<RefPtr<Node>>& getChildren() const override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void update(float dt) override;

protected:
    void onSizeChanged() override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

private:
    struct Drag {
        bool held = false;
        bool scrolling = false;
        float startY = 0;           // the touch's start, in the view's space
        float startDistance = 0;    // the scrolled distance at the start
    };
    struct AutoScroll {
        bool active = false;
        bool attenuated = false;
        int64_t elapsedMicros = 0;
        int64_t durationMicros = 0;
        float startDistance = 0;
    };

    float getMaxScrollDistance() const;
    // Places the inner container so that it is scrolled `distance` down from the top,
    // clamped to the bounds.
    void scrollTo(float distance);
    void stopAutoScroll();

    RefPtr<Layout> _innerContainer;
    float _scrolledDistance = 0;
    Drag _drag;
    AutoScroll _autoScroll;
};

}  // namespace eng::ui
