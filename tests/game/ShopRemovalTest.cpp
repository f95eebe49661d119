// The two removals of the boost row: their dialog, ad removal (the banner asked to
// hide, the black backing gone, the tab bar sliding down, the list lower on the next
// visit) and raid removal (no raid starts or attacks afterwards, the history kept).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "tests/game/ShopScreen.h"

namespace {

using game::test::ShopScreen;
using game::test::ShopSetup;

// The cast gives null when the child is missing or is no widget. The parent is used at once, so it
// must exist before this is called.
eng::ui::Widget* child(eng::Node* parent, const char* name) {
    return dynamic_cast<eng::ui::Widget*>(parent->getChildByName(name));
}

TEST(RemovalDialog, ShowsTheRemovalWithHeartsAsItsOnlyPaymentInTheMiddle) {
    struct Case {
        const char* name;
        int kind;
        const char* entry;
        int hearts;
        bool affordable;
    };
    // The two balances sit on either side of the limit. 360 hearts for a price of 360 must still
    // buy, so equality counts as enough. 599 is one below the 600 that the raid removal test
    // further down spends to reach 0.
    const Case cases[] = {
        {"ad removal at exactly its price", 3, "item/ad_delete", 360, true},
        {"raid removal one heart short", 4, "item/enemy_delete", 599, false},
    };
    for (const Case& c : cases) {
        ShopScreen screen(ShopSetup().withHearts(c.hearts));
        ShopScene& shop = screen.shop();
        shop.createDeleteDialog(c.kind);
        // The dialog is opened by a direct call and not by a tap, so the wait that tapAndSettle
        // would add for the fade is made here.
        screen.h.advance(0.15);
        ASSERT_TRUE(screen.isDialogOpen()) << c.name;
        const std::string entry = c.entry;
        eng::Node* panel = screen.dialogPanel();
        const eng::Size size = panel->getContentSize();
        // Tag 2006 is used for several labels, and only the parent tells them apart: the item's
        // name is on shop.imgLabel, its description on the panel and its price on the heart
        // button.
        EXPECT_EQ(ShopScreen::text(shop.imgLabel, 2006), screen.setting(entry + "/name")) << c.name;
        EXPECT_EQ(ShopScreen::text(panel, 2006), screen.setting(entry + "/dialog_text")) << c.name;
        EXPECT_EQ(ShopScreen::label(panel, 2006)->getPosition(), eng::Vec2(size.width / 2, size.height / 2 - 90))
            << c.name;
        EXPECT_TRUE(ShopScreen::showsFrame(panel->getChildByTag(2010), screen.setting(entry + "/path"))) << c.name;
        eng::ui::Button* hearts = screen.dialogButton("btnHeart");
        EXPECT_EQ(ShopScreen::text(hearts, 2006), screen.setting(entry + "/price")) << c.name;
        EXPECT_FLOAT_EQ(hearts->getPositionX(), size.width / 2) << c.name;
        EXPECT_FALSE(screen.dialogButton("btnUse")->isVisible()) << c.name;
        EXPECT_EQ(hearts->isEnabled(), c.affordable) << c.name;
        EXPECT_EQ(hearts->getColor(), c.affordable ? eng::Color3B::WHITE : eng::Color3B::GRAY) << c.name;

        // The tap is sent in both cases, so the grey button is also shown not to react. The
        // confirm dialog is looked up by tag 2006 among the scene's own children, which keeps it
        // apart from the labels with that tag.
        screen.tapNode(hearts);
        EXPECT_EQ(screen.isConfirmOpen(), c.affordable) << c.name;
    }
}

TEST(AdRemoval, RemovesTheBannerAndItsBackingSlidesTheTabBarDownAndLowersTheListOnTheNextVisit) {
    ShopScreen screen(ShopSetup().withHearts(360));
    ShopScene& shop = screen.shop();
    // Both start values are asserted first. Without them, a backing that was never there or a tab
    // bar already at 0 would pass the checks after the purchase.
    ASSERT_NE(shop.getChildByTag(3000), nullptr);
    ASSERT_FLOAT_EQ(shop.footerRoot->getPositionY(), 100);
    screen.tapAndSettle(screen.rowButton(screen.boostRow(), "btnAdDelete"));
    screen.tapNode(screen.dialogButton("btnHeart"));
    // Cleared between the tap and the answer, so the single hideBannerAd call and the single
    // analytics label below can only come from confirming the purchase.
    screen.h.java().clearCalls();
    screen.answerConfirm(true);

    EXPECT_TRUE(screen.h.store().getBoolForKey(SaveData::kAdDelete, false));
    EXPECT_EQ(common::PointManager::getPoint(), 0);
    EXPECT_EQ(ShopScreen::text(shop.imgCount, 2006), "残り\n00");
    EXPECT_EQ(shop.getChildByTag(3000), nullptr);
    EXPECT_EQ(screen.javaCalls("hideBannerAd").size(), 1u);
    EXPECT_EQ(screen.analyticsLabels(), std::vector<std::string>{"広告削除"});
    eng::ui::Button* hearts = screen.dialogButton("btnHeart");
    EXPECT_FALSE(hearts->isEnabled());
    EXPECT_TRUE(child(hearts, "imgLock")->isVisible());
    eng::ui::Button* rowButton = screen.rowButton(screen.boostRow(), "btnAdDelete");
    EXPECT_FALSE(rowButton->isEnabled());
    EXPECT_TRUE(child(rowButton, "imgSoldOut")->isVisible());
    EXPECT_TRUE(screen.isDialogOpen()) << "the player closes it";

    // answerConfirm has already let 0.15 s pass, so the bar is caught on its way from 100 to 0. A
    // value strictly between them shows that it slides and does not jump. The slide must be over
    // after the further 0.5 s.
    const float y = shop.footerRoot->getPositionY();
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 100);
    screen.h.advance(0.5);
    EXPECT_FLOAT_EQ(shop.footerRoot->getPositionY(), 0);
    EXPECT_FLOAT_EQ(shop.shopHead->getPositionY(), 1399) << "the blocks stay until the shop is built again";

    // The shop is built anew here, and its head lands at 1399 - 100 = 1299. The reference taken at
    // the start belongs to the replaced scene, so from here on the shop is fetched again through
    // screen.shop().
    screen.h.enterScene(kSceneShop, &ShopScene::createScene);
    EXPECT_FLOAT_EQ(screen.shop().shopHead->getPositionY(), 1299);
    EXPECT_EQ(screen.shop().getChildByTag(3000), nullptr);
}

TEST(RaidRemoval, OnTheShopNoRaidStartsOrAttacksAfterwardsAndTheHistoryStays) {
    // A running raid and a waiting one use different timers, kMoveEnemyTimer and kAddEnemyTimer,
    // so the purchase has to be tried from both states.
    for (const bool raidRunning : {true, false}) {
        ShopScreen screen(ShopSetup().withHearts(600).storing([raidRunning](eng::KeyValueStore& store) {
            // ShopScreen stores true here by default to keep raids away. This change runs after
            // that default and before the shop is entered, which lets the raid timers start.
            store.setBoolForKey(SaveData::kEnemyDelete, false);
            store.setBoolForKey(SaveData::kRaidNow, raidRunning);
            store.setIntegerForKey(SaveData::kRaidSchedule, 1'705'320'000);
            store.setIntegerForKey(SaveData::kRaidScheduleTime, 5);
            store.setIntegerForKey(SaveData::kRaidCount, 3);
            store.setStringForKey(SaveData::raidDatetimeKey(3), "01/15 20:00");
            store.setStringForKey(SaveData::raidLostCountKey(3), "500");
            SaveData::setCountFromInteger(store, SaveData::kCurrentCount, 100000);
        }));
        ShopScene& shop = screen.shop();
        EXPECT_TRUE(shop.isScheduled(raidRunning ? Common::kMoveEnemyTimer : Common::kAddEnemyTimer)) << raidRunning;
        if (raidRunning) {
            screen.h.advance(0.6);  // the next attack's wait has begun
        }
        // An attack wait under way, whether or not the raid has started one by now.
        bool attacked = false;
        // The planted action has the attack's tag and sets the flag after 5 s. It is added only if
        // no action has that tag yet, so there is one to stop in both cases.
        if (shop.getActionByTag(2030) == nullptr) {
            eng::RefPtr<eng::Action> wait = eng::Sequence::create(
                eng::DelayTime::create(5.0f), eng::CallFunc::create([&attacked] { attacked = true; }));
            wait->setTag(2030);
            shop.runAction(wait);
        }
        shop.createDeleteDialog(4);
        screen.h.advance(0.15);
        screen.tapNode(screen.dialogButton("btnHeart"));
        screen.answerConfirm(true);

        eng::KeyValueStore& store = screen.h.store();
        EXPECT_TRUE(store.getBoolForKey(SaveData::kEnemyDelete, false)) << raidRunning;
        // The fallbacks differ from the expected values (true against false, -1 against 0), so a
        // key that was merely erased would fail. The purchase has to write the cleared state.
        EXPECT_FALSE(store.getBoolForKey(SaveData::kRaidNow, true)) << raidRunning;
        EXPECT_EQ(store.getIntegerForKey(SaveData::kRaidSchedule, -1), 0) << raidRunning;
        EXPECT_EQ(store.getIntegerForKey(SaveData::kRaidScheduleTime, -1), 0) << raidRunning;
        EXPECT_EQ(common::PointManager::getPoint(), 0) << raidRunning;
        // Both timers are checked in both cases, because ending a running raid must not schedule
        // the next one.
        EXPECT_FALSE(shop.isScheduled(Common::kAddEnemyTimer)) << raidRunning;
        EXPECT_FALSE(shop.isScheduled(Common::kMoveEnemyTimer)) << raidRunning;
        EXPECT_EQ(shop.getActionByTag(2030), nullptr) << raidRunning;
        EXPECT_EQ(screen.analyticsLabels(), std::vector<std::string>{"敵削除"}) << raidRunning;
        eng::ui::Button* rowButton = screen.rowButton(screen.boostRow(), "btnItem03");
        EXPECT_FALSE(rowButton->isEnabled()) << raidRunning;
        EXPECT_TRUE(child(rowButton, "imgSoldOut")->isVisible()) << raidRunning;
        EXPECT_FALSE(screen.dialogButton("btnHeart")->isEnabled()) << raidRunning;

        // 20 s is well beyond the 5 s of the planted wait, so a surviving action would have set
        // the flag by now. The count of 100000 must also be untouched.
        screen.h.advance(20.0);
        EXPECT_FALSE(attacked) << raidRunning;
        EXPECT_FALSE(store.getBoolForKey(SaveData::kRaidNow, true)) << raidRunning;
        EXPECT_EQ(SaveData::getCountIntegerPart(store, SaveData::kCurrentCount), 100000) << raidRunning;
        EXPECT_EQ(store.getIntegerForKey(SaveData::kRaidCount, -1), 3) << raidRunning;
        EXPECT_EQ(store.getStringForKey(SaveData::raidDatetimeKey(3), ""), "01/15 20:00") << raidRunning;
        EXPECT_EQ(store.getStringForKey(SaveData::raidLostCountKey(3), ""), "500") << raidRunning;
    }
}

}  // namespace
