/*
 * Checks what Layout and ImageView hand to the renderer. Each test sets up a widget, draws it
 * through the fixture's helpers and compares the recorded commands, by kind, colour, corners or
 * source rectangle. The source rectangle tells which image a quad shows.
 */
#include "engine/gfx/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "tests/engine/WidgetTestSupport.h"

namespace eng::test {
namespace {

using ui::ImageView;
using ui::Layout;
using ui::TextureResType;
using Kind = RecordingRenderer::Command::Kind;

using PanelAndImageViewTest = WidgetFixture;

TEST_F(PanelAndImageViewTest, APanelsBackgroundFollowsItsOpacityAndColour) {
    struct Case {
        const char* name;
        uint8_t panelOpacity;
        Color3B panelColor;
        uint8_t backgroundOpacity;
        Color4B drawn;
    };
    // The panel's opacity and colour multiply into the background as fractions of 255. Fading
    // gives 150 * 128 / 255 = 75.3, drawn as 75. The tint gives 10 * 0 = 0, 20 * 255 / 255 = 20
    // and 30 * 128 / 255 = 15.
    const Case cases[] = {
        {"as set", 255, Color3B::WHITE, 150, Color4B(10, 20, 30, 150)},
        {"a fading panel fades its background", 128, Color3B::WHITE, 150, Color4B(10, 20, 30, 75)},
        {"faded out", 0, Color3B::WHITE, 255, Color4B(10, 20, 30, 0)},
        {"tinted", 255, Color3B(0, 255, 128), 255, Color4B(0, 20, 15, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = Layout::create();
        panel->setContentSize(Size(640, 1136));
        panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        panel->setBackGroundColor(Color3B(10, 20, 30));
        panel->setBackGroundColorOpacity(c.backgroundOpacity);
        panel->setOpacity(c.panelOpacity);
        panel->setColor(c.panelColor);
        const auto commands = drawCommands(*panel);
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].kind, Kind::SolidQuad);
        EXPECT_EQ(commands[0].color, c.drawn);
        EXPECT_EQ(commands[0].corners[2], Vec2(640, 1136));
    }
}

TEST_F(PanelAndImageViewTest, APanelsBackgroundIsNotAChildAndIsDrawnBehindThem) {
    auto panel = Layout::create();
    panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    panel->setBackGroundImage("picture.png", TextureResType::PLIST);
    panel->setContentSize(Size(100, 50));
    auto child = ImageView::create("normal.png", TextureResType::PLIST);
    // Even at z -5 the child is drawn after the panel's background, whose order is fixed: the
    // colour first, then the image over it.
    panel->addChild(child, -5);
    EXPECT_EQ(panel->getChildren().size(), 1u);

    auto commands = drawCommands(*panel);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, Kind::SolidQuad);
    EXPECT_EQ(commands[1].quad.source, frame("picture.png")->getRect());
    EXPECT_EQ(commands[1].quad.corners[2], Vec2(100, 50)) << "stretched over the panel";
    EXPECT_EQ(commands[2].quad.source, frame("normal.png")->getRect());

    // Removing the children must leave the background, so the colour and the image are still
    // drawn.
    panel->removeAllChildren();
    commands = drawCommands(*panel);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].quad.source, frame("picture.png")->getRect());

    panel->setBackGroundColorType(Layout::BackGroundColorType::NONE);
    panel->removeBackGroundImage();
    EXPECT_TRUE(drawCommands(*panel).empty());
}

TEST_F(PanelAndImageViewTest, AClippingPanelClipsWhatItHolds) {
    auto panel = Layout::create();
    panel->setPosition(10, 20);
    panel->setContentSize(Size(100, 50));
    panel->addChild(ImageView::create("picture.png", TextureResType::PLIST));
    // A panel without a background draws nothing of its own; the one command is the child's.
    EXPECT_EQ(drawCommands(*panel).size(), 1u);
    panel->setClippingEnabled(true);
    const auto commands = drawCommands(*panel);
    ASSERT_EQ(commands.size(), 3u);
    // The child's quad has to lie between the push and the pop, or the clip would miss it or go on
    // to later widgets. The scissor is the panel's rectangle in world coordinates.
    EXPECT_EQ(commands[0].kind, Kind::PushScissor);
    EXPECT_EQ(commands[0].scissor, Rect(10, 20, 100, 50));
    EXPECT_EQ(commands[2].kind, Kind::PopScissor);
}

TEST_F(PanelAndImageViewTest, AnImageViewShowsOneStretchedImageAndFlipsOnlyIt) {
    auto view = ImageView::create("picture.png", TextureResType::PLIST);
    EXPECT_EQ(view->getContentSize(), Size(4, 4));
    EXPECT_EQ(view->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_FALSE(view->isTouchEnabled());
    // No size has been set so far, so the view takes over the size of each image it loads.
    view->loadTexture("photo.png");
    EXPECT_EQ(view->getContentSize(), Size(6, 3));

    // Once set by hand, the size is kept and later images are stretched to fit it.
    view->setContentSize(Size(60, 30));
    view->loadTexture("normal.png", TextureResType::PLIST);
    EXPECT_EQ(view->getContentSize(), Size(60, 30));
    auto child = ImageView::create("picture.png", TextureResType::PLIST);
    view->addChild(child);
    view->setFlippedX(true);
    std::vector<TexturedQuad> quads = drawnQuads(*view);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_TRUE(quads[0].flipX);
    // The anchor is in the middle and the view stands at the origin, so 60 by 30 reaches from
    // (-30, -15) to (30, 15).
    EXPECT_EQ(quads[0].corners[0], Vec2(-30, -15));
    EXPECT_EQ(quads[0].corners[2], Vec2(30, 15));
    EXPECT_FALSE(quads[1].flipX) << "children are not mirrored";

    view->loadTexture("picture.png", TextureResType::PLIST);
    quads = drawnQuads(*view);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_TRUE(quads[0].flipX) << "the flip stays for a new image";
    // A failed load returns false and also drops the previous picture, so the one quad still drawn
    // is the child's.
    EXPECT_FALSE(view->loadTexture("no_such_frame.png", TextureResType::PLIST));
    EXPECT_EQ(view->getImage(), nullptr);
    EXPECT_EQ(drawnQuads(*view).size(), 1u);
}

}  // namespace
}  // namespace eng::test
