/*
 * Offers each press to the registered listeners in priority order, records those that accept it
 * under the touch id, and sends the later phases of that touch to the recorded ones. Registered
 * listeners sit in a sorted vector or in a map by node. Delivery loops run over copies of these
 * lists, so handlers may add or remove listeners meanwhile; the `_registered` flag on the listener
 * tells a loop that its copy is out of date. `_touches` and `_claims` share the touch id as key
 * and lose their entries together when a touch ends.
 */
#include "engine/event/EventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"

#include <algorithm>

namespace eng {

EventDispatcher::EventDispatcher(SceneRoot sceneRoot) : _sceneRoot(std::move(sceneRoot)) {}

// Listeners still held elsewhere get their registered flag cleared, so another dispatcher can take
// them.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// Shared gate of both add functions: a listener can sit in one container at a time and is refused
// until it has been removed.
bool EventDispatcher::registerListener(EventListenerTouchOneByOne* listener, Node* owner) {
    if (!listener) return false;
    if (listener->_registered) {
        log("EventDispatcher: the listener is already registered");
        return false;
    }
    listener->_registered = true;
    listener->_order = _nextOrder++;
    // Remembers that an owner was given, so that isCallable tests for a destroyed owner just on
    // listeners that had one.
    listener->_hasOwner = owner != nullptr;
    listener->_owner = owner;
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: a scene-graph listener needs a node");
        return;
    }
    // The refusal must come before `_sceneGraph` is written: unregister picks the container by
    // that flag, so changing it on a listener already in use would make the search look in the
    // wrong place.
    if (!registerListener(listener, node)) return;
    listener->_sceneGraph = true;
    _sceneGraph[node].push_back(RefPtr<EventListenerTouchOneByOne>(listener));
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListenerTouchOneByOne* listener, int priority,
                                                        Node* owner) {
    if (priority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners");
        return;
    }
    if (!registerListener(listener, owner)) return;
    // Reset explicitly, because the listener may have been registered with a node before.
    listener->_sceneGraph = false;
    listener->_fixedPriority = priority;
    // upper_bound gives the place after equal priorities: adding 2 to -5, 2, 2, 7 inserts at index
    // 3, just before the 7.
    auto position = std::upper_bound(_fixed.begin(), _fixed.end(), priority,
                                     [](int p, const auto& l) { return p < l->_fixedPriority; });
    _fixed.insert(position, RefPtr<EventListenerTouchOneByOne>(listener));
}

void EventDispatcher::unregister(EventListenerTouchOneByOne& listener) {
    if (!listener._registered) return;
    listener._registered = false;
    // Keep the listener alive until this function is done with it.
    const RefPtr<EventListenerTouchOneByOne> keep(&listener);
    if (listener._sceneGraph) {
        // The owner may already be destroyed when isCallable gets here, so the lists are searched
        // for the listener instead of looking up its node. Erasing the map entry invalidates the
        // iterator, hence the break right after it.
        for (auto it = _sceneGraph.begin(); it != _sceneGraph.end(); ++it) {
            auto& list = it->second;
            auto found = std::find(list.begin(), list.end(), &listener);
            if (found == list.end()) continue;
            list.erase(found);
            if (list.empty()) _sceneGraph.erase(it);
            break;
        }
    } else {
        std::erase(_fixed, &listener);
    }
}

void EventDispatcher::removeEventListener(EventListenerTouchOneByOne* listener) {
    if (listener) unregister(*listener);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    if (!node) return;
    auto it = _sceneGraph.find(node);
    if (it != _sceneGraph.end()) {
        // The list is taken out of the map first, so the references are released at the end of
        // this block, when the map is consistent again.
        ListenerList removed = std::move(it->second);
        _sceneGraph.erase(it);
        for (auto& listener : removed) listener->_registered = false;
    }
    // Collected before removal, because unregister erases from `_fixed` and would invalidate the
    // iterators of the loop above it.
    ListenerList owned;
    for (auto& listener : _fixed) {
        if (listener->_owner.get() == node) owned.push_back(listener);
    }
    for (auto& listener : owned) unregister(*listener);
}

void EventDispatcher::removeAllEventListeners() {
    // `all` keeps the registered listeners alive while both containers are emptied. Touches still
    // down stay in `_touches`, but their earlier claimers are forgotten.
    ListenerList all = std::move(_fixed);
    _fixed.clear();
    for (auto& [node, list] : _sceneGraph) all.insert(all.end(), list.begin(), list.end());
    _sceneGraph.clear();
    _claims.clear();
    for (auto& listener : all) listener->_registered = false;
}

// Callers must hold their own reference to the listener, since dropping it here releases the one
// in the container. A disabled listener is skipped but stays registered.
bool EventDispatcher::isCallable(EventListenerTouchOneByOne& listener) {
    if (!listener._registered) return false;
    if (listener._hasOwner && listener._owner.expired()) {
        unregister(listener);
        return false;
    }
    return listener._enabled;
}

// With fixed priorities -10 and 5, and node A drawn before node B, the result is -10, B, A, 5.
EventDispatcher::ListenerList EventDispatcher::listenersInOrder() const {
    ListenerList ordered;
    // Works because `_fixed` is sorted and priority 0 is refused on adding, so this one position
    // parts the negatives from the positives.
    auto firstPositive = std::find_if(_fixed.begin(), _fixed.end(), [](const auto& l) { return l->_fixedPriority > 0; });
    ordered.insert(ordered.end(), _fixed.begin(), firstPositive);
    Node* root = _sceneRoot ? _sceneRoot() : nullptr;
    if (root && !_sceneGraph.empty()) {
        std::vector<const ListenerList*> backToFront;
        root->walkVisibleInDrawOrder([&](Node& node) {
            auto it = _sceneGraph.find(&node);
            if (it != _sceneGraph.end()) backToFront.push_back(&it->second);
        });
        // Just the nodes are reversed; listeners on the same node keep their registration order.
        for (auto it = backToFront.rbegin(); it != backToFront.rend(); ++it) {
            ordered.insert(ordered.end(), (*it)->begin(), (*it)->end());
        }
    }
    ordered.insert(ordered.end(), firstPositive, _fixed.end());
    return ordered;
}

// The enabled state is checked at delivery, not here, so a touch queued while the dispatcher is
// disabled still arrives if it is enabled by then.
void EventDispatcher::queueTouch(EventTouch::EventCode code, int id, const Vec2& location) {
    _queue.push_back(QueuedTouch{code, id, location});
}

void EventDispatcher::dispatchQueuedTouches() {
    // Touches queued by the handlers wait for the next frame.
    std::vector<QueuedTouch> batch;
    batch.swap(_queue);
    for (const QueuedTouch& touch : batch) dispatchTouch(touch.code, touch.id, touch.location);
}

void EventDispatcher::dispatchTouch(EventTouch::EventCode code, int id, const Vec2& location) {
    if (!_enabled) {
        // A release must still clear the records, or the id would look pressed once the dispatcher
        // is enabled again. The claimers are not told.
        if (code == EventTouch::EventCode::Ended || code == EventTouch::EventCode::Cancelled) {
            _touches.erase(id);
            _claims.erase(id);
        }
        return;
    }
    if (code == EventTouch::EventCode::Began) {
        dispatchBegan(id, location);
    } else {
        dispatchToClaimers(code, id, location);
    }
}

void EventDispatcher::dispatchBegan(int id, const Vec2& location) {
    // The cancel is sent at the last known location, so its claimers see a delta of zero.
    if (_touches.count(id)) {
        // The previous touch with this id never ended: close it first.
        dispatchToClaimers(EventTouch::EventCode::Cancelled, id, _touches[id]->getLocation());
    }
    const RefPtr<Touch> touch = makeRef<Touch>(id, location);
    _touches[id] = touch;
    EventTouch event(EventTouch::EventCode::Began, touch.get());
    for (auto& listener : listenersInOrder()) {
        if (!isCallable(*listener) || !listener->onTouchBegan) continue;
        // A copy: the handler may replace itself.
        const auto began = listener->onTouchBegan;
        if (!began(touch.get(), &event)) continue;
        // The handler may have removed its listener, ended this touch or started another with the
        // same id. A claim is recorded only if none of that happened.
        if (listener->_registered && _touches.count(id) && _touches[id] == touch) _claims[id].push_back(listener);
        if (listener->_swallowTouches) break;
    }
}

void EventDispatcher::dispatchToClaimers(EventTouch::EventCode code, int id, const Vec2& location) {
    auto found = _touches.find(id);
    // A press dropped while disabled was not recorded, so its later moves and release end here.
    if (found == _touches.end()) return;
    const RefPtr<Touch> touch = found->second;
    // Moved before the handlers run, so that getDelta covers the step from the previous event to
    // this one.
    touch->moveTo(location);
    const bool last = code != EventTouch::EventCode::Moved;
    ListenerList claimers = _claims[id];
    // Erased before the handlers are called: one that starts a new touch with the same id then
    // keeps its fresh records.
    if (last) {
        _touches.erase(id);
        _claims.erase(id);
    }
    EventTouch event(code, touch.get());
    for (auto& listener : claimers) {
        // Passing this check also means that a scene-graph listener's node still exists, so the
        // owner pointer used next is not null.
        if (!isCallable(*listener)) continue;
        // A node that has left the running scene gets no more of the touch.
        if (listener->_sceneGraph && !listener->_owner.get()->isRunning()) continue;
        // Copied, as the handler may replace itself while it runs.
        const auto handler = code == EventTouch::EventCode::Moved   ? listener->onTouchMoved
                              : code == EventTouch::EventCode::Ended ? listener->onTouchEnded
                                                                     : listener->onTouchCancelled;
        if (handler) handler(touch.get(), &event);
    }
}

}  // namespace eng
