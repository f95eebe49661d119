/*
 * Drives Menu and MenuItemSprite with simulated touches and checks when an item's callback runs
 * and which touches go on to what lies behind. Every test starts from a running scene that holds a
 * window-sized node and, added after it, a menu with one item. The item's callback stores its
 * sender in senders, and the node's listener counts presses in behindPresses, so the two together
 * tell who got a touch.
 */
#include "engine/gfx/Menu.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/event/EventDispatcher.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "tests/engine/GfxFixture.h"

namespace eng::test {
namespace {

// One menu with one 4 x 4 item scaled by 10 at (100, 100): it covers (100..140, 100..140).
class MenuTest : public GfxFixture {
protected:
    void SetUp() override {
        // The sprites below are looked up by frame name, so the sheet has to be loaded first.
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
        scene = Scene::create();
        engine.runScene(scene);

        // A catch-all behind the menu, to see which touches get through.
        behind = Node::create();
        behind->setContentSize(Size(640, 1136));
        scene->addChild(behind);
        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++behindPresses;
            // Returning false leaves the touch unclaimed, so each touch that gets through adds
            // exactly one to the count.
            return false;
        };
        engine.eventDispatcher().addEventListenerWithSceneGraphPriority(listener, behind);

        item = MenuItemSprite::create(Sprite::createWithSpriteFrameName("red.png"),
                                      Sprite::createWithSpriteFrameName("red.png"), [this](Ref* sender) {
                                          senders.push_back(sender);
                                      });
        item->setTag(3);
        // With a zero anchor the position is the item's lower left corner and scaling grows it up
        // and right: 100 + 4 * 10 = 140.
        item->setAnchorPoint(Vec2::ZERO);
        item->setScale(10);
        item->setPosition(100, 100);
        menu = Menu::create(item.get(), nullptr);
        menu->setPosition(0, 0);
        scene->addChild(menu);
    }

    bool showsSelected() const { return item->getSelectedImage()->isVisible() && !item->getNormalImage()->isVisible(); }

    const Vec2 inside{120, 120};
    const Vec2 outside{300, 300};
    RefPtr<Scene> scene;
    RefPtr<Node> behind;
    RefPtr<MenuItemSprite> item;
    RefPtr<Menu> menu;
    std::vector<Ref*> senders;
    int behindPresses = 0;
};

TEST_F(MenuTest, ATapOnAnItemFiresItsCallbackOnceWithItselfAndIsSwallowed) {
    EXPECT_EQ(menu->getChildrenCount(), 1u);
    engine.tap(inside);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], item.get());
    EXPECT_EQ(static_cast<Node*>(senders[0])->getTag(), 3);
    EXPECT_EQ(behindPresses, 0);
    engine.step(5);
    EXPECT_EQ(senders.size(), 1u);

    engine.tap(outside);
    EXPECT_EQ(senders.size(), 1u);
    EXPECT_EQ(behindPresses, 1);  // not claimed, so it goes on
}

TEST_F(MenuTest, ReleasingOffTheItemDoesNothingAndComingBackCounts) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;
        Vec2 release;
        size_t fired;
    };
    const Case cases[] = {
        {"dragged off", {outside}, outside, 0},
        {"dragged off and back", {outside, inside}, inside, 1},
        {"released elsewhere without moving", {}, outside, 0},
        {"moved within", {Vec2(105, 138)}, Vec2(139, 101), 1},
    };
    for (const Case& c : cases) {
        // senders starts empty for each case, while behindPresses runs on: its zero at the end
        // shows that the menu claimed the press in every case, even those that fired nothing.
        senders.clear();
        engine.press(inside);
        EXPECT_TRUE(showsSelected()) << c.what;
        for (const Vec2& point : c.moves) engine.move(point);
        engine.release(c.release);
        EXPECT_EQ(senders.size(), c.fired) << c.what;
        EXPECT_FALSE(item->isSelected()) << c.what;
        EXPECT_FALSE(showsSelected()) << c.what;
    }
    EXPECT_EQ(behindPresses, 0);
}

TEST_F(MenuTest, HiddenItemsAndMenusTakeNoTouches) {
    item->setVisible(false);
    engine.tap(inside);
    // The two taps cover the two ways to be hidden: first a hidden item in a visible menu, then a
    // visible item in a hidden menu. Both reach the node behind, hence 2.
    menu->setVisible(false);
    item->setVisible(true);
    engine.tap(inside);
    EXPECT_TRUE(senders.empty());
    EXPECT_EQ(behindPresses, 2);
}

TEST_F(MenuTest, TheCallbackMayRemoveTheMenu) {
    // The callback drops both the scene's and the fixture's reference to the menu while that menu
    // is still handling the touch. Clearing other before the tap makes sure the test holds no
    // further one.
    auto removing = MenuItemSprite::create(Sprite::createWithSpriteFrameName("red.png"), nullptr,
                                           [this](Ref*) { menu->removeFromParent(); menu = nullptr; });
    removing->setAnchorPoint(Vec2::ZERO);
    removing->setScale(10);
    removing->setPosition(200, 500);
    auto other = Menu::create(removing.get(), nullptr);
    scene->addChild(other);
    menu = other;
    other = nullptr;
    engine.tap(Vec2(220, 520));
    EXPECT_EQ(menu, nullptr);
    // With the menu gone, the same point now reaches the node behind. A count of 1 also shows that
    // the first tap was swallowed.
    engine.tap(Vec2(220, 520));
    EXPECT_EQ(behindPresses, 1);
    EXPECT_EQ(removing->getParent(), nullptr);
}

TEST_F(MenuTest, AMenuOutOfTheSceneListensNoMore) {
    menu->removeFromParent();
    engine.tap(inside);
    EXPECT_TRUE(senders.empty());
    scene->addChild(menu);
    engine.tap(inside);
    EXPECT_EQ(senders.size(), 1u);
    EXPECT_FALSE(MenuItemSprite::create(nullptr, nullptr, nullptr));
}

}  // namespace
}  // namespace eng::test
