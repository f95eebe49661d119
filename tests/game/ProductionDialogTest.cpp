// The production-item dialog: what it shows for an owned, buyable or locked item
// and for the items reincarnations grant; a purchase with the count (refused when
// short) that skips the items between; a purchase with hearts through the confirm
// dialog; the owned form on reopening.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/Label.h"
#include "game/app/PointManager.h"
#include "tests/game/ClassScreenFixture.h"

namespace {

using game::test::ClassScreen;
using game::test::childSprite;
using game::test::showsFrame;

// Labels inside imgLabel, imgDialog and the heart button carry this same number, so a lookup has
// to start from the right parent; the confirm dialog is looked up on the scene itself.
constexpr int kConfirmTag = 2006;

// A null parent, a missing child and a child that is not a label all give "", so an expected ""
// passes whether the label is absent or just empty.
std::string textIn(eng::Node* parent, int tag) {
    auto* label = parent ? dynamic_cast<eng::Label*>(parent->getChildByTag(tag)) : nullptr;
    return label ? label->getString() : "";
}

// The class screen at a production level with a number of door taps; item 2 needs
// 150 taps and costs 3,000 (50 hearts), item 3 800 taps and 60,000 (100 hearts),
// item 4 3,000 taps.
struct ProductionScreen : ClassScreen {
    // The tap count is stored as text, the two levels as integers. All of it is in place before
    // show(), so the screen comes up with these values.
    ProductionScreen(int fecundityLevel, const char* tapCount, int reincarnations = 0, int points = 0) {
        store().setIntegerForKey(SaveData::kFecundityLevel, fecundityLevel);
        store().setStringForKey(SaveData::kTapCount, tapCount);
        store().setIntegerForKey(SaveData::kReincarnation, reincarnations);
        // Some production, so that a new production level shows in it.
        own(1, 10, 1);
        common::PointManager::setPoint(points);
        show();
    }
    // Opens the dialog of item 1..4 (row 1) or 5..8 (row 2).
    ClassScene& openItem(int item) {
        // Item 4 maps to row 1, column 4, and item 6 to row 2, column 2.
        open(productionButton(item > 4 ? 2 : 1, item > 4 ? item - 4 : item));
        // Dropping the sounds and Java calls recorded so far leaves the later checks with just
        // what the test does inside the dialog.
        h.audio().clearCalls();
        h.java().clearCalls();
        return scene();
    }
    int productionLevel() { return store().getIntegerForKey(SaveData::kFecundityLevel, 0); }
};

TEST(ProductionDialog, ShowsWhatTheItemIsCostsOrStillNeeds) {
    struct Case {
        const char* name;
        int fecundityLevel;
        const char* tapCount;
        int reincarnations;
        int item;
        const char* picture;
        bool pictureBlack;
        std::string nameLabel, itemText, ownedText;
        bool powerUpShown, powerUpEnabled, heartShown;
    };
    const std::string unknown = "？？？";
    // The tap counts sit on the edge: 800 is exactly what item 3 needs, so it can be bought, while
    // 2999 is one short for item 4, so it stays locked. Item 3 is offered although level 1 leaves
    // item 2 unowned.
    const Case cases[] = {
        {"owned", 1, "0", 0, 1, "upitem01_on.png", false, "木の扉", "", "ひのきでできたやさしい扉\nタップ1回で1匹やってくる",
         false, false, false},
        {"buyable, the item below not owned", 1, "800", 0, 3, "upitem03_on.png", true, unknown, "60,000匹で強化できるよ",
         "", true, true, true},
        {"too few taps", 1, "2999", 0, 4, "upitem04_on.png", true, unknown, "扉を3000回タップすると\n強化できるよ", "",
         true, false, false},
        {"granted by the second reincarnation", 6, "0", 2, 6, "upitem02_a_on.png", false, "水晶の扉", "",
         "すきとおった水晶の扉\nタップ1回で800匹やってくる", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProductionScreen screen(c.fecundityLevel, c.tapCount, c.reincarnations);
        ClassScene& scene = screen.openItem(c.item);
        const eng::Size panel = scene.imgDialog->getContentSize();

        eng::Sprite* picture = childSprite(scene.imgDialog, 2010);
        EXPECT_TRUE(showsFrame(picture, c.picture));
        // A sprite's colour multiplies its texture, so black leaves a silhouette and white shows
        // the picture unchanged.
        EXPECT_EQ(picture->getColor(), c.pictureBlack ? eng::Color3B::BLACK : eng::Color3B::WHITE);
        EXPECT_EQ(textIn(scene.imgLabel, 2006), c.nameLabel);
        EXPECT_EQ(textIn(scene.imgDialog, 2011), c.itemText);
        // With no text expected the label may not exist, so its position is read just when there
        // is one.
        if (!c.itemText.empty()) {
            EXPECT_EQ(scene.imgDialog->getChildByTag(2011)->getPositionY(), panel.height / 2 - 95);
        }
        EXPECT_EQ(textIn(scene.imgDialog, 2006), c.ownedText);
        if (!c.ownedText.empty()) {
            auto* owned = dynamic_cast<eng::Label*>(scene.imgDialog->getChildByTag(2006));
            // Anchored at its top centre, the two-line text grows downwards from the height
            // checked next.
            EXPECT_EQ(owned->getAnchorPoint(), eng::Vec2(0.5f, 1));
            EXPECT_EQ(owned->getPositionY(), panel.height / 2 - 70);
            EXPECT_EQ(owned->getLineHeight(), 65);
        }

        eng::ui::Button* powerUp = screen.dialogButton("btnPowerUp");
        EXPECT_EQ(powerUp->isVisible(), c.powerUpShown);
        if (c.powerUpShown) {
            EXPECT_EQ(powerUp->isEnabled(), c.powerUpEnabled);
            EXPECT_EQ(powerUp->getChildByName("imgLock")->isVisible(), !c.powerUpEnabled);
            // The locked case also hides the heart button, and the power-up button then stands
            // alone in the middle of the panel.
            if (!c.powerUpEnabled) {
                EXPECT_EQ(powerUp->getPositionX(), panel.width / 2);
            }
        }
        eng::ui::Button* heart = screen.dialogButton("btnHeart");
        EXPECT_EQ(heart->isVisible(), c.heartShown);
        if (c.heartShown) {
            // 100 hearts is the price of item 3. The screen was built with 0 points, hence the
            // disabled button and its lock.
            EXPECT_EQ(textIn(heart, 2006), "100");
            EXPECT_FALSE(heart->isEnabled()) << "no hearts";
            EXPECT_TRUE(heart->getChildByName("imgLock")->isVisible());
        }
    }
}

TEST(ProductionPurchase, WithTheCountSkipsTheItemsBetweenAndIsRefusedWhenShort) {
    ProductionScreen screen(1, "800");
    ClassScene& scene = screen.openItem(3);
    // The count is set after the dialog opened, one short of the 60,000 price, so the refusal has
    // to come from a check made at the tap.
    screen.setCurrentCount("59999");
    screen.tap(scene.dialogActionButton);
    EXPECT_EQ(screen.effectsPlayed("se_refuse"), 1);
    EXPECT_EQ(static_cast<eng::Label*>(scene.imgDialog->getChildByTag(2011))->getColor(), eng::Color3B::RED);
    EXPECT_EQ(screen.productionLevel(), 1);
    EXPECT_EQ(screen.currentCount(), "59999");
    // The refusal must have released the dialog by now, since the purchase below is made in the
    // same open dialog.
    screen.h.advance(0.4);
    EXPECT_FALSE(scene.dialogBusy);

    // Exactly the price is enough and leaves nothing. The level goes from 1 straight to 3, with no
    // charge for item 2.
    screen.setCurrentCount("60000");
    screen.tap(scene.dialogActionButton);
    EXPECT_EQ(screen.productionLevel(), 3);
    EXPECT_EQ(screen.currentCount(), "0.000000");
    // 10 units of 1 a second at the third level's factor, 1.4 in single precision.
    EXPECT_EQ(screen.store().getStringForKey(SaveData::kFecundity, ""), "14.000000");
    EXPECT_FALSE(screen.dialogButton("btnPowerUp")->isVisible());
    EXPECT_FALSE(screen.dialogButton("btnHeart")->isVisible());
    EXPECT_EQ(screen.analyticsEvents(), std::vector<std::string>{"RESULT/扉3/通常開放"});
    // Items 3 and 2 are owned now; item 2 keeps the icon it was drawn with.
    for (int item : {2, 3}) {
        eng::ui::Button* button = screen.productionButton(1, item);
        eng::Sprite* icon = childSprite(button, ClassScene::kIconSlot.tag);
        EXPECT_EQ(icon->getColor(), eng::Color3B::WHITE) << "item " << item;
        EXPECT_TRUE(showsFrame(icon, eng::formatString("%02dupitem.png", item))) << "item " << item;
        EXPECT_TRUE(showsFrame(childSprite(button, ClassScene::kBadgeSlot.tag), "ok_batch.png")) << "item " << item;
    }
    // 800 taps are still short of the 3,000 for item 4, so buying item 3 does not unlock it.
    EXPECT_TRUE(showsFrame(childSprite(screen.productionButton(1, 4), ClassScene::kBadgeSlot.tag),
                           "box_lock_batch.png"));
    // After the purchase the name appears in a label tagged 2007; a reopened dialog has it under
    // 2006.
    screen.h.advance(1.1);
    EXPECT_EQ(textIn(scene.imgLabel, 2007), "銅の扉");

    // Reopened, the item shows its owned form.
    screen.tap(scene.btnClose);
    screen.h.advance(0.15);
    screen.openItem(3);
    EXPECT_EQ(textIn(scene.imgLabel, 2006), "銅の扉");
    EXPECT_EQ(textIn(scene.imgDialog, 2011), "");
    EXPECT_FALSE(screen.dialogButton("btnPowerUp")->isVisible());
    EXPECT_FALSE(screen.dialogButton("btnHeart")->isVisible());
}

TEST(ProductionPurchase, WithHeartsWaitsForTheConfirmDialogAndMayUseTheWholeBalance) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // 150 taps and 50 hearts are exactly what item 2 asks for, so both limits are tested as
        // inclusive.
        ProductionScreen screen(1, "150", 0, 50);
        ClassScene& scene = screen.openItem(2);
        ASSERT_TRUE(scene.dialogHeartButton->isEnabled());
        screen.tap(scene.dialogHeartButton);
        eng::Node* confirm = scene.getChildByTag(kConfirmTag);
        ASSERT_NE(confirm, nullptr);
        // Opening the confirm dialog spends nothing; the hearts go after a yes.
        EXPECT_EQ(common::PointManager::getPoint(), 50);
        screen.h.advance(0.15);
        screen.h.tapAt(ClassScreen::centreOf(confirm->getChildByName("imgDialog")->getChildByName(yes ? "btnYes" : "btnNo")));
        screen.h.advance(0.15);

        EXPECT_EQ(scene.getChildByTag(kConfirmTag), nullptr);
        EXPECT_EQ(common::PointManager::getPoint(), yes ? 0 : 50);
        EXPECT_EQ(screen.productionLevel(), yes ? 2 : 1);
        EXPECT_EQ(screen.analyticsEvents(),
                  yes ? std::vector<std::string>{"RESULT/扉2/ハート開放"} : std::vector<std::string>{});
        // A yes takes the heart button; the purchase hides both.
        EXPECT_EQ(scene.dialogHeartButton->isEnabled(), !yes);
        // The power-up button is hidden by the purchase but not disabled, so it reads as enabled
        // after either answer.
        EXPECT_EQ(scene.dialogActionButton->isEnabled(), true);
        EXPECT_EQ(scene.dialogActionButton->isVisible(), !yes);
        // An item that can be bought but is not owned has no badge at all, so after a no the slot
        // is empty.
        EXPECT_EQ(childSprite(screen.productionButton(1, 2), ClassScene::kBadgeSlot.tag) != nullptr, yes);
    }
}

}  // namespace
