#include "hosts/headless/PlayerTouch.h"

#include "engine/event/EventDispatcher.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace {

using Code = eng::EventTouch::EventCode;

constexpr int kTouchId = 0;
// A player brings a widget well inside a scroll view, clear of the bars that often lie
// over its edges: into the middle of the view, leaving this share of its height free
// above and below. Swipes start and end inside that middle part too.
constexpr float kEdgeShare = 0.25f;

}  // namespace

PlayerTouch::PlayerTouch(eng::EventDispatcher& dispatcher, std::function<void()> stepFrame)
    : _dispatcher(dispatcher), _stepFrame(std::move(stepFrame)) {}

eng::Vec2 PlayerTouch::centreOf(const eng::Node& node) {
    const eng::Size size = node.getContentSize();
    return node.convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
}

void PlayerTouch::send(eng::EventTouch::EventCode code, const eng::Vec2& point) {
    _dispatcher.queueTouch(code, kTouchId, point);
    _stepFrame();
}

void PlayerTouch::tap(const eng::Vec2& point) {
    send(Code::Began, point);
    send(Code::Ended, point);
}

void PlayerTouch::drag(const eng::Vec2& from, const eng::Vec2& to, int64_t moves) {
    send(Code::Began, from);
    const eng::Vec2 way = to - from;
    moves = std::max<int64_t>(1, moves);
    for (int64_t i = 1; i < moves; ++i) {
        send(Code::Moved, from + way * static_cast<float>(static_cast<double>(i) / static_cast<double>(moves)));
    }
    send(Code::Moved, to);
    send(Code::Ended, to);
}

void PlayerTouch::swipe(const eng::Vec2& from, const eng::Vec2& to) {
    drag(from, to, static_cast<int64_t>(std::ceil((to - from).length() / kDragStep)));
}

bool PlayerTouch::reveal(const eng::Node& node) {
    for (eng::Node* up = node.getParent(); up != nullptr; up = up->getParent()) {
        auto* scrollView = dynamic_cast<eng::ui::ScrollView*>(up);
        if (scrollView && !scrollIntoSight(*scrollView, node)) return false;
    }
    return true;
}

bool PlayerTouch::scrollIntoSight(eng::ui::ScrollView& scrollView, const eng::Node& node) {
    for (int attempt = 0; attempt < kMostSwipes; ++attempt) {
        const eng::Rect view = scrollView.convertToWorldSpace(eng::Rect(eng::Vec2::ZERO, scrollView.getContentSize()));
        const float y = centreOf(node).y;
        const float low = view.getMinY() + view.size.height * kEdgeShare;
        const float high = view.getMaxY() - view.size.height * kEdgeShare;
        if (y >= low && y <= high) return true;
        // Moving the finger up moves the content up: what lies below comes into sight.
        const float move = std::clamp(view.getMidY() - y, low - high, high - low);
        const float startY = move > 0 ? low : high;
        const float before = scrollView.getScrolledDistance();
        swipe(eng::Vec2(view.getMidX(), startY), eng::Vec2(view.getMidX(), startY + move));
        // At the end of the content: what shows at all is as far as a player gets.
        if (scrollView.getScrolledDistance() == before) return y >= view.getMinY() && y <= view.getMaxY();
    }
    return false;
}
