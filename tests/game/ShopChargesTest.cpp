// The charge items, whose dialog only code opens: the dialog's text and use button
// by stock and production, a use through the confirm dialog (the counts, the stock,
// the message, the stock labels 0.1 s later), and the text following a boost's end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event/NotificationCenter.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Widget.h"
#include "game/common/NotificationNames.h"
#include "tests/game/ShopScreen.h"

namespace {

using game::test::ShopScreen;
using game::test::ShopSetup;

// A charges panel for the boost row, as a screen offering the items would lay it:
// a stock label for each item, and a mark on item 3.
eng::ui::Widget* addChargesPanel(ShopScene& shop) {
    // The local RefPtr lets go when the function returns, so the raw pointer handed back stays
    // valid through shopBoost, which holds the panel as its child.
    eng::RefPtr<eng::ui::Widget> panel = eng::ui::Widget::create();
    panel->setName("layoutItem");
    for (int item = 1; item <= 4; ++item) {
        // The labels start empty, so a test can tell a redraw that has not happened yet ("") from
        // a redrawn stock of zero ("所持数：0").
        panel->addChild(Common::createWithFont("", Common::kFontFile, 20), 2, 2100 + item);
    }
    // The mark's tag is 2200 plus the item number. The use test expects this node to be gone once
    // the stocks are redrawn.
    panel->addChild(eng::Node::create(), 2, 2203);
    shop.shopBoost->addChild(panel);
    return panel;
}

// Entry i of the result belongs to item i + 1, so [2] is item 3.
std::vector<std::string> stocksShown(eng::Node* panel) {
    std::vector<std::string> shown;
    for (int item = 1; item <= 4; ++item) shown.push_back(ShopScreen::text(panel, 2100 + item));
    return shown;
}

// A null fecundity leaves the key unset, which gives a shop without production. The pointer is
// captured, not its characters, so pass a literal or a string that outlives the setup.
ShopSetup chargesHeld(int item, int stock, const char* fecundity) {
    return ShopSetup().storing([item, stock, fecundity](eng::KeyValueStore& store) {
        common::PointManager::setItemCount(item, stock);
        if (fecundity != nullptr) store.setStringForKey(SaveData::kFecundity, fecundity);
    });
}

TEST(ChargesDialog, TellsTheSecondsMinutesRewardAndStockAndNeedsAStockToUse) {
    struct Case {
        const char* name;
        int item;
        int value;  // 0: the item's own
        int stock;
        const char* fecundity;
        const char* text;
    };
    // The reward is the item's seconds times the production, and the minutes are the seconds
    // divided by 60 and cut down: 3600 x 2.5 = 9,000 with 60 minutes, 90 x 10 = 900 with 1 minute.
    const Case cases[] = {
        {"an hour at 2.5 a second", 3, 0, 3, "2.500000", "3,600秒（60分）ぶんの\nなかま9,000匹をよびこむ\n所持数：3個"},
        {"ninety seconds make one minute", 1, 90, 1, "10", "90秒（1分）ぶんの\nなかま900匹をよびこむ\n所持数：1個"},
        {"no production yet, none in stock", 2, 0, 0, nullptr,
         "1,800秒（30分）ぶんの\nなかま0匹をよびこむ\n所持数：0個"},
    };
    for (const Case& c : cases) {
        ShopSetup setup = chargesHeld(c.item, c.stock, c.fecundity);
        // The override must be in the setup before the screen is built from it. Without one, the
        // item keeps the seconds from the settings.
        if (c.value != 0) {
            setup.withSettings([&c](eng::ValueMap& tree) {
                game::test::setSetting(tree, eng::formatString("item/charges/%d/value", c.item), eng::Value(c.value));
            });
        }
        ShopScreen screen(setup);
        ShopScene& shop = screen.shop();
        shop.createChargesDialog(c.item);
        screen.h.advance(0.15);
        ASSERT_TRUE(screen.isDialogOpen()) << c.name;
        EXPECT_EQ(shop.chargesItemNo, c.item) << c.name;
        eng::Node* panel = screen.dialogPanel();
        EXPECT_EQ(ShopScreen::text(panel, 2006), c.text) << c.name;
        // Tag 2006 is used under two parents: in the panel it is the dialog's text, in imgLabel
        // the item's name.
        EXPECT_EQ(ShopScreen::text(shop.imgLabel, 2006),
                  screen.setting(eng::formatString("item/charges/%d/name", c.item)))
            << c.name;
        EXPECT_TRUE(ShopScreen::showsFrame(panel->getChildByTag(2010),
                                           screen.setting(eng::formatString("item/charges/%d/path", c.item))))
            << c.name;
        eng::ui::Button* use = screen.dialogButton("btnUse");
        EXPECT_EQ(use->isEnabled(), c.stock > 0) << c.name;
        EXPECT_EQ(use->getColor(), c.stock > 0 ? eng::Color3B::WHITE : eng::Color3B::GRAY) << c.name;
    }
}

TEST(ChargesUse, AddsTheRewardToBothCountsUsesOneAndRedrawsTheStocksALittleLater) {
    ShopScreen screen(ShopSetup().storing([](eng::KeyValueStore& store) {
        common::PointManager::setItemCount(3, 3);
        common::PointManager::setItemCount(1, 5);
        store.setStringForKey(SaveData::kFecundity, "2.500000");
    }));
    ShopScene& shop = screen.shop();
    // The panel has to be in place before the use, or the redraw would find no labels to fill.
    eng::Node* stocks = addChargesPanel(shop);
    shop.createChargesDialog(3);
    screen.h.advance(0.15);
    // This tap only asks. The stock and the counts change once the confirm dialog is answered with
    // yes.
    screen.tapNode(screen.dialogButton("btnUse"));
    EXPECT_EQ(screen.effectsPlayed("se_close"), 1);
    ASSERT_TRUE(screen.isConfirmOpen());

    // The counts just after the grant, before the growth tick adds to them again.
    eng::KeyValueStore& store = screen.h.store();
    std::string currentAtUse;
    std::string totalAtUse;
    // The address of currentAtUse serves as the observer's key, for the removal below. The
    // callback must read the store after the reward is added, or it would see 1000 and 5000.
    eng::NotificationCenter::getInstance()->addObserver(&currentAtUse, confirm::kUseCharges, [&](eng::Ref*) {
        currentAtUse = store.getStringForKey(SaveData::kCurrentCount, "");
        totalAtUse = store.getStringForKey(SaveData::kTotalCount, "");
    });
    // The growth until the grant stays below one, and the grant reads whole counts.
    store.setStringForKey(SaveData::kCurrentCount, "1000.000000");
    store.setStringForKey(SaveData::kTotalCount, "5000.000000");
    // The reward is 3600 x 2.5 = 9,000, so the current count goes from 1,000 to 10,000 and the
    // total from 5,000 to 14,000.
    screen.answerConfirm(true);
    // The callback refers to locals of this test, so it is removed before the ASSERT further down,
    // which could leave the test early.
    eng::NotificationCenter::getInstance()->removeAllObservers(&currentAtUse);

    EXPECT_EQ(currentAtUse, "10000.000000");
    EXPECT_EQ(totalAtUse, "14000.000000");
    EXPECT_EQ(common::PointManager::getItemCount(3), 2);
    EXPECT_EQ(shop.chargesItemNo, 0);
    EXPECT_EQ(screen.analyticsLabels(), std::vector<std::string>{"増殖03"});
    EXPECT_EQ(stocksShown(stocks)[2], "") << "not before 0.1 s";
    screen.h.advance(0.1);
    // One use redraws the labels of all four items, not just the used one: items 2 and 4 were
    // given no stock and show 0.
    EXPECT_EQ(stocksShown(stocks), (std::vector<std::string>{"所持数：5", "所持数：0", "所持数：2", "所持数：0"}));
    EXPECT_EQ(stocks->getChildByTag(2203), nullptr);
    ASSERT_TRUE(screen.isDialogOpen());
    EXPECT_EQ(shop.imgDialog->getChildByName("btnUse"), nullptr) << "the message dialog has followed";
}

TEST(ChargesUse, TheStockLabelsRedrawOnTheirNotificationAfterATenthOfASecond) {
    ShopScreen screen(chargesHeld(4, 7, nullptr));
    ShopScene& shop = screen.shop();
    eng::Node* stocks = addChargesPanel(shop);
    // Posting the notification by hand checks the delayed redraw apart from a use. The two
    // advances look at 0.05 s and 0.15 s, on either side of the 0.1 s delay.
    eng::NotificationCenter::getInstance()->postNotification("updateChargesLabel");
    screen.h.advance(0.05);
    EXPECT_EQ(stocksShown(stocks)[3], "");
    screen.h.advance(0.1);
    EXPECT_EQ(stocksShown(stocks)[3], "所持数：7");
}

TEST(ChargesDialog, ABoostEndingWhileItIsOpenRewritesItsRewardButNotItsStock) {
    ShopScreen screen(ShopSetup().storing([](eng::KeyValueStore& store) {
        common::PointManager::setItemCount(3, 2);
        store.setIntegerForKey(SaveData::classCountKey(1), 10);
        store.setIntegerForKey(SaveData::kIsBoost, 1);
        store.setIntegerForKey(SaveData::kBoostTime, 2);
    }));
    ShopScene& shop = screen.shop();
    // With ten of class 1 and the boost on, this stores the boosted production that the dialog's
    // reward is then computed from.
    shop.updateFecundity();
    const double boosted = SaveData::getCountValue(screen.h.store(), SaveData::kFecundity);
    ASSERT_GT(boosted, 0);
    shop.createChargesDialog(3);
    screen.h.advance(0.15);
    // The reward is cut down to a whole number, as the cast does here. The stock stays fixed at 2
    // in the text, so a changed stock would fail the comparison.
    const auto textFor = [](double production) {
        return eng::formatString("3,600秒（60分）ぶんの\nなかま%s匹をよびこむ\n所持数：2個",
                                 Common::numberFormat(static_cast<long long>(production * 3600), "").c_str());
    };
    EXPECT_EQ(ShopScreen::text(screen.dialogPanel(), 2006), textFor(boosted));
    // The boost has 2 s left and 0.15 s have already passed, so it ends within this step while the
    // dialog stays open.
    screen.h.advance(2.0);
    ASSERT_EQ(screen.h.store().getIntegerForKey(SaveData::kIsBoost, -1), 0);
    // The boost doubles the production, so its end halves the reward shown.
    EXPECT_EQ(ShopScreen::text(screen.dialogPanel(), 2006), textFor(boosted / 2));
    EXPECT_TRUE(screen.dialogButton("btnUse")->isEnabled());
}

}  // namespace
