#pragma once
// Delivers touches to the touch listeners, in priority order.
//
// Order at the press: listeners with a negative fixed priority (lowest first), then the
// scene-graph listeners, front-most node first (the running scene walked in reverse
// draw order, hidden subtrees left out), then positive fixed priorities. Equal
// priorities keep their registration order. A listener that claims the touch gets its
// moved, ended and cancelled events; a swallowing one stops the press from going
// further. Listeners added or removed while an event is being delivered take effect
// for the next event; a removed listener is not called again, not even later in the
// same delivery. While the dispatcher is disabled (during a transition) touches are
// dropped.
//
// Input reaches it in two ways: `queueTouch` (the host, in design coordinates), which
// the frame loop delivers in order at its input step, and `dispatchTouch` at once.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/event/EventTouch.h"

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

namespace eng {

class EventListenerTouchOneByOne;
class Node;
class Touch;

class EventDispatcher {
public:
    using SceneRoot = std::function<Node*()>;

    // `sceneRoot` gives the node whose tree orders the scene-graph listeners (the
    // running scene).
    explicit EventDispatcher(SceneRoot sceneRoot);
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node);
    // Priority 0 belongs to the scene graph and is refused. `owner` is optional.
    void addEventListenerWithFixedPriority(EventListenerTouchOneByOne* listener, int priority,
                                           Node* owner = nullptr);
    void removeEventListener(EventListenerTouchOneByOne* listener);
    // The scene-graph listeners of `node` and the fixed ones it owns.
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void queueTouch(EventTouch::EventCode code, int id, const Vec2& location);
    void dispatchQueuedTouches();
    size_t getQueuedTouchCount() const { return _queue.size(); }
    void dispatchTouch(EventTouch::EventCode code, int id, const Vec2& location);

private:
    using ListenerList = std::vector<RefPtr<EventListenerTouchOneByOne>>;
    struct QueuedTouch {
        EventTouch::EventCode code;
        int id;
        Vec2 location;
    };

    bool registerListener(EventListenerTouchOneByOne* listener, Node* owner);
    void unregister(EventListenerTouchOneByOne& listener);
    // Whether the listener may be called now; drops it when its owner is gone.
    bool isCallable(EventListenerTouchOneByOne& listener);
    ListenerList listenersInOrder() const;
    void dispatchBegan(int id, const Vec2& location);
    void dispatchToClaimers(EventTouch::EventCode code, int id, const Vec2& location);

    SceneRoot _sceneRoot;
    ListenerList _fixed;  // by (priority, registration)
    std::unordered_map<const Node*, ListenerList> _sceneGraph;
    std::map<int, RefPtr<Touch>> _touches;
    std::map<int, ListenerList> _claims;  // per touch, in the order they claimed it
    std::vector<QueuedTouch> _queue;
    uint64_t _nextOrder = 0;
    bool _enabled = true;
};

}  // namespace eng
