// Class items: the dialog's three states (locked, buyable, owned), a purchase with the
// count (its success effect, the raised production and the redrawn cell) and its
// refusal, and a purchase with hearts through the confirm dialog.

#include <gtest/gtest.h>

#include <string>

#include "engine/gfx/Label.h"
#include "tests/game/ShopScreen.h"
#include "tests/game/support/ScreenWidth.h"

namespace {

using game::test::ShopScreen;
using game::test::ShopSetup;

constexpr int kClass = 3;

// Gives null when the child is missing or is not a Widget. The tests use the result at once, so
// the name has to exist in the layout.
eng::ui::Widget* child(eng::Node* parent, const char* name) {
    return dynamic_cast<eng::ui::Widget*>(parent->getChildByName(name));
}

// Two of the class are held so that it produces something: the purchase test needs a production
// above zero to see it double. Level 1 leaves the item locked, level 2 makes it buyable.
ShopSetup classThree(int level, bool owned, int hearts, int64_t count) {
    return ShopSetup().withHearts(hearts).storing([level, owned, count](eng::KeyValueStore& store) {
        store.setIntegerForKey(SaveData::classCountKey(kClass), 2);
        store.setIntegerForKey(SaveData::classLevelKey(kClass), level);
        store.setBoolForKey(SaveData::classItemKey(kClass), owned);
        SaveData::setCountFromInteger(store, SaveData::kCurrentCount, count);
    });
}

// Removes classes/3/group, so that the class goes by its first level's name.
void dropGroupName(eng::ValueMap& tree) {
    // The nested maps are copied, changed and written back from the inside out. Without the two
    // assignments at the end the tree would keep its group name.
    eng::ValueMap classes = tree["classes"].asValueMap();
    eng::ValueMap third = classes["3"].asValueMap();
    third.erase("group");
    classes["3"] = eng::Value(std::move(third));
    tree["classes"] = eng::Value(std::move(classes));
}

TEST(ClassItemDialog, ShowsTheItemLockedBuyableOrOwned) {
    enum class State { Locked, Buyable, Owned };
    struct Case {
        const char* name;
        int level;
        bool owned;
        int hearts;
        // False drops the group name from the settings, and the text then says "ちびうさぎ" in place of
        // "うさぎ".
        bool groupName;
        State state;
        const char* plate;
        // Empty means that the dialog has no cost label at all, not a label with empty text.
        const char* cost;
        const char* text;
        // Checked for the buyable state only, as the heart button is hidden in the other two. That
        // is why the owned case has false despite its 100 hearts.
        bool heartsPayable;
    };
    const Case cases[] = {
        {"level 1: locked, named by its group", 1, false, 100, true, State::Locked, "？？？", "",
         "うさぎのレベル2を\n解放すると買えるよ", false},
        {"level 1 without a group name", 1, false, 100, false, State::Locked, "？？？", "",
         "ちびうさぎのレベル2を\n解放すると買えるよ", false},
        {"level 2: buyable", 2, false, 40, true, State::Buyable, "？？？", "必要：4,800,000匹",
         "うさぎがよぶ\n毎秒の匹数が2.0倍に！", true},
        {"buyable with too few hearts", 2, false, 39, true, State::Buyable, "？？？", "必要：4,800,000匹",
         "うさぎがよぶ\n毎秒の匹数が2.0倍に！", false},
        {"owned", 2, true, 100, true, State::Owned, "月のおだんご", "", "うさぎがよぶ\n毎秒の匹数が2.0倍に！", false},
    };
    for (const Case& c : cases) {
        // The count is 0 in every case, yet the buyable ones expect an enabled count button: a
        // price out of reach is refused at the tap, not by disabling the button.
        ShopSetup setup = classThree(c.level, c.owned, c.hearts, 0);
        if (!c.groupName) setup.withSettings(dropGroupName);
        ShopScreen screen(setup);
        ShopScene& shop = screen.shop();
        shop.createItemDialog(kClass, 0);
        screen.h.advance(0.15);
        ASSERT_TRUE(screen.isDialogOpen()) << c.name;
        eng::Node* panel = screen.dialogPanel();
        const eng::Size size = panel->getContentSize();
        EXPECT_EQ(ShopScreen::text(shop.imgLabel, 2006), c.plate) << c.name;
        EXPECT_EQ(ShopScreen::text(panel, 2006), c.text) << c.name;
        const bool hasCost = *c.cost != '\0';
        EXPECT_EQ(ShopScreen::text(panel, 2011), hasCost ? c.cost : "<none>") << c.name;
        eng::Label* text = ShopScreen::label(panel, 2006);
        EXPECT_EQ(text->getAnchorPoint(), eng::Vec2(0.5f, 1)) << c.name;
        // The anchor is the middle of the text's top edge, so this is where the text begins. With
        // a cost line it begins 35 lower, at 85 below the panel's middle instead of 50.
        EXPECT_EQ(text->getPosition(), eng::Vec2(size.width / 2, size.height / 2 - (hasCost ? 85 : 50))) << c.name;
        // The text is centred, so a width of 50 less than the panel leaves 25 free on each side.
        EXPECT_FLOAT_EQ(game::test::screenWidth(text), size.width - 50) << c.name;
        eng::Node* picture = panel->getChildByTag(2010);
        EXPECT_TRUE(ShopScreen::showsFrame(picture, "03_item_on.png")) << c.name;
        // Until the item is owned its picture is tinted black and shows as a silhouette, in
        // keeping with the "？？？" on the name plate.
        EXPECT_EQ(picture->getColor(), c.state == State::Owned ? eng::Color3B::WHITE : eng::Color3B::BLACK) << c.name;

        eng::ui::Button* count = screen.dialogButton("btnBuy");
        eng::ui::Button* hearts = screen.dialogButton("btnHeart");
        EXPECT_EQ(count->isVisible(), c.state != State::Owned) << c.name;
        if (c.state != State::Owned) {
            EXPECT_EQ(count->isEnabled(), c.state == State::Buyable) << c.name;
        }
        EXPECT_EQ(child(count, "imgLock")->isVisible(), c.state == State::Locked) << c.name;
        if (c.state == State::Locked) {
            // With the heart button hidden, the locked count button stands alone and takes the
            // middle of the panel.
            EXPECT_FLOAT_EQ(count->getPositionX(), size.width / 2) << c.name;
        }
        EXPECT_EQ(hearts->isVisible(), c.state == State::Buyable) << c.name;
        if (c.state == State::Buyable) {
            // The item costs 40 hearts, and the two buyable cases hold 40 and 39, one on each side
            // of the limit.
            EXPECT_EQ(ShopScreen::text(hearts, 2006), "40") << c.name;
            EXPECT_EQ(hearts->isEnabled(), c.heartsPayable) << c.name;
            EXPECT_EQ(child(hearts, "imgLock")->isVisible(), !c.heartsPayable) << c.name;
        }
    }
}

TEST(ClassItemPurchase, WithTheCountTheItemIsOwnedTheProductionRisesAndTheCellChanges) {
    ShopScreen screen(classThree(2, false, 0, 5'000'000));
    ShopScene& shop = screen.shop();
    // Stores the production before the purchase, as the base for the doubling checked below.
    shop.updateFecundity();
    const double before = SaveData::getCountValue(screen.h.store(), SaveData::kFecundity);
    ASSERT_GT(before, 0);
    // The cell is reached by a real tap here, not by createItemDialog, so it has to be scrolled
    // into view first.
    screen.scrollToBottom();
    screen.tapAndSettle(screen.classCell(kClass));
    ASSERT_TRUE(screen.isDialogOpen());
    // Fetched before the purchase because the same node is checked again after the effect, when it
    // should have turned from black to white.
    eng::Node* picture = screen.dialogPanel()->getChildByTag(2010);
    screen.tapNode(screen.dialogButton("btnBuy"));

    eng::KeyValueStore& store = screen.h.store();
    EXPECT_TRUE(store.getBoolForKey(SaveData::classItemKey(kClass), false));
    // 4,800,000 less, give or take the production of the frames since.
    EXPECT_NEAR(SaveData::getCountValue(store, SaveData::kCurrentCount), 200'000, 1000);
    // The item's factor is 2.0, and the new production is stored with the purchase, without
    // waiting for the effect.
    EXPECT_DOUBLE_EQ(SaveData::getCountValue(store, SaveData::kFecundity), before * 2);
    EXPECT_FALSE(screen.dialogButton("btnBuy")->isVisible());
    EXPECT_FALSE(screen.dialogButton("btnHeart")->isVisible());
    EXPECT_TRUE(shop.dialogBusy);
    EXPECT_EQ(screen.effectsPlayed("se_evolution"), 1);
    // The cell behind the dialog changes at the purchase, while the dialog's own picture and name
    // plate follow when the effect is over.
    eng::ui::Button* cell = screen.classCell(kClass);
    EXPECT_EQ(cell->getChildByTag(2014)->getColor(), eng::Color3B::WHITE);
    EXPECT_TRUE(ShopScreen::showsFrame(cell->getChildByTag(2015), "ok_batch.png"));

    screen.h.advance(1.05);
    EXPECT_FALSE(shop.dialogBusy);
    EXPECT_EQ(picture->getColor(), eng::Color3B::WHITE);
    // The "？？？" label with tag 2006 is replaced by a new label with tag 2007, so both tags are
    // checked.
    EXPECT_EQ(ShopScreen::text(shop.imgLabel, 2007), "月のおだんご");
    EXPECT_EQ(shop.imgLabel->getChildByTag(2006), nullptr);
}

TEST(ClassItemPurchase, TooSmallACountShakesTheDialogAndStoresNothing) {
    ShopScreen screen(classThree(2, false, 0, 1000));
    ShopScene& shop = screen.shop();
    shop.createItemDialog(kClass, 0);
    screen.h.advance(0.15);
    screen.tapNode(screen.dialogButton("btnBuy"));
    EXPECT_FALSE(screen.h.store().getBoolForKey(SaveData::classItemKey(kClass), false));
    // The whole part is compared, so growth of less than one during the frames does not matter.
    EXPECT_EQ(SaveData::getCountIntegerPart(screen.h.store(), SaveData::kCurrentCount), 1000);
    EXPECT_EQ(screen.effectsPlayed("se_refuse"), 1);
    EXPECT_EQ(ShopScreen::label(screen.dialogPanel(), 2011)->getColor(), eng::Color3B::RED);
    // dialogBusy is what blocks the buttons during the shake. It has to clear afterwards, or the
    // dialog would no longer react to a purchase.
    EXPECT_TRUE(shop.dialogBusy);
    // Taps during the shake are ignored.
    screen.tapNode(screen.dialogButton("btnBuy"));
    // effectsPlayed counts since the start of the test, so a second refusal would make this 2.
    EXPECT_EQ(screen.effectsPlayed("se_refuse"), 1);
    screen.h.advance(0.4);
    EXPECT_FALSE(shop.dialogBusy);
    EXPECT_TRUE(screen.dialogButton("btnBuy")->isVisible());
}

TEST(ClassItemPurchase, WithHeartsOnlyYesInTheConfirmDialogSpendsThem) {
    // The count is 0 against a price of 4,800,000, so the purchase below can go through on hearts
    // alone.
    ShopScreen screen(classThree(2, false, 50, 0));
    ShopScene& shop = screen.shop();
    shop.createItemDialog(kClass, 0);
    screen.h.advance(0.15);
    eng::ui::Button* hearts = screen.dialogButton("btnHeart");

    // Answering no must leave the balance, the item and the button as they were. The same button
    // is then tapped again for the yes.
    screen.tapNode(hearts);
    screen.answerConfirm(false);
    EXPECT_EQ(common::PointManager::getPoint(), 50);
    EXPECT_FALSE(screen.h.store().getBoolForKey(SaveData::classItemKey(kClass), false));
    EXPECT_TRUE(hearts->isVisible());

    screen.tapNode(hearts);
    screen.answerConfirm(true);
    // 50 hearts less the price of 40.
    EXPECT_EQ(common::PointManager::getPoint(), 10);
    EXPECT_EQ(ShopScreen::text(shop.imgCount, 2006), "残り\n10");
    EXPECT_TRUE(screen.h.store().getBoolForKey(SaveData::classItemKey(kClass), false));
    EXPECT_FALSE(hearts->isVisible());
    EXPECT_FALSE(screen.dialogButton("btnBuy")->isVisible());
    EXPECT_TRUE(ShopScreen::showsFrame(screen.classCell(kClass)->getChildByTag(2015), "ok_batch.png"));

    // Closing during the effect leaves nothing busy.
    screen.tapAndSettle(screen.dialogButton("btnClose"));
    EXPECT_FALSE(shop.dialogBusy);
    EXPECT_FALSE(screen.isDialogOpen());
}

}  // namespace
