/*
 * Puts buttons into different states and checks which image they show, how large they are and what
 * they draw. The image is checked in two ways: by the source rects of the drawn quads and by the
 * sprite frame of the shown image. The pressed and disabled looks fall back to the normal image
 * when they have none of their own, but the normal look has nothing to fall back to. Other tests
 * cover sizes, children and inherited opacity.
 */
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "tests/engine/WidgetTestSupport.h"

namespace eng::test {
namespace {

using ui::Button;
using ui::TextureResType;

class ButtonTest : public WidgetFixture {
protected:
    // The frame rects the button draws.
    static std::vector<Rect> drawnSources(Button& button) {
        // A quad's source rect tells which frame it was cut from, and the length of the list tells
        // how many images were drawn.
        std::vector<Rect> sources;
        for (const TexturedQuad& quad : drawnQuads(button)) sources.push_back(quad.source);
        return sources;
    }
};

TEST_F(ButtonTest, EachLookShowsItsImageOrTheNormalOne) {
    enum class State { Idle, Held, NotBright, Disabled, DisabledNotBright };
    struct Case {
        const char* name;
        std::string pressed, disabled;
        State state;
        const char* shown;
    };
    // A button that is both disabled and not bright shows the disabled image. The last two cases
    // lack the image for their state and must show the normal one.
    const Case cases[] = {
        {"idle", "pressed.png", "disabled.png", State::Idle, "normal.png"},
        {"held", "pressed.png", "disabled.png", State::Held, "pressed.png"},
        {"not bright", "pressed.png", "disabled.png", State::NotBright, "pressed.png"},
        {"disabled", "pressed.png", "disabled.png", State::Disabled, "disabled.png"},
        {"disabled beats not bright", "pressed.png", "disabled.png", State::DisabledNotBright, "disabled.png"},
        {"held without a pressed image", "", "disabled.png", State::Held, "normal.png"},
        {"disabled without a disabled image", "pressed.png", "", State::Disabled, "normal.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = Button::create("normal.png", c.pressed, c.disabled, TextureResType::PLIST);
        // The anchor is the middle, so the press at the same point hits the button's centre.
        button->setPosition(320, 568);
        scene->addChild(button);
        switch (c.state) {
        case State::Idle: break;
        case State::Held: engine.press(Vec2(320, 568)); break;
        case State::NotBright: button->setBright(false); break;
        case State::Disabled: button->setEnabled(false); break;
        case State::DisabledNotBright:
            button->setBright(false);
            button->setEnabled(false);
            break;
        }
        EXPECT_EQ(drawnSources(*button), std::vector<Rect>{frame(c.shown)->getRect()});
        EXPECT_EQ(button->getShownImage()->getSpriteFrame(), frame(c.shown));
        // The touch is let go before the button is removed, so that no press carries over into the
        // next case.
        if (c.state == State::Held) engine.release(Vec2(320, 568));
        // After the release there must still be exactly one image, neither none nor two on top of
        // each other.
        EXPECT_EQ(drawnSources(*button).size(), 1u);
        button->removeFromParent();
    }
}

TEST_F(ButtonTest, TheLookFollowsAPressAndItsRelease) {
    auto button = Button::create("normal.png", "pressed.png", "disabled.png", TextureResType::PLIST);
    button->setPosition(320, 568);
    scene->addChild(button);
    engine.press(Vec2(320, 568));
    EXPECT_EQ(button->getShownImage()->getSpriteFrame(), frame("pressed.png"));
    // The 8 x 4 button covers x 316 to 324 and y 566 to 570, so the finger is lifted well outside
    // it. The normal look must come back even so.
    engine.move(Vec2(10, 10));
    engine.release(Vec2(10, 10));
    EXPECT_EQ(button->getShownImage()->getSpriteFrame(), frame("normal.png"));
}

TEST_F(ButtonTest, TheSizeIsTheNormalImagesUntilOneIsSet) {
    auto button = Button::create("normal.png", "picture.png", "", TextureResType::PLIST);
    EXPECT_EQ(button->getContentSize(), Size(8, 4));
    EXPECT_EQ(button->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    // With no size set, the button follows its normal image, here from 8 x 4 to 4 x 4.
    button->loadTextureNormal("picture.png", TextureResType::PLIST);
    EXPECT_EQ(button->getContentSize(), Size(4, 4));

    // From here on the set size wins: loading the 8 x 4 image again leaves 200 x 100, and the
    // image is stretched to fill it.
    button->setContentSize(Size(200, 100));
    button->loadTextureNormal("normal.png", TextureResType::PLIST);
    EXPECT_EQ(button->getContentSize(), Size(200, 100));
    const std::vector<TexturedQuad> quads = drawnQuads(*button);
    ASSERT_EQ(quads.size(), 1u);
    // Placed at the origin with its centre anchor: the image covers (-100, -50) .. (100, 50).
    EXPECT_EQ(quads[0].corners[0], Vec2(-100, -50));
    EXPECT_EQ(quads[0].corners[2], Vec2(100, 50));

    auto fromFile = Button::create("photo.png");
    EXPECT_EQ(fromFile->getContentSize(), Size(6, 3));
    // A button without images is valid: its size is zero and it draws nothing.
    auto bare = Button::create();
    EXPECT_EQ(bare->getContentSize(), Size::ZERO);
    EXPECT_TRUE(drawnQuads(*bare).empty());
}

TEST_F(ButtonTest, RemovingAllChildrenKeepsTheButtonsImages) {
    auto button = Button::create("normal.png", "pressed.png", "disabled.png", TextureResType::PLIST);
    auto badge = ui::ImageView::create("picture.png", TextureResType::PLIST);
    button->addChild(badge);
    // Only the badge counts as a child although two quads are drawn, because the button's own
    // images are not listed among its children.
    EXPECT_EQ(button->getChildren().size(), 1u);
    EXPECT_EQ(drawnQuads(*button).size(), 2u);
    button->removeAllChildren();
    EXPECT_TRUE(button->getChildren().empty());
    EXPECT_EQ(badge->getParent(), nullptr);
    EXPECT_EQ(drawnSources(*button), std::vector<Rect>{frame("normal.png")->getRect()});
    // The disabled image was not on show during the removal, so this checks that the hidden looks
    // survived too.
    button->setEnabled(false);
    EXPECT_EQ(drawnSources(*button), std::vector<Rect>{frame("disabled.png")->getRect()});
}

TEST_F(ButtonTest, AMissingImageLeavesThatLookWithoutOne) {
    auto button = Button::create("normal.png", "pressed.png", "", TextureResType::PLIST);
    engine.log().clear();
    // A failed load also takes away the pressed image set before. That is why the dimmed button
    // below shows the normal image and not pressed.png.
    EXPECT_FALSE(button->loadTexturePressed("no_such_frame.png", TextureResType::PLIST));
    EXPECT_EQ(engine.log().messages().size(), 1u);
    button->setBright(false);
    EXPECT_EQ(button->getShownImage()->getSpriteFrame(), frame("normal.png"));
    // Once the normal image is gone too, no fallback is left: the shown image is null and nothing
    // is drawn.
    EXPECT_FALSE(button->loadTextureNormal("no_such_file.png"));
    EXPECT_EQ(button->getShownImage(), nullptr);
    EXPECT_TRUE(drawnQuads(*button).empty());
}

TEST_F(ButtonTest, ColourAndOpacityCascadeIntoTheImages) {
    auto parent = Node::create();
    parent->setOpacity(128);
    auto button = Button::create("normal.png", "", "", TextureResType::PLIST);
    button->setColor(Color3B(255, 0, 128));
    parent->addChild(button);
    // The parent is drawn, not the button, so its opacity passes down: the tint keeps the button's
    // colour and takes its alpha of 128 from the parent.
    const std::vector<TexturedQuad> quads = drawnQuads(*parent);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].tint, Color4B(255, 0, 128, 128));
}

}  // namespace
}  // namespace eng::test
