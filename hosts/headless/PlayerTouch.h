#pragma once
// Touches made the way a player makes them, one touch event a frame, in design
// coordinates: a tap is a press and a release at one point; a drag is a press, moves
// along the way (the last one at its end) and a release there. To tap a widget inside a scroll view, the scroll view
// is first dragged, a swipe at a time, until the widget's centre lies in the middle
// half of the view (or, at the end of the content, anywhere in the view).

#include "engine/base/Types.h"
#include "engine/event/EventTouch.h"

#include <cstdint>
#include <functional>

namespace eng {
class EventDispatcher;
class Node;
namespace ui {
class ScrollView;
}
}  // namespace eng

class PlayerTouch {
public:
    // The longest distance a drag moves the finger in one frame.
    static constexpr float kDragStep = 40;
    // How many swipes revealing a widget may take before giving up.
    static constexpr int kMostSwipes = 50;

    // `stepFrame` runs one frame, which delivers the event queued before it.
    PlayerTouch(eng::EventDispatcher& dispatcher, std::function<void()> stepFrame);

    void tap(const eng::Vec2& point);
    // A drag in `moves` frames of moves, at least one.
    void drag(const eng::Vec2& from, const eng::Vec2& to, int64_t moves);
    // A drag at the pace of a swipe: kDragStep at most a move.
    void swipe(const eng::Vec2& from, const eng::Vec2& to);

    // Scrolls every scroll view around `node`, innermost first, until the node's centre
    // lies well inside it; false when one cannot be scrolled far enough.
    bool reveal(const eng::Node& node);

    // The node's centre in design coordinates.
    static eng::Vec2 centreOf(const eng::Node& node);

private:
    bool scrollIntoSight(eng::ui::ScrollView& scrollView, const eng::Node& node);
    void send(eng::EventTouch::EventCode code, const eng::Vec2& point);

    eng::EventDispatcher& _dispatcher;
    std::function<void()> _stepFrame;
};
