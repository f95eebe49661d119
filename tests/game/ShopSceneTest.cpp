// The shop screen as it is built: the blocks in the scroll list (and their shift after
// ad removal), the class-item cells by class state, the static labels and the heart
// balance, the header buttons on entry, and the observers that live with the scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/event/NotificationCenter.h"
#include "engine/ui/ScrollView.h"
#include "game/common/NotificationNames.h"
#include "tests/game/ShopScreen.h"
#include "tests/game/support/BareScene.h"
#include "tests/game/support/ScreenWidth.h"

namespace {

using game::test::ShopScreen;
using game::test::ShopSetup;

// The blocks get their places when the scene is built, so each case prepares the store and the
// window first and then enters a fresh shop.
TEST(ShopLayout, PlacesTheBlocksInTheListAndMovesThemDownByTheTabBarHeightAfterAdRemoval) {
    struct Case {
        const char* name;
        bool adDelete;
        int bannerHeight;
        eng::Size frame;
        float headY;
        int listHeight;
    };
    // Two things lower the list from its base of 1399. A stored height of 100 gives 1299, but only
    // once ads are removed, so the 64 in the first case changes nothing. A window 1280 high is
    // 1280 - 1136 = 144 taller than the base one, which gives 1399 - 144 = 1255. The list height
    // drops by the same amounts, for example 1759 - 144 = 1615.
    const Case cases[] = {
        {"ads shown: the stored tab bar height plays no part", false, 64, {640, 1136}, 1399, 1759},
        {"ads removed: down by the stored height", true, 100, {640, 1136}, 1299, 1659},
        {"ads removed before any height was stored", true, 0, {640, 1136}, 1399, 1759},
        {"a taller window lowers the list", false, 0, {640, 1280}, 1255, 1615},
    };
    for (const Case& c : cases) {
        ShopScreen screen(ShopSetup().onFrame(c.frame).storing([&c](eng::KeyValueStore& store) {
            store.setBoolForKey(SaveData::kAdDelete, c.adDelete);
            store.setIntegerForKey(SaveData::kBannerHeight, c.bannerHeight);
        }));
        ShopScene& shop = screen.shop();
        // One shift applies to all blocks, so their distances stay fixed. With a shift of 144 the
        // boost block is expected at 1059 - 144 = 915.
        const float down = 1399 - c.headY;
        ASSERT_NE(shop.scrollMain, nullptr) << c.name;
        EXPECT_EQ(shop.getChildByTag(1003), shop.shopLayout.get()) << c.name;
        EXPECT_EQ(shop.shopLayout->getLocalZOrder(), 5) << c.name;
        EXPECT_EQ(shop.shopHead->getParent(), shop.scrollMain->getInnerContainer()) << c.name;
        EXPECT_FLOAT_EQ(shop.shopHead->getPositionY(), c.headY) << c.name;
        EXPECT_FLOAT_EQ(shop.shopBoost->getPositionY(), 1059 - down) << c.name;
        EXPECT_FLOAT_EQ(shop.shopDefense->getPositionY(), 779 - down) << c.name;
        // The class lines have the tags 5000 to 5002 and lie 193 apart, which puts them at 579,
        // 386 and 193 when nothing is shifted.
        for (int line = 0; line < 3; ++line) {
            eng::Node* classLine = shop.scrollMain->getChildByTag(5000 + line);
            ASSERT_NE(classLine, nullptr) << c.name << ", line " << line;
            EXPECT_EQ(classLine->getLocalZOrder(), 1) << c.name;
            EXPECT_FLOAT_EQ(classLine->getPositionY(), 579 - 193 * line - down) << c.name << ", line " << line;
        }
        EXPECT_EQ(shop.scrollMain->getInnerContainerSize(), eng::Size(640, static_cast<float>(c.listHeight))) << c.name;
        EXPECT_TRUE(screen.h.logged("shopLine:" + std::to_string(c.listHeight))) << c.name;
    }
}

TEST(ShopLayout, EachClassCellShowsWhetherItsItemIsLockedBuyableOrOwned) {
    struct Case {
        const char* name;
        int classNumber;
        int count;
        int level;
        bool owned;
        const char* icon;  // null: the layout's own cell
        const char* badge;
        bool iconBlack;
    };
    // The count decides whether a class is released, the level whether its item is still locked,
    // and the stored flag whether it is owned. An item that can be bought but is not owned shows
    // its own picture tinted black. Class 11 is the last one, in the third line.
    const Case cases[] = {
        {"not released", 1, 0, 1, false, nullptr, nullptr, false},
        {"released at level 1", 2, 1, 1, false, "02item_lock.png", "box_lock_batch.png", false},
        {"level 2 without the item", 3, 2, 2, false, "03item.png", nullptr, true},
        {"item owned", 5, 1, 3, true, "05item.png", "ok_batch.png", false},
        {"the last class", 11, 1, 2, false, "11item.png", nullptr, true},
    };
    for (const Case& c : cases) {
        ShopScreen screen(ShopSetup().storing([&c](eng::KeyValueStore& store) {
            store.setIntegerForKey(SaveData::classCountKey(c.classNumber), c.count);
            store.setIntegerForKey(SaveData::classLevelKey(c.classNumber), c.level);
            store.setBoolForKey(SaveData::classItemKey(c.classNumber), c.owned);
        }));
        eng::ui::Button* cell = screen.classCell(c.classNumber);
        ASSERT_NE(cell, nullptr) << c.name;
        // Icon and badge are separate children added to the cell, so a class that is not released
        // must have neither of them.
        eng::Node* icon = cell->getChildByTag(2014);
        eng::Node* badge = cell->getChildByTag(2015);
        if (c.icon == nullptr) {
            EXPECT_EQ(icon, nullptr) << c.name;
        } else {
            EXPECT_TRUE(ShopScreen::showsFrame(icon, c.icon)) << c.name;
            EXPECT_EQ(icon->getPosition(),
                      eng::Vec2(cell->getContentSize().width / 2, cell->getContentSize().height / 2))
                << c.name;
            EXPECT_EQ(icon->getColor(), c.iconBlack ? eng::Color3B::BLACK : eng::Color3B::WHITE) << c.name;
        }
        if (c.badge == nullptr) {
            EXPECT_EQ(badge, nullptr) << c.name;
        } else {
            EXPECT_TRUE(ShopScreen::showsFrame(badge, c.badge)) << c.name;
            // Anchor (1, 1) at the cell's full width and height puts the badge's top right corner
            // exactly on the cell's top right corner.
            EXPECT_EQ(badge->getAnchorPoint(), eng::Vec2(1, 1)) << c.name;
            EXPECT_EQ(badge->getPosition(), eng::Vec2(cell->getContentSize().width, cell->getContentSize().height))
                << c.name;
        }
        // Three lines of four cells make twelve places for eleven classes, so the last place has
        // to stay hidden.
        EXPECT_FALSE(screen.classCell(12)->isVisible()) << c.name;

        // Every released class opens its item's dialog, the locked ones too.
        screen.scrollToBottom();
        // The tap aims at where the cell is on screen at this moment, so it has to come after the
        // scrolling.
        screen.tapAndSettle(cell);
        EXPECT_EQ(screen.isDialogOpen(), c.count > 0) << c.name;
        // Sounds are counted from the moment the shop was entered, because ShopScreen clears the
        // record then. The 1 is therefore this tap alone.
        EXPECT_EQ(screen.effectsPlayed("se_button"), c.count > 0 ? 1 : 0) << c.name;
        // The second number is the class line counted from 0, with four classes to a line: class 5
        // gives "class5:1" and class 11 gives "class11:2".
        const std::string logLine = eng::formatString("class%d:%d", c.classNumber, (c.classNumber - 1) / 4);
        EXPECT_EQ(screen.h.logged(logLine), c.count > 0) << c.name;
    }
}

TEST(ShopLabels, HeadingsCaptionsStocksAndDefenseLabelsComeFromTheStoreAndTheSettings) {
    ShopScreen screen(ShopSetup().storing([](eng::KeyValueStore& store) {
        store.setIntegerForKey(SaveData::boostCountKey(1), 3);
        store.setIntegerForKey(SaveData::kDefenseCount, 2);
        store.setIntegerForKey(SaveData::kDefenseMax, 4);
    }));
    ShopScene& shop = screen.shop();
    const char* headings[] = {"shop/heading01", "shop/heading02", "shop/heading03"};
    // The order must match the headings above, since both arrays are read with the same index.
    eng::Node* blocks[] = {shop.shopHead, shop.shopBoost, shop.shopDefense};
    for (int i = 0; i < 3; ++i) {
        eng::Node* heading = blocks[i]->getChildByName("heading");
        eng::Label* label = ShopScreen::label(heading, 2007);
        ASSERT_NE(label, nullptr) << headings[i];
        EXPECT_EQ(label->getString(), screen.setting(headings[i]));
        EXPECT_EQ(label->getColor(), eng::Color3B::BLACK);
        EXPECT_EQ(label->getPosition(), eng::Vec2(heading->getContentSize().width / 2, 55));
        EXPECT_FLOAT_EQ(game::test::screenWidth(label), heading->getContentSize().width);
    }

    eng::Node* boosts = screen.boostRow();
    const float middle = boosts->getContentSize().height / 2;
    // Tags 2110 and 2120 are the names of boosts 1 and 2, and 2101 and 2102 are their stocks. Tag
    // 2100 looks like part of that series but is the name of the raid removal, as 2050 is of the
    // ad removal.
    EXPECT_EQ(ShopScreen::text(boosts, 2110), screen.setting("item/boost/1/label"));
    EXPECT_EQ(ShopScreen::text(boosts, 2120), screen.setting("item/boost/2/label"));
    EXPECT_EQ(ShopScreen::label(boosts, 2120)->getPosition(), eng::Vec2(240, middle - 40));
    EXPECT_EQ(ShopScreen::text(boosts, 2101), "所持数：3");
    EXPECT_EQ(ShopScreen::text(boosts, 2102), "所持数：0");
    EXPECT_EQ(ShopScreen::label(boosts, 2101)->getPosition(), eng::Vec2(84, middle - 70));
    // With this anchor the stock text is centred on x 84 and hangs down from its position, so a
    // longer number spreads evenly to both sides.
    EXPECT_EQ(ShopScreen::label(boosts, 2101)->getAnchorPoint(), eng::Vec2(0.5f, 1));
    EXPECT_EQ(ShopScreen::text(boosts, 2050), screen.setting("item/ad_delete/name"));
    EXPECT_EQ(ShopScreen::label(boosts, 2050)->getPosition(), eng::Vec2(552, middle - 65));
    EXPECT_EQ(ShopScreen::text(boosts, 2100), screen.setting("item/enemy_delete/name"));
    EXPECT_EQ(ShopScreen::label(boosts, 2100)->getPosition(), eng::Vec2(397, middle - 65));

    eng::Node* defense = screen.defenseRow();
    EXPECT_EQ(ShopScreen::text(defense, 2020), "おまもり：2個");
    EXPECT_EQ(ShopScreen::text(defense, 2021), "最大4個まで持てるよ");
    // Anchored and aligned on the left, the text keeps its start and grows to the right when the
    // numbers get longer.
    EXPECT_EQ(ShopScreen::label(defense, 2020)->getAnchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_EQ(ShopScreen::label(defense, 2020)->getHorizontalAlignment(), eng::TextHAlignment::LEFT);
    EXPECT_EQ(ShopScreen::label(defense, 2021)->getPosition(),
              eng::Vec2(30, defense->getContentSize().height / 2 - 20));

    // Redrawn when a boost ends here: the time labels go, nothing is doubled.
    shop.setOtherLabel();
    // A plain node with the tag of a time label is enough here, because only the tag is looked for
    // afterwards. It is added after one redraw, so the later ones have something to remove.
    boosts->addChild(eng::Node::create(), 2, 2201);
    shop.setOtherLabel();
    shop.setOtherLabel();
    for (const int tag : {2110, 2120, 2101, 2102, 2050, 2100}) {
        EXPECT_EQ(ShopScreen::childrenTagged(boosts, tag), 1u) << "tag " << tag;
    }
    EXPECT_EQ(ShopScreen::childrenTagged(boosts, 2201), 0u);
    EXPECT_EQ(ShopScreen::childrenTagged(defense, 2020), 1u);
    EXPECT_EQ(ShopScreen::childrenTagged(defense, 2021), 1u);
}

TEST(ShopLabels, RowTextsAreCutToTheirBuffersOnACharacterBoundary) {
    // Twenty characters of three bytes each: 60 bytes, of which 49 hold sixteen.
    const std::string longText = "おまもりおまもりおまもりおまもりおまもり";
    ShopScreen screen(ShopSetup().withSettings([&longText](eng::ValueMap& tree) {
        game::test::setSetting(tree, "item/boost/1/label", eng::Value(longText));
        // The number put in place of %d would begin at byte 61, behind the cut, so this label is
        // expected to show the same sixteen characters as the boost's.
        game::test::setSetting(tree, "shop/defense", eng::Value(longText + "%d"));
    }));
    // Sixteen characters of three bytes are 48 bytes. The 49th byte would be the first of a split
    // character, so it has to be dropped too.
    const std::string sixteen = longText.substr(0, 48);
    EXPECT_EQ(ShopScreen::text(screen.boostRow(), 2110), sixteen);
    EXPECT_EQ(ShopScreen::text(screen.defenseRow(), 2020), sixteen);
}

TEST(ShopLabels, TheBalanceShowsTwoDigitsAtLeastUnderItsHeading) {
    struct Case {
        int hearts;
        const char* shown;
    };
    // The balance is padded to two digits but never shortened: 7 becomes 07, 0 becomes 00 and 123
    // stays as it is.
    for (const Case& c : {Case{7, "残り\n07"}, Case{0, "残り\n00"}, Case{123, "残り\n123"}}) {
        ShopScreen screen(ShopSetup().withHearts(c.hearts));
        ShopScene& shop = screen.shop();
        eng::Label* balance = ShopScreen::label(shop.imgCount, 2006);
        ASSERT_NE(balance, nullptr) << c.hearts;
        EXPECT_EQ(balance->getString(), c.shown);
        EXPECT_EQ(balance->getColor(), eng::Color3B::BLACK);
        const eng::Size plate = shop.imgCount->getContentSize();
        EXPECT_EQ(balance->getPosition(), eng::Vec2(plate.width / 2, plate.height / 2 + 3));
        EXPECT_TRUE(screen.h.logged("ポイントラベル更新!"));

        // The label is updated a second time with a new balance, for example 7 + 5 = 12. It must
        // replace the old text, so exactly one child with the tag may remain.
        common::PointManager::setPoint(c.hearts + 5);
        shop.updatePointLabel(0);
        EXPECT_EQ(ShopScreen::childrenTagged(shop.imgCount, 2006), 1u);
        EXPECT_EQ(ShopScreen::text(shop.imgCount, 2006), eng::formatString("残り\n%02d", c.hearts + 5));
    }
}

TEST(ShopLayout, OnEntryTheHeaderButtonsMoveAndTheReviewButtonOpensTheReviewDialog) {
    ShopScreen screen;
    ShopScene& shop = screen.shop();
    const float middle = shop.shopHead->getContentSize().width / 2;
    // The heart button is expected at a fixed x, the other two at distances from the middle of the
    // header, so only those two depend on its width.
    EXPECT_FLOAT_EQ(shop.btnHeartBig->getPositionX(), 150);
    EXPECT_FLOAT_EQ(shop.btnReview->getPositionX(), middle + 160);
    EXPECT_FLOAT_EQ(shop.btnShare->getPositionX(), middle + 15);

    screen.tapAndSettle(shop.btnReview);
    ASSERT_TRUE(screen.isDialogOpen());
    // This button is looked up by name inside the dialog's panel and is not the header button of
    // the same name that was just tapped.
    EXPECT_NE(screen.dialogButton("btnReview"), nullptr);
    EXPECT_EQ(screen.effectsPlayed("se_button"), 1);
}

TEST(ShopLayout, TheShopObservesItsNotificationsUntilAnotherTabReplacesIt) {
    const char* names[] = {
        "updateChargesLabel",         notice::kUpdateBoostLabel, notice::kUpdateBoostButton, notice::kStartShareBoost,
        notice::kUpdateChargesDialog, confirm::kAdDelete,        confirm::kEnemyDelete,      confirm::kGetItem,
        confirm::kGetBoost,           confirm::kDefenseHeart,    confirm::kUseCharges};
    ShopScreen screen;
    // The address is kept only to identify the observer. The shop is gone by the second loop, so
    // it must not be used as an object there.
    const void* shop = &screen.shop();
    eng::NotificationCenter* center = eng::NotificationCenter::getInstance();
    // Each name has to be observed first, or its absence after the change of scene would prove
    // nothing. A notification that is not in the list is not covered by either loop.
    for (const char* name : names) EXPECT_TRUE(center->hasObserver(shop, name)) << name;

    screen.h.enterScene(kSceneHome, &game::test::BareScene::createScene);
    screen.h.step();
    for (const char* name : names) EXPECT_FALSE(center->hasObserver(shop, name)) << name;
}

}  // namespace
