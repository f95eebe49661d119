#pragma once
// What the widget tests share: a running scene to put widgets in, and a journal of the
// touch events a widget's listener hears.

#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace eng::test {

inline const char* touchEventName(ui::TouchEventType type) {
    switch (type) {
    case ui::TouchEventType::BEGAN: return "BEGAN";
    case ui::TouchEventType::MOVED: return "MOVED";
    case ui::TouchEventType::ENDED: return "ENDED";
    case ui::TouchEventType::CANCELED: return "CANCELED";
    }
    return "?";
}

using TouchEvents = std::vector<std::string>;

// Attaches a listener to `widget` that writes each event it hears into `events`.
inline void recordTouches(ui::Widget& widget, TouchEvents& events) {
    widget.addTouchEventListener([&events](Ref*, ui::TouchEventType type) { events.push_back(touchEventName(type)); });
}

class WidgetFixture : public EngineFixture {
protected:
    void SetUp() override {
        scene = Scene::create();
        engine.runScene(scene);
    }

    // A widget of `size` with its bottom-left corner at `origin` (anchor (0, 0)).
    template <typename W>
    static RefPtr<W> placed(RefPtr<W> widget, Vec2 origin, Size size) {
        widget->setAnchorPoint(Vec2::ZERO);
        widget->setPosition(origin);
        widget->setContentSize(size);
        return widget;
    }

    RefPtr<Scene> scene;
};

}  // namespace eng::test
