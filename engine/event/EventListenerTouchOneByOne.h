#pragma once
// A listener for single touches: began, moved, ended, cancelled.
//
// `onTouchBegan` returning true claims the touch: the listener then receives its
// moved, ended and cancelled events. A swallowing listener that claims a touch stops
// it from reaching the listeners after it. A disabled listener receives nothing.
//
// A listener registered with a node (scene-graph priority) is ordered by that node's
// place in the running scene and receives nothing while the node or an ancestor is
// hidden. A widget registers one on itself and hit-tests in onTouchBegan:
//     listener->onTouchBegan = [this](Touch* t, Event*) { return hitTest(t->getLocation()); };
// Any listener can have an owner node; once the owner is destroyed the listener is
// never called again and is removed.

#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>

namespace eng {

class Event;
class EventDispatcher;
class Node;
class Touch;

class EventListenerTouchOneByOne : public Ref {
public:
    static RefPtr<EventListenerTouchOneByOne> create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    bool isRegistered() const { return _registered; }
    // The node it was registered with (scene-graph priority) or its owner; null once
    // that node is destroyed.
    Node* getOwner() const { return _owner.get(); }

private:
    friend class EventDispatcher;
    bool _swallowTouches = false;
    bool _enabled = true;
    bool _registered = false;
    bool _hasOwner = false;
    bool _sceneGraph = false;
    int _fixedPriority = 0;
    uint64_t _order = 0;
    WeakRef<Node> _owner;
};

}  // namespace eng
