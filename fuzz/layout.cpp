// Feeds arbitrary bytes to the layout reader as a layout document: whatever a layout
// file holds, building it must never crash, hang or read out of bounds, and a tree
// that is built must survive being drawn, searched, emptied and released.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLookup.h"
#include "fuzz/DiscardingLog.h"

namespace {

// Lives for the whole run.
eng::Engine* engine = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::EngineServices services;
    services.logSink = std::make_unique<fuzz::DiscardingSink>();
    engine = new eng::Engine(std::move(services));
    // Frames without a texture: images load and are laid out, and draw nothing.
    for (const char* name : {"a.png", "b.png", "box_on.png"}) {
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(eng::SpriteFrame::create(nullptr, eng::Rect(0, 0, 8, 4)),
                                                             name);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::RefPtr<eng::ui::Widget> root = engine->getLayoutReader().widgetFromJsonString(text, "fuzz.json");
    if (!root) return 0;
    eng::NullRenderer renderer;
    root->visit(renderer, eng::AffineTransform::IDENTITY);
    eng::ui::seekWidgetByName(root, "btnOk");
    root->removeAllChildren();
    return 0;
}
