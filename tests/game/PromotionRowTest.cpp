// The promotion icon row: which icon each of its four slots shows for the random
// draws it gets (weighted, slot 1 fixed, no icon twice, every draw bounded), where
// the icons sit, and the page a tap on each opens.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/gfx/MenuItemSprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "game/app/GameManager.h"
#include "game/common/Common.h"
#include "tests/game/support/BareScene.h"
#include "tests/game/support/GameHarness.h"

namespace {

using game::test::GameHarness;

constexpr int kIconCount = 11;

// A booted game on the home tab with an empty layer above its tab bar.
struct PromotionScreen {
    PromotionScreen() {
        h.boot();
        h.enterScene(kSceneHome, &game::test::BareScene::createScene);
        newLayer();
    }
    Common& scene() { return *h.runningLayer(); }
    void newLayer() {
        layer = eng::Node::create();
        scene().addChild(layer, 100);
    }
    // Lays the row onto the layer, the random source giving `draws` first.
    void layRow(const std::vector<uint32_t>& draws) {
        for (const uint32_t draw : draws) h.random().push(draw);
        scene().showFoxdenIcon(layer);
    }
    // The icon buttons on the layer, in the order they were added.
    std::vector<eng::MenuItemSprite*> buttons() {
        std::vector<eng::MenuItemSprite*> found;
        for (const auto& menu : layer->getChildren()) {
            for (const auto& item : menu->getChildren()) {
                if (auto* button = dynamic_cast<eng::MenuItemSprite*>(item.get())) found.push_back(button);
            }
        }
        return found;
    }
    // The icon number a button shows; -1 for none.
    static int iconOf(eng::MenuItemSprite* button) {
        for (int icon = 0; icon < kIconCount; ++icon) {
            const std::string frame = eng::formatString("icons/%02d.png", icon);
            if (button->getNormalImage()->getSpriteFrame() ==
                eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
                return icon;
            }
        }
        return -1;
    }
    std::vector<int> iconsShown() {
        std::vector<int> icons;
        for (eng::MenuItemSprite* button : buttons()) icons.push_back(iconOf(button));
        return icons;
    }

    GameHarness h;
    eng::RefPtr<eng::Node> layer;
};

// Icon k takes the random values r with k(k+1)/2 <= r mod 66 < (k+1)(k+2)/2.
TEST(PromotionRow, ShowsFourDifferentIconsWithIconThreeInTheSecondSlot) {
    const struct {
        const char* what;
        std::vector<uint32_t> draws;
        std::vector<int> icons;
    } cases[] = {
        {"four different draws", {65, 0, 15}, {10, 3, 0, 5}},
        {"a placed icon is drawn again for the same slot", {0, 0, 6, 21, 121}, {0, 3, 6, 10}},
        // The second slot cannot show icon 3 twice: it takes the first free icon.
        {"the first slot drew icon 3", {6, 0, 1, 3}, {3, 0, 1, 2}},
        // Draws that keep meeting placed icons end, in the first free icon.
        {"endless repeats", std::vector<uint32_t>(1000, 0), {0, 3, 1, 2}},
    };
    for (const auto& c : cases) {
        PromotionScreen screen;
        screen.layRow(c.draws);
        EXPECT_EQ(screen.iconsShown(), c.icons) << c.what;
        eng::ValueMap placed;
        for (const int icon : c.icons) placed[std::to_string(icon)] = 1;
        EXPECT_EQ(screen.scene().promotionIconSlots, placed) << c.what;
    }
}

TEST(PromotionRow, TheFirstSlotDrawsIconKForKPlusOneOfEverySixtySixValues) {
    PromotionScreen screen;
    std::array<int, kIconCount> drawn{};
    for (uint32_t value = 0; value < 66; ++value) {
        screen.scene().promotionIconSlots.clear();
        screen.newLayer();
        screen.layRow({value + 66 * 1000});
        const int icon = screen.iconsShown().front();
        ASSERT_GE(icon, 0) << value;
        ++drawn[static_cast<size_t>(icon)];
    }
    for (int icon = 0; icon < kIconCount; ++icon) EXPECT_EQ(drawn[static_cast<size_t>(icon)], icon + 1) << icon;
}

TEST(PromotionRow, LaysEachIconInItsOwnMenuAlongTheBottomOfTheLayer) {
    PromotionScreen screen;
    screen.layRow({65, 0, 15});
    ASSERT_EQ(screen.layer->getChildren().size(), 4u);
    const std::vector<eng::MenuItemSprite*> buttons = screen.buttons();
    ASSERT_EQ(buttons.size(), 4u);
    for (int slot = 0; slot < 4; ++slot) {
        eng::MenuItemSprite* button = buttons[static_cast<size_t>(slot)];
        EXPECT_EQ(button->getParent()->getChildren().size(), 1u) << slot;
        EXPECT_EQ(button->getParent()->getPosition(), eng::Vec2(0, 0)) << slot;
        EXPECT_EQ(button->getTag(), slot);
        EXPECT_FLOAT_EQ(button->getScale(), 0.7f) << slot;
        EXPECT_EQ(button->getAnchorPoint(), eng::Vec2(0, 0)) << slot;
        EXPECT_EQ(button->getPosition(), eng::Vec2(slot * 87.0f + 10, 10)) << slot;
    }
}

TEST(PromotionRow, ATapOpensThePageOfTheIconInThatSlot) {
    const int iconOfSlot[] = {10, 3, 0, 5};
    for (int slot = 0; slot < 4; ++slot) {
        PromotionScreen screen;
        const eng::ValueMap pages = eng::FileUtils::getInstance()->getValueMapFromFile("iconUrl.plist");
        screen.layRow({65, 0, 15});
        eng::MenuItemSprite* button = screen.buttons()[static_cast<size_t>(slot)];
        const eng::Size size = button->getContentSize();
        screen.h.java().clearCalls();
        screen.h.tapAt(button->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
        const auto& calls = screen.h.java().calls();
        ASSERT_EQ(calls.size(), 1u) << slot;
        EXPECT_EQ(calls[0].method.methodName, "showOpenUrl") << slot;
        const std::string page = pages.at(std::to_string(iconOfSlot[slot])).asString();
        EXPECT_EQ(calls[0].args, eng::JavaArgs{page}) << slot;
        EXPECT_EQ(screen.scene().promotionIconUrls.at(std::to_string(slot)).asString(), page) << slot;
    }
}

}  // namespace
