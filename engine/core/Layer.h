#pragma once
// A full-window node that game screens derive from. It declares the four one-by-one
// touch callbacks as virtuals but registers no listener: a screen that wants touches
// registers one itself and forwards to them, so a derived screen's override is the
// one called.

#include "engine/core/Node.h"

namespace eng {

class Event;
class Touch;

class Layer : public Node {
public:
    static RefPtr<Layer> create();
    bool init() override;

    // Claims nothing unless overridden.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
};

}  // namespace eng
