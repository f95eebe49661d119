// The frame loop's render step: the running scene drawn to the screen's renderer.

#include "engine/action/TintTo.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SdlRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace eng::test {
namespace {

class RenderFrameTest : public EngineFixture {
protected:
    RenderContext& context() { return engine.engine().getRenderContext(); }
};

TEST_F(RenderFrameTest, TheScreenDrawsNothingUntilTheHostInstallsARenderer) {
    // A dynamic_cast of a pointer gives null for another type, so this tests which kind of
    // renderer is installed.
    EXPECT_NE(dynamic_cast<NullRenderer*>(&context().getScreenRenderer()), nullptr);
    context().setScreenRenderer(std::make_unique<RecordingRenderer>());
    context().setScreenRenderer(nullptr);
    EXPECT_NE(dynamic_cast<NullRenderer*>(&context().getScreenRenderer()), nullptr) << "null puts it back";
}

// Counts the times it is drawn.
class DrawCounter : public Node {
public:
    static RefPtr<DrawCounter> create() { return createWithInit<DrawCounter>(); }
    // Ignores the renderer it is given, so the count shows whether the scene walk reached this
    // node at all, whatever the target does with its output.
    void draw(Renderer&, const AffineTransform&) override { ++draws; }
    int draws = 0;
};

TEST_F(RenderFrameTest, AScreenThatDiscardsItsOutputLeavesTheSceneUndrawnYetARenderTextureStillDrawsIt) {
    auto scene = Scene::create();
    auto counter = DrawCounter::create();
    scene->addChild(counter);
    engine.runScene(scene);
    engine.step(3);
    EXPECT_EQ(counter->draws, 0) << "the null screen draws nothing";

    auto picture = RenderTexture::create(4, 4);
    picture->begin();
    // Between begin and end the visit goes to the texture, so the node is drawn even though the
    // screen renderer would discard it.
    scene->visit();
    picture->end();
    EXPECT_EQ(counter->draws, 1) << "a render texture on top of it draws";

    context().setScreenRenderer(std::make_unique<RecordingRenderer>());
    engine.step();
    EXPECT_EQ(counter->draws, 2) << "a renderer that keeps its output gets the frame";
}

TEST_F(RenderFrameTest, EachFrameDrawsTheRunningSceneAfterItsUpdateThroughTheViewsViewport) {
    auto owned = std::make_unique<RecordingRenderer>();
    // Keeps access to the renderer after ownership passes to the context; a later
    // setScreenRenderer would end its life.
    RecordingRenderer& screen = *owned;
    context().setScreenRenderer(std::move(owned));
    auto scene = Scene::create();
    auto layer = LayerColor::create(Color4B(10, 20, 30, 255), 100, 50);
    scene->addChild(layer);
    engine.runScene(scene);
    // No step has been made yet: runScene alone already draws one frame.
    ASSERT_EQ(screen.commands().size(), 1u);
    EXPECT_EQ(screen.commands()[0].color, Color4B(10, 20, 30, 255));
    EXPECT_EQ(screen.viewport(), Viewport::of(*engine.director().getView()));

    // With a duration of 0 the tint is complete at the first update. If the step drew before
    // updating, the frame would still show 10, 20, 30.
    layer->runAction(TintTo::create(0, 200, 100, 50));
    engine.step();
    ASSERT_EQ(screen.commands().size(), 1u) << "each frame starts afresh";
    EXPECT_EQ(screen.commands()[0].color, Color4B(200, 100, 50, 255)) << "the frame shows its own update";
}

TEST(RenderFrame, AnOffscreenScreenShowsTheSceneBetweenBandsOnAWideFrame) {
    TestEngineOptions options;
    // The height limits the scale: 1024 / 1136 is about 0.901, which makes the 640 units about 577
    // pixels wide and leaves some 191 to share between the two sides.
    options.frameSize = Size(768, 1024);  // SHOW_ALL: bands of 96 pixels left and right
    TestEngine engine(options);
    auto owned = SdlRenderer::createOffscreen(768, 1024);
    SdlRenderer& screen = *owned;
    engine.engine().getRenderContext().setScreenRenderer(std::move(owned));
    auto scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 200, 0, 255)));  // the window's size: 640 x 1136
    engine.runScene(scene);
    const std::vector<uint8_t> pixels = screen.readPixels();
    // Pixels lie row by row with four bytes each, so (96, 1) starts at byte (768 + 96) * 4 = 3456.
    // The lambda reads the vector by reference and must not outlive it.
    auto at = [&](int x, int y) {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * 768 + x) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    // The first, middle and last rows show that the picture fills the full height. The columns are
    // the neighbours on either side of each edge, so a shift by one pixel fails.
    for (int y : {0, 512, 1023}) {
        EXPECT_EQ(at(95, y), Color4B::BLACK) << "left band, row " << y;
        EXPECT_EQ(at(96, y), Color4B(0, 200, 0, 255)) << "row " << y;
        EXPECT_EQ(at(671, y), Color4B(0, 200, 0, 255)) << "row " << y;
        EXPECT_EQ(at(672, y), Color4B::BLACK) << "right band, row " << y;
    }
}

}  // namespace
}  // namespace eng::test
