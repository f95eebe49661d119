// Shields and shield capacity: their prices, the defense dialog's states, a purchase
// with the count (and its refusal), heart purchases up to the capacity's limit, and
// the texts the settings leave empty.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/gfx/Label.h"
#include "game/scenes/shop/ShopPrices.h"
#include "tests/game/ShopScreen.h"
#include "tests/game/support/ScreenWidth.h"

namespace {

using game::test::ShopScreen;
using game::test::ShopSetup;

eng::ui::Widget* child(eng::Node* parent, const char* name) {
    return dynamic_cast<eng::ui::Widget*>(parent->getChildByName(name));
}

// The count of 600,000 is enough for a shield at 50,000 and the next at 500,000, and leaves
// 50,000, which is too little for a third.
ShopSetup defenseHeld(int count, int capacity, int hearts) {
    return ShopSetup().withHearts(hearts).storing([count, capacity](eng::KeyValueStore& store) {
        store.setIntegerForKey(SaveData::kDefenseCount, count);
        store.setIntegerForKey(SaveData::kDefenseMax, capacity);
        SaveData::setCountFromInteger(store, SaveData::kCurrentCount, 600000);
    });
}

TEST(DefensePrices, TheCountPriceGrowsTenfoldPerUnitHeldAndSaturates) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        int release;
        int held;
        int64_t price;
    };
    // The price is release x 10^held. A negative held counts as 0, so {7, -3} stays 7. Past the
    // range of int64_t the result stops at the limit of its own sign, and 0 stays 0 however many
    // are held. With release 1, 10^18 still fits, while 10^19 exceeds the maximum of about 9.22 x
    // 10^18.
    const Case cases[] = {
        {1000, 0, 1000}, {1000, 1, 10000}, {1000, 3, 1'000'000},
        {500, 2, 50000}, {7, -3, 7},       {1000, 30, kMax},
        {-5, 30, kMin},  {0, 100, 0},      {1, 18, 1'000'000'000'000'000'000},
        {1, 19, kMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShopPrices::defenseCountPrice(c.release, c.held), c.price) << c.release << " x 10^" << c.held;
    }
}

TEST(DefensePrices, ACapacityUnitCostsHalfTheCapacityRoundedUpAndAtLeastOneHeart) {
    struct Case {
        int capacity;
        int price;
    };
    // Half the capacity is rounded up, so 3 gives 2 and 5 gives 3. The floor of one heart covers 0
    // and negative capacities, which would otherwise cost nothing or less.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{5, 3}, Case{-4, 1}}) {
        EXPECT_EQ(ShopPrices::capacityHeartPrice(c.capacity), c.price) << c.capacity;
    }
}

TEST(DefenseDialog, ThePayButtonsOpenOnlyWhileTheStockOrTheCapacityHasRoom) {
    struct Case {
        const char* name;
        // 1 is the dialog for shields, 2 the one for capacity.
        int kind;
        int count;
        int capacity;
        int hearts;
        // Tells whether there is room, not whether the count suffices: the capacity case at
        // 10,000,000 is payable although 600,000 are held. Hearts differ, as their button also
        // closes when the balance is too low.
        bool countPayable;
        bool heartPayable;
        const char* heartPrice;
        const char* text;
        const char* cost;
    };
    // The shield costs follow from a base of 500: one held gives 5,000, three give 500,000.
    // Capacity starts from 10,000 and grows by the capacity held: 3 gives 10,000,000 and 5 gives
    // 1,000,000,000. In hearts a shield is a flat 10, while capacity costs half of itself, rounded
    // up. The capacity text names the size after the purchase, so 3 reads as 4.
    const Case cases[] = {
        {"shield with room", 1, 1, 3, 10, true, true, "10", "留守中の襲撃を1回ふせぐよ（いま1個）",
         "必要：5,000匹"},
        {"shield with too few hearts", 1, 0, 2, 9, true, false, "10",
         "留守中の襲撃を1回ふせぐよ（いま0個）", "必要：500匹"},
        {"shield stock full", 1, 3, 3, 100, false, false, "10", "留守中の襲撃を1回ふせぐよ（いま3個）",
         "必要：500,000匹"},
        {"no capacity at all", 1, 0, 0, 100, false, false, "10", "留守中の襲撃を1回ふせぐよ（いま0個）",
         "必要：500匹"},
        {"capacity below its limit", 2, 0, 3, 2, true, true, "2", "おまもりを4個まで持てるよ",
         "必要：10,000,000匹"},
        {"capacity at its limit", 2, 0, 5, 100, false, false, "3", "おまもりを6個まで持てるよ",
         "必要：1,000,000,000匹"},
    };
    for (const Case& c : cases) {
        ShopScreen screen(defenseHeld(c.count, c.capacity, c.hearts));
        screen.shop().createDefenseDialog(c.kind);
        screen.h.advance(0.15);
        ASSERT_TRUE(screen.isDialogOpen()) << c.name;
        // Both count buttons exist in the dialog whatever its kind, and the one that does not
        // belong is hidden.
        eng::ui::Button* count = screen.dialogButton(c.kind == 1 ? "btnBuy" : "btnLimit");
        eng::ui::Button* hearts = screen.dialogButton("btnHeart");
        EXPECT_TRUE(count->isVisible()) << c.name;
        EXPECT_FALSE(screen.dialogButton(c.kind == 1 ? "btnLimit" : "btnBuy")->isVisible()) << c.name;
        EXPECT_EQ(count->isEnabled(), c.countPayable) << c.name;
        EXPECT_EQ(child(count, "imgLock")->isVisible(), !c.countPayable) << c.name;
        EXPECT_EQ(hearts->isEnabled(), c.heartPayable) << c.name;
        EXPECT_EQ(child(hearts, "imgLock")->isVisible(), !c.heartPayable) << c.name;
        EXPECT_EQ(ShopScreen::text(hearts, 2006), c.heartPrice) << c.name;

        eng::Node* panel = screen.dialogPanel();
        const eng::Size size = panel->getContentSize();
        EXPECT_EQ(ShopScreen::text(screen.shop().imgLabel, 2006),
                  screen.setting(eng::formatString("item/defense/%d/name", c.kind)))
            << c.name;
        EXPECT_EQ(ShopScreen::text(panel, 2006), c.text) << c.name;
        EXPECT_FLOAT_EQ(game::test::screenWidth(ShopScreen::label(panel, 2006)), size.width - 50) << c.name;
        // The text sits 40 below the cost line, which is at 75 under the panel's middle.
        EXPECT_EQ(ShopScreen::label(panel, 2006)->getPosition(), eng::Vec2(size.width / 2, size.height / 2 - 115))
            << c.name;
        EXPECT_EQ(ShopScreen::text(panel, 2011), c.cost) << c.name;
        EXPECT_EQ(ShopScreen::label(panel, 2011)->getPosition(), eng::Vec2(size.width / 2, size.height / 2 - 75))
            << c.name;
        eng::Node* picture = panel->getChildByTag(2010);
        EXPECT_TRUE(ShopScreen::showsFrame(picture, screen.setting(eng::formatString("item/defense/%d/path", c.kind))))
            << c.name;
        // Anchored at the middle of its bottom edge, so pictures of different heights stand on the
        // same line.
        EXPECT_EQ(picture->getAnchorPoint(), eng::Vec2(0.5f, 0)) << c.name;
    }
}

TEST(DefenseDialog, ACountPurchaseAddsAShieldAtTheNextPriceAndTooSmallACountIsRefused) {
    // Two shields held make the next one cost 500 x 10^2 = 50,000. The capacity of 5 leaves room
    // for all the taps below, so the refusal comes from the price and not from a full stock.
    ShopScreen screen(defenseHeld(2, 5, 0));
    screen.scrollToBottom();
    screen.tapAndSettle(screen.rowButton(screen.defenseRow(), "btnDefense"));
    ASSERT_TRUE(screen.isDialogOpen());
    eng::Node* panel = screen.dialogPanel();
    EXPECT_EQ(ShopScreen::text(panel, 2011), "必要：50,000匹");

    screen.tapNode(screen.dialogButton("btnBuy"));
    eng::KeyValueStore& store = screen.h.store();
    // The fallback of -1 cannot be mistaken for a stock, so a missing key would show up as a
    // failure.
    EXPECT_EQ(store.getIntegerForKey(SaveData::kDefenseCount, -1), 3);
    EXPECT_EQ(SaveData::getCountIntegerPart(store, SaveData::kCurrentCount), 550000);
    // The labels are looked up again by tag after each purchase, as the panel stays the same but
    // its texts are renewed. The dialog already shows the price of the shield after this one.
    EXPECT_EQ(ShopScreen::text(panel, 2011), "必要：500,000匹");
    EXPECT_EQ(ShopScreen::text(panel, 2006), "留守中の襲撃を1回ふせぐよ（いま3個）");
    EXPECT_EQ(ShopScreen::text(screen.defenseRow(), 2020), "おまもり：3個");

    // One more at 500,000 is affordable; the next, at 5,000,000, is not.
    screen.tapNode(screen.dialogButton("btnBuy"));
    EXPECT_EQ(store.getIntegerForKey(SaveData::kDefenseCount, -1), 4);
    EXPECT_EQ(SaveData::getCountIntegerPart(store, SaveData::kCurrentCount), 50000);
    // Clears the sounds of the two purchases, so that the count below covers the refused tap
    // alone.
    screen.h.audio().clearCalls();
    screen.tapNode(screen.dialogButton("btnBuy"));
    EXPECT_EQ(store.getIntegerForKey(SaveData::kDefenseCount, -1), 4);
    EXPECT_EQ(SaveData::getCountIntegerPart(store, SaveData::kCurrentCount), 50000);
    EXPECT_EQ(screen.effectsPlayed("se_refuse"), 1);
    EXPECT_EQ(ShopScreen::label(panel, 2011)->getColor(), eng::Color3B::RED);
    screen.h.advance(0.4);
    // The red lasts only as long as the shake, and the cost is black again for the next try.
    EXPECT_EQ(ShopScreen::label(panel, 2011)->getColor(), eng::Color3B::BLACK);
}

TEST(DefenseDialog, HeartPurchasesRaiseTheCapacityAtThePriceShownUntilTheLimitMarksItMax) {
    // The limit is set to 6, so that three purchases lead from a capacity of 3 to the limit, with
    // 20 hearts to pay for them.
    ShopScreen screen(defenseHeld(0, 3, 20).withSettings(
        [](eng::ValueMap& tree) { game::test::setSetting(tree, "item/defense/2/limit", eng::Value(6)); }));
    ShopScene& shop = screen.shop();
    shop.createDefenseDialog(2);
    screen.h.advance(0.15);
    eng::Node* panel = screen.dialogPanel();
    eng::ui::Button* hearts = screen.dialogButton("btnHeart");
    struct Step {
        int capacityAfter;
        int balanceAfter;
        // The price of the next unit, shown after this purchase. The one just paid was shown
        // before it.
        const char* priceShown;
    };
    // At capacity 3 the price is 2, which leaves 18; at 4 it is 2 again, which leaves 16. At 5 it
    // rises to 3.
    for (const Step& step : {Step{4, 18, "2"}, Step{5, 16, "3"}}) {
        screen.tapNode(hearts);
        screen.answerConfirm(true);
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kDefenseMax, -1), step.capacityAfter);
        EXPECT_EQ(common::PointManager::getPoint(), step.balanceAfter);
        // The balance has at least two digits, so 9 would read as "09".
        EXPECT_EQ(ShopScreen::text(shop.imgCount, 2006), eng::formatString("残り\n%02d", step.balanceAfter));
        EXPECT_EQ(ShopScreen::text(hearts, 2006), step.priceShown) << step.capacityAfter;
        EXPECT_EQ(ShopScreen::text(panel, 2006),
                  eng::formatString("おまもりを%d個まで持てるよ", step.capacityAfter + 1));
        EXPECT_EQ(ShopScreen::text(screen.defenseRow(), 2021),
                  eng::formatString("最大%d個まで持てるよ", step.capacityAfter));
        EXPECT_TRUE(hearts->isEnabled());
    }

    // The last unit, at the price shown when tapped.
    screen.tapNode(hearts);
    screen.answerConfirm(true);
    EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kDefenseMax, -1), 6);
    EXPECT_EQ(common::PointManager::getPoint(), 13);
    // At the limit there is no next unit to describe or to price, so both labels are removed, not
    // emptied.
    EXPECT_EQ(panel->getChildByTag(2006), nullptr);
    EXPECT_EQ(panel->getChildByTag(2011), nullptr);
    for (const char* name : {"btnLimit", "btnHeart"}) {
        EXPECT_FALSE(screen.dialogButton(name)->isEnabled()) << name;
        EXPECT_TRUE(child(screen.dialogButton(name), "imgLock")->isVisible()) << name;
    }
    eng::Node* row = screen.defenseRow();
    // The row behind the dialog must be closed as well, or the capacity dialog could be opened
    // again from there.
    eng::ui::Button* rowButton = screen.rowButton(row, "btnDefenseLimit");
    EXPECT_FALSE(rowButton->isEnabled());
    EXPECT_EQ(rowButton->getColor(), eng::Color3B(100, 100, 100));
    // The "MAX" label is found by its string among the row's children. Counting the matches also
    // catches a second mark laid over the first, which a plain search would miss.
    size_t marks = 0;
    for (const auto& node : row->getChildren()) {
        auto* label = dynamic_cast<eng::Label*>(node.get());
        if (label && label->getString() == "MAX") {
            ++marks;
            EXPECT_EQ(label->getPosition(), eng::Vec2(rowButton->getPositionX() - 70, rowButton->getPositionY()));
        }
    }
    EXPECT_EQ(marks, 1u);
}

TEST(DefenseDialog, AnEmptyTextInTheSettingsMakesNoLabelThenOrLater) {
    struct Case {
        const char* path;
        int missingTag;
        int presentTag;
    };
    // Path 1 empties the shield's text (2006). Path 2 empties the cost line (2011), whose wording
    // comes from the class settings and is used by this dialog too. Checking the other tag shows
    // that just the one label is left out.
    for (const Case& c : {Case{"item/defense/1/dialog_text", 2006, 2011}, Case{"classes/dialog_text1", 2011, 2006}}) {
        ShopScreen screen(defenseHeld(0, 3, 0).withSettings(
            [&c](eng::ValueMap& tree) { game::test::setSetting(tree, c.path, eng::Value(std::string())); }));
        screen.shop().createDefenseDialog(1);
        screen.h.advance(0.15);
        eng::Node* panel = screen.dialogPanel();
        EXPECT_EQ(panel->getChildByTag(c.missingTag), nullptr) << c.path;
        EXPECT_NE(panel->getChildByTag(c.presentTag), nullptr) << c.path;
        // A purchase rewrites the dialog's texts, so this is where the label could appear after
        // all. It costs 500 of the 600,000 held and goes through, which the stock of 1 confirms.
        screen.tapNode(screen.dialogButton("btnBuy"));
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kDefenseCount, -1), 1) << c.path;
        EXPECT_EQ(panel->getChildByTag(c.missingTag), nullptr) << c.path;
    }
}

}  // namespace
