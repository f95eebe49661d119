// Boosts in the shop: the boost dialog and its heart purchase through the confirm
// dialog, using an item, the remaining-time labels and the countdown's end, the share
// boost started by a share's report, and the rows' buttons following the state.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/gfx/Label.h"
#include "game/platform/NativeCallbacks.h"
#include "tests/game/ShopScreen.h"

namespace {

using game::test::ShopScreen;
using game::test::ShopSetup;

// The colour the boost items and the capacity button take while they are locked.
const eng::Color3B kGreyedOut(100, 100, 100);

// Gives null if no child has the name or if it is not a widget; the callers use the result
// unchecked.
eng::ui::Widget* child(eng::Node* parent, const char* name) {
    return dynamic_cast<eng::ui::Widget*>(parent->getChildByName(name));
}

// With a price of 30, the balance goes 70, 40, 10: two purchases pass and a third is locked. The
// running boost in the second case locks the use of the item but not its purchase.
TEST(BoostDialog, EachConfirmedPurchaseAddsOneToTheStockAndHeartsLockOnceTheBalanceIsShort) {
    struct Case {
        const char* name;
        int runningBoost;
        bool useEnabledAfterPurchase;
    };
    for (const Case& c : {Case{"idle", 0, true}, Case{"a boost running", 2, false}}) {
        ShopScreen screen(ShopSetup().withHearts(70).storing([&c](eng::KeyValueStore& store) {
            store.setIntegerForKey(SaveData::kIsBoost, c.runningBoost);
            // The idle case stores 600 seconds too, so time left over without a running boost must
            // not lock the use button.
            store.setIntegerForKey(SaveData::kBoostTime, 600);
        }));
        ShopScene& shop = screen.shop();
        shop.createBoostDialog(1);
        screen.h.advance(0.15);
        ASSERT_TRUE(screen.isDialogOpen()) << c.name;
        // Both buttons are fetched once and checked again after each purchase, so the dialog has
        // to update them in place rather than build new ones.
        eng::ui::Button* use = screen.dialogButton("btnUse");
        eng::ui::Button* hearts = screen.dialogButton("btnHeart");
        EXPECT_EQ(ShopScreen::text(shop.imgLabel, 2006), screen.setting("item/boost/1/name")) << c.name;
        EXPECT_EQ(ShopScreen::text(hearts, 2006), "30") << c.name;
        EXPECT_EQ(ShopScreen::text(screen.dialogPanel(), 2006), "毎秒の匹数が\n30分間 2.0倍になるよ\n所持数：0個")
            << c.name;
        EXPECT_TRUE(ShopScreen::showsFrame(screen.dialogPanel()->getChildByTag(2010), "boost01_icon.png")) << c.name;
        EXPECT_TRUE(use->isVisible()) << c.name;
        // With no stock the button is locked in both cases, whether or not a boost is running.
        EXPECT_FALSE(use->isEnabled()) << c.name;
        EXPECT_TRUE(child(use, "imgLock")->isVisible()) << c.name;
        EXPECT_TRUE(hearts->isEnabled()) << c.name;

        screen.tapNode(hearts);
        EXPECT_TRUE(screen.isConfirmOpen()) << c.name;
        // The tap has opened the confirm dialog and nothing more; the stock changes once the
        // answer is yes.
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::boostCountKey(1), 0), 0) << c.name;
        screen.answerConfirm(true);
        // The fallback is -1, so a key that was not written cannot pass for a count.
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::boostCountKey(1), -1), 1) << c.name;
        EXPECT_EQ(common::PointManager::getPoint(), 40) << c.name;
        EXPECT_EQ(ShopScreen::text(shop.imgCount, 2006), "残り\n40") << c.name;
        EXPECT_EQ(ShopScreen::text(screen.dialogPanel(), 2006), "毎秒の匹数が\n30分間 2.0倍になるよ\n所持数：1個")
            << c.name;
        // The stock text has to replace the old one; a label added on top would make this 2.
        EXPECT_EQ(ShopScreen::childrenTagged(screen.dialogPanel(), 2006), 1u) << c.name;
        // A row's stock label has the tag 2100 plus the boost's number, here 2101.
        EXPECT_EQ(ShopScreen::text(screen.boostRow(), 2101), "所持数：1") << c.name;
        EXPECT_EQ(use->isEnabled(), c.useEnabledAfterPurchase) << c.name;
        EXPECT_EQ(child(use, "imgLock")->isVisible(), !c.useEnabledAfterPurchase) << c.name;
        // 40 hearts still cover another 30, so the purchase stays open.
        EXPECT_TRUE(hearts->isEnabled()) << c.name;

        // The second purchase leaves 10, below the price.
        screen.tapNode(hearts);
        screen.answerConfirm(true);
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::boostCountKey(1), -1), 2) << c.name;
        EXPECT_EQ(common::PointManager::getPoint(), 10) << c.name;
        EXPECT_FALSE(hearts->isEnabled()) << c.name;
        EXPECT_TRUE(child(hearts, "imgLock")->isVisible()) << c.name;
    }
}

TEST(BoostDialog, NoInTheConfirmDialogBuysNothing) {
    ShopScreen screen(ShopSetup().withHearts(100));
    screen.shop().createBoostDialog(2);
    screen.h.advance(0.15);
    screen.tapNode(screen.dialogButton("btnHeart"));
    screen.answerConfirm(false);
    EXPECT_FALSE(screen.isConfirmOpen());
    // The fallback is 0 here, so a key that was not written passes as no stock.
    EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::boostCountKey(2), 0), 0);
    EXPECT_EQ(common::PointManager::getPoint(), 100);
}

TEST(BoostDialog, TooFewHeartsLockThePurchase) {
    // One heart below the price of 30, the highest balance that locks the button.
    ShopScreen screen(ShopSetup().withHearts(29));
    screen.shop().createBoostDialog(1);
    screen.h.advance(0.15);
    eng::ui::Button* hearts = screen.dialogButton("btnHeart");
    EXPECT_FALSE(hearts->isEnabled());
    EXPECT_TRUE(child(hearts, "imgLock")->isVisible());
    EXPECT_EQ(ShopScreen::text(hearts, 2006), "30");
}

// The effect time is given in minutes and stored in whole seconds: 30 gives 1800 and 0.5 gives 30.
// 1e9 minutes would be 6e10 seconds, so it is held at 2147483647, which is 35791394 * 60 + 7 and
// is shown as 35791394 minutes 7 seconds.
TEST(BoostUse, UsingAnItemStartsItsBoostShowsItsTimeAtOnceAndCountsDown) {
    struct Case {
        const char* name;
        int boost;
        double effectMinutes;
        int seconds;
        const char* shownAtOnce;
        const char* shownAfterATick;
    };
    const Case cases[] = {
        {"thirty minutes", 1, 30, 1800, "残り30分0秒", "残り29分59秒"},
        {"half a minute", 2, 0.5, 30, "残り0分30秒", "残り0分29秒"},
        {"longer than the seconds can count: the longest they can", 1, 1e9, 2147483647, "残り35791394分7秒",
         "残り35791394分6秒"},
    };
    for (const Case& c : cases) {
        ShopScreen screen(ShopSetup()
                              .storing([&c](eng::KeyValueStore& store) {
                                  // A stock of two leaves one after the use, which tells a
                                  // decrement from a reset to zero.
                                  store.setIntegerForKey(SaveData::boostCountKey(c.boost), 2);
                                  // Four of the first class give a production above zero, which
                                  // the multiplier needs to have a visible effect.
                                  store.setIntegerForKey(SaveData::classCountKey(1), 4);
                              })
                              .withSettings([&c](eng::ValueMap& tree) {
                                  game::test::setSetting(tree, eng::formatString("item/boost/%d/effect_time", c.boost),
                                                         eng::Value(c.effectMinutes));
                              }));
        ShopScene& shop = screen.shop();
        // The production without a boost is worked out and kept before the item is used, as the
        // later check multiplies it.
        shop.updateFecundity();
        const double unboosted = SaveData::getCountValue(screen.h.store(), SaveData::kFecundity);
        ASSERT_GT(unboosted, 0) << c.name;
        shop.createBoostDialog(c.boost);
        screen.h.advance(0.15);
        // The reference keeps the dialog node alive through the tap that closes it, so it can
        // still be examined.
        eng::RefPtr<eng::Node> dialog = shop.dialogRoot;
        screen.tapNode(screen.dialogButton("btnUse"));

        EXPECT_FALSE(dialog->isVisible()) << c.name;
        // Right after the tap the dialog is hidden but still attached to the scene.
        EXPECT_EQ(dialog->getParent(), &shop) << c.name;
        eng::KeyValueStore& store = screen.h.store();
        EXPECT_EQ(store.getIntegerForKey(SaveData::boostCountKey(c.boost), -1), 1) << c.name;
        EXPECT_EQ(store.getIntegerForKey(SaveData::kIsBoost, -1), c.boost) << c.name;
        EXPECT_EQ(store.getIntegerForKey(SaveData::kBoostTime, -1), c.seconds) << c.name;
        const double mag = Settings::getDouble(shop.settings, eng::formatString("item/boost/%d/effect_mag", c.boost));
        EXPECT_DOUBLE_EQ(SaveData::getCountValue(store, SaveData::kFecundity), unboosted * mag) << c.name;
        // The whole list is compared, so one use reports exactly one label; the number is padded
        // to two digits, as in 01.
        EXPECT_EQ(screen.analyticsLabels(), std::vector<std::string>{eng::formatString("ブースト%02d", c.boost)})
            << c.name;

        eng::Node* row = screen.boostRow();
        // The stock left shows at once, not when the boost ends.
        EXPECT_EQ(ShopScreen::text(row, 2100 + c.boost), "所持数：1") << c.name;
        // The time label's tag is 2200 plus the boost's number. The pointer is used again after
        // the tick, so the label must survive and only change its text.
        eng::Label* time = ShopScreen::label(row, 2200 + c.boost);
        ASSERT_NE(time, nullptr) << c.name;
        EXPECT_EQ(time->getString(), c.shownAtOnce) << c.name;
        EXPECT_EQ(time->getColor(), eng::Color3B(255, 156, 33)) << c.name;
        // The x position depends on the boost: 156 * 1 - 66 = 90 for the first and 156 * 2 - 66 =
        // 246 for the second.
        EXPECT_EQ(time->getPosition(), eng::Vec2(156.0f * c.boost - 66, row->getContentSize().height / 2 + 45))
            << c.name;
        // A running boost locks both items, not just the one in use.
        for (const char* item : {"btnItem01", "btnItem02"}) {
            EXPECT_FALSE(screen.rowButton(row, item)->isEnabled()) << c.name << ", " << item;
            EXPECT_EQ(screen.rowButton(row, item)->getColor(), kGreyedOut) << c.name << ", " << item;
        }
        EXPECT_FALSE(shop.btnShare->isEnabled()) << c.name;
        EXPECT_TRUE(shop.imgBoost->isVisible()) << c.name;

        // One second of game time takes one second off the stored time; the count below shows that
        // no second label was added.
        screen.h.advance(1.0);
        EXPECT_EQ(time->getString(), c.shownAfterATick) << c.name;
        EXPECT_EQ(ShopScreen::childrenTagged(row, 2200 + c.boost), 1u) << c.name;
    }
}

// The item is still used up and its boost runs; a multiplier of zero or less is passed over, so it
// cannot wipe out the production or turn it negative.
TEST(BoostUse, AMultiplierNotAboveZeroLeavesTheProductionAsItWas) {
    for (const double magnitude : {0.0, -3.0}) {
        SCOPED_TRACE(magnitude);
        ShopScreen screen(ShopSetup()
                              .storing([](eng::KeyValueStore& store) {
                                  store.setIntegerForKey(SaveData::boostCountKey(1), 1);
                                  store.setIntegerForKey(SaveData::classCountKey(1), 4);
                              })
                              .withSettings([magnitude](eng::ValueMap& tree) {
                                  game::test::setSetting(tree, "item/boost/1/effect_mag", eng::Value(magnitude));
                              }));
        ShopScene& shop = screen.shop();
        shop.updateFecundity();
        // Kept as the stored text, so the comparison below is exact and not subject to rounding.
        const std::string unboosted = screen.h.store().getStringForKey(SaveData::kFecundity);
        shop.createBoostDialog(1);
        screen.h.advance(0.15);
        screen.tapNode(screen.dialogButton("btnUse"));
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kIsBoost, 0), 1);
        EXPECT_EQ(screen.h.store().getStringForKey(SaveData::kFecundity), unboosted);
        // Zero is stored with six decimals, so this rules out a test that passes because there was
        // nothing to multiply.
        EXPECT_NE(unboosted, "0.000000");
    }
}

TEST(BoostUse, TheEndOfTheCountdownBringsTheRowBackToIdle) {
    ShopScreen screen(ShopSetup().storing([](eng::KeyValueStore& store) {
        store.setIntegerForKey(SaveData::kIsBoost, 2);
        // Three seconds: one tick leaves the 2 shown below, and two more reach zero.
        store.setIntegerForKey(SaveData::kBoostTime, 3);
    }));
    ShopScene& shop = screen.shop();
    eng::Node* row = screen.boostRow();
    screen.h.advance(1.0);
    EXPECT_EQ(ShopScreen::text(row, 2202), "残り0分2秒");
    screen.h.advance(2.0);
    EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kIsBoost, -1), 0);
    // The time label is removed at the end, not left showing zero.
    EXPECT_EQ(row->getChildByTag(2202), nullptr);
    for (const char* item : {"btnItem01", "btnItem02"}) {
        EXPECT_TRUE(screen.rowButton(row, item)->isEnabled()) << item;
        EXPECT_EQ(screen.rowButton(row, item)->getColor(), eng::Color3B::WHITE) << item;
    }
    EXPECT_TRUE(shop.btnShare->isEnabled());
    EXPECT_FALSE(shop.imgBoost->isVisible());
    // The row is refreshed during the countdown and at its end, and the stock label must still be
    // there once.
    EXPECT_EQ(ShopScreen::childrenTagged(row, 2101), 1u);
}

TEST(ShareBoost, AShareReportFromAnyThreadStartsTheShareBoostAndClosesTheDialog) {
    // The report must start the boost even if the share dialog is not open when it arrives.
    for (const bool dialogOpen : {true, false}) {
        ShopScreen screen;
        ShopScene& shop = screen.shop();
        if (dialogOpen) {
            screen.tapAndSettle(shop.btnShare);
            ASSERT_TRUE(screen.isDialogOpen());
        }
        // Joining before the check makes sure that the call has ended, so the unchanged store
        // below shows work put off and not a thread that has not run yet. Both arguments are null,
        // so the callback has to manage without them.
        std::thread javaSide([] { Java_org_gameshell_cpp_AppActivity_postShareNotification(nullptr, nullptr); });
        javaSide.join();
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kIsBoost, 0), 0) << "not before the game thread runs";
        // The next step on the game thread picks up the report and starts the boost.
        screen.h.step();

        EXPECT_TRUE(screen.h.logged("share callback")) << dialogOpen;
        EXPECT_TRUE(screen.h.logged("boost start")) << dialogOpen;
        // The share boost is stored under 99, apart from the item boosts 1 and 2, and runs 1800
        // seconds, which is 30 minutes.
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kIsBoost, -1), 99) << dialogOpen;
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kBoostTime, -1), 1800) << dialogOpen;
        EXPECT_FALSE(shop.btnShare->isEnabled()) << dialogOpen;
        EXPECT_TRUE(shop.imgBoost->isVisible()) << dialogOpen;
        EXPECT_EQ(shop.imgBoost->getChildByTag(2200), nullptr) << "drawn at the first tick";
        screen.h.advance(0.15);
        EXPECT_FALSE(screen.isDialogOpen()) << dialogOpen;

        // With the 0.15 seconds above this makes 1.05, just past the first one-second tick: 1800 -
        // 1 = 1799 seconds, or 29 minutes 59 seconds.
        screen.h.advance(0.9);
        // The share boost's time sits on the overlay under the plain tag 2200, not in the boost
        // row as for items.
        eng::Label* time = ShopScreen::label(shop.imgBoost, 2200);
        ASSERT_NE(time, nullptr) << dialogOpen;
        EXPECT_EQ(time->getString(), "残り29分59秒") << dialogOpen;
        EXPECT_EQ(time->getColor(), eng::Color3B(255, 33, 89)) << dialogOpen;
        const eng::Size overlay = shop.imgBoost->getContentSize();
        EXPECT_EQ(time->getPosition(), eng::Vec2(overlay.width / 2, overlay.height / 2)) << dialogOpen;
    }
}

TEST(BoostRow, TheButtonsFollowTheRunningBoostAndTheBoughtRemovals) {
    struct Case {
        const char* name;
        int runningBoost;
        bool removalsBought;
    };
    // The two states change together: the first case has everything open, the second everything
    // locked.
    for (const Case& c : {Case{"idle, nothing bought", 0, false}, Case{"a boost running, both bought", 1, true}}) {
        ShopScreen screen(ShopSetup().storing([&c](eng::KeyValueStore& store) {
            store.setIntegerForKey(SaveData::kIsBoost, c.runningBoost);
            store.setIntegerForKey(SaveData::kBoostTime, 600);
            store.setBoolForKey(SaveData::kAdDelete, c.removalsBought);
            store.setBoolForKey(SaveData::kEnemyDelete, c.removalsBought);
        }));
        ShopScene& shop = screen.shop();
        eng::Node* row = screen.boostRow();
        const bool idle = c.runningBoost == 0;
        // The items and the share button depend on the running boost, while the two removal
        // buttons further down are expected to match their bought flags.
        for (const char* item : {"btnItem01", "btnItem02"}) {
            EXPECT_EQ(screen.rowButton(row, item)->isEnabled(), idle) << c.name << ", " << item;
            EXPECT_EQ(screen.rowButton(row, item)->getColor(), idle ? eng::Color3B::WHITE : kGreyedOut)
                << c.name << ", " << item;
        }
        EXPECT_EQ(shop.btnShare->isEnabled(), idle) << c.name;
        EXPECT_EQ(shop.imgBoost->isVisible(), !idle) << c.name;
        for (const char* removal : {"btnAdDelete", "btnItem03"}) {
            eng::ui::Button* button = screen.rowButton(row, removal);
            EXPECT_EQ(button->isEnabled(), !c.removalsBought) << c.name << ", " << removal;
            EXPECT_EQ(child(button, "imgSoldOut")->isVisible(), c.removalsBought) << c.name << ", " << removal;
        }
        // In the other case these buttons are all locked, so there is no dialog to open.
        if (!idle) continue;

        struct Opens {
            const char* button;
            const char* namePath;
        };
        for (const Opens& opens : {Opens{"btnItem02", "item/boost/2/name"}, Opens{"btnAdDelete", "item/ad_delete/name"},
                                   Opens{"btnItem03", "item/enemy_delete/name"}}) {
            // Cleared for each button, so the count of one covers this tap and not the closing of
            // the dialog before.
            screen.h.audio().clearCalls();
            screen.tapAndSettle(screen.rowButton(row, opens.button));
            EXPECT_EQ(ShopScreen::text(shop.imgLabel, 2006), screen.setting(opens.namePath)) << opens.button;
            EXPECT_EQ(screen.effectsPlayed("se_button"), 1) << opens.button;
            // Each dialog is closed before the next button is tapped.
            screen.tapAndSettle(screen.dialogButton("btnClose"));
            EXPECT_FALSE(screen.isDialogOpen()) << opens.button;
        }
        screen.tapAndSettle(shop.btnShare);
        EXPECT_NE(screen.dialogButton("btnTwitter"), nullptr) << c.name;
    }
}

// The limit is 5. The boost runs for 100 seconds, so the countdown is still going after the three
// refreshes, each of which could add another mark or unlock the button.
TEST(BoostRow, TheCapacityAtItsLimitStaysGreyWithASingleMaxMarkThroughTheCountdown) {
    for (const int capacity : {5, 4}) {
        ShopScreen screen(ShopSetup().storing([capacity](eng::KeyValueStore& store) {
            store.setIntegerForKey(SaveData::kDefenseMax, capacity);
            store.setIntegerForKey(SaveData::kIsBoost, 1);
            store.setIntegerForKey(SaveData::kBoostTime, 100);
        }));
        screen.h.advance(3.0);  // three refreshes of the rows
        eng::Node* row = screen.defenseRow();
        eng::ui::Button* button = screen.rowButton(row, "btnDefenseLimit");
        const bool atLimit = capacity == 5;
        // The marks are found by their text, because they share the tag 2021 with the sentence
        // about the capacity; a lookup by tag could not tell them apart or count them.
        long marks = 0;
        for (const auto& node : row->getChildren()) {
            auto* label = dynamic_cast<eng::Label*>(node.get());
            if (label == nullptr || label->getString() != "MAX") continue;
            ++marks;
            EXPECT_EQ(label->getTag(), 2021);
            // The mark sits 70 to the left of the button and at the same height.
            EXPECT_EQ(label->getPosition(), eng::Vec2(button->getPositionX() - 70, button->getPositionY()));
        }
        EXPECT_EQ(marks, atLimit ? 1 : 0) << capacity;
        EXPECT_EQ(button->isEnabled(), !atLimit) << capacity;
        EXPECT_EQ(button->getColor(), atLimit ? kGreyedOut : eng::Color3B::WHITE) << capacity;
        // The sentence must be what this tag gives even while a mark with the same tag is in the
        // row.
        EXPECT_EQ(ShopScreen::text(row, 2021), eng::formatString("最大%d個まで持てるよ", capacity)) << capacity;
    }
}

}  // namespace
