#pragma once
// What the widget tests share: a running scene to put widgets in, the small sprite
// sheet of tests/fixtures/ui (frames "normal.png", "pressed.png", "disabled.png" 8 x 4
// and "picture.png" 4 x 4; the file "photo.png" is 6 x 3), a journal of the touch
// events a widget's listener hears, and what a node draws.

#include "engine/core/Scene.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/render/Renderer.h"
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

inline const std::string kUiFixtures = std::string(TEST_FIXTURES_DIR) + "/ui/";

// The draw calls of `node` and its subtree, placed at the target's origin.
inline std::vector<RecordingRenderer::Command> drawCommands(Node& node) {
    RecordingRenderer renderer;
    node.visit(renderer, AffineTransform::IDENTITY);
    return renderer.commands();
}

// The textured quads `node` and its subtree draw, in order.
inline std::vector<TexturedQuad> drawnQuads(Node& node) {
    std::vector<TexturedQuad> quads;
    for (const auto& command : drawCommands(node)) {
        if (command.kind == RecordingRenderer::Command::Kind::TexturedQuad) quads.push_back(command.quad);
    }
    return quads;
}

class WidgetFixture : public EngineFixture {
protected:
    void SetUp() override {
        engine.engine().getFileUtils().setSearchPaths({kUiFixtures});
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("widgets.plist"));
        scene = Scene::create();
        engine.runScene(scene);
    }

    static SpriteFrame* frame(const std::string& name) {
        return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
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
